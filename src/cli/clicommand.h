#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace lumio::cli {

// Exit codes of every command.
enum ExitCode { Success = 0, Failure = 1, Usage = 2 };

struct Command {
  const char *name;
  const char *usage;                               // one line, after "lumio-cli "
  std::function<int(const QStringList &args)> run; // args after the name
};

// Registers a command; used by a static CommandRegistration in each file.
void registerCommand(Command command);
const std::vector<Command> &commands();

struct CommandRegistration {
  explicit CommandRegistration(Command command) { registerCommand(std::move(command)); }
};

// Output helpers: UTF-8, one line each.
void printLine(const QString &text);
void printError(const QString &text);
int usageError(const char *usage); // prints "usage: lumio-cli <usage>", returns Usage

} // namespace lumio::cli
