/*
 * Turns the argument list into one CommandLine, in a single pass from left to right. Options set
 * the action or the language as they come, while plain arguments are gathered as words. What may
 * go together is checked in two places: setAction catches clashing actions during the pass, and
 * the end of the function settles words against actions and --lang. The first error found ends the
 * parsing with an Invalid result.
 */
#include "commandline.h"

#include "dictionary/languages.h"
#include "session/dictionarysession.h"

namespace lumio {

namespace {

// Qt's options that take a value, which must not be read as a word.
bool qtOptionTakesValue(const QString &option) {
  // Matched whole: after "-platform" the next argument is skipped too, while "-style=fusion"
  // carries its value and skips nothing more.
  static const QStringList options{
      QStringLiteral("-platform"),      QStringLiteral("-platformpluginpath"),
      QStringLiteral("-platformtheme"), QStringLiteral("-plugin"),
      QStringLiteral("-display"),       QStringLiteral("-style"),
      QStringLiteral("-stylesheet"),    QStringLiteral("-session"),
      QStringLiteral("-name"),          QStringLiteral("-title"),
      QStringLiteral("-geometry"),      QStringLiteral("-qwindowgeometry"),
      QStringLiteral("-qwindowtitle"),  QStringLiteral("-qwindowicon"),
      QStringLiteral("-qmljsdebugger"), QStringLiteral("-widgetcount"),
  };
  return options.contains(option);
}

CommandLine invalid(const QString &error) {
  // Built anew, so no language or action read before the error is left in it.
  CommandLine command;
  command.action = CommandLine::Action::Invalid;
  command.error = error;
  return command;
}

// The language of --lang: a code of the dictionary (YU, EN, DE, FR, any
// case), or "sr" for Serbian as the desktop names it.
int languageOfOption(const QString &value) {
  if (value.compare(QLatin1String("sr"), Qt::CaseInsensitive) == 0)
    return Serbian;
  return languageIndexOf(value);
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments) {
  CommandLine command;
  QStringList words;
  bool optionsEnded = false;
  bool languageGiven = false;
  // Start stands for no action yet. Giving the same option twice passes; with "--show --toggle"
  // the second finds Show in place and gets false.
  const auto setAction = [&command](CommandLine::Action action) {
    const bool taken = command.action != CommandLine::Action::Start && command.action != action;
    command.action = action;
    return !taken;
  };
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString &argument = arguments[i];
    // A lone "-" is a word, and after "--" so is everything, even "--show".
    if (optionsEnded || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
      words.append(argument);
      continue;
    }
    if (argument == QLatin1String("--")) {
      optionsEnded = true;
    } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
      command.action = CommandLine::Action::Help;
      // Returns at once, so arguments after it are not checked: "--help --bogus" gives the help,
      // "--bogus --help" the error.
      return command;
    } else if (argument == QLatin1String("--version")) {
      command.action = CommandLine::Action::Version;
      return command;
    } else if (argument == QLatin1String("--lang") || argument.startsWith(QLatin1String("--lang="))) {
      // "--lang" is 6 characters long. "--lang=de" has 9 and its value starts at index 7; a bare
      // "--lang" takes the next argument, whatever it is, and moves i on so that it is not read as
      // a word too.
      QString value;
      if (argument.size() > 6)
        value = argument.mid(7);
      else if (i + 1 < arguments.size())
        value = arguments[++i];
      command.language = languageOfOption(value);
      if (command.language < 0)
        return invalid(QStringLiteral("unknown language '%1' (use yu, en, de or fr)").arg(value));
      languageGiven = true;
    } else if (argument == QLatin1String("--selection")) {
      if (!setAction(CommandLine::Action::LookupSelection))
        return invalid(QStringLiteral("--selection, --show and --toggle go alone"));
    } else if (argument == QLatin1String("--show")) {
      if (!setAction(CommandLine::Action::Show))
        return invalid(QStringLiteral("--selection, --show and --toggle go alone"));
    } else if (argument == QLatin1String("--toggle")) {
      if (!setAction(CommandLine::Action::Toggle))
        return invalid(QStringLiteral("--selection, --show and --toggle go alone"));
    } else if (argument == QLatin1String("--gapplication-service")) {
      // How the session bus starts the program on demand: a plain start,
      // whose bus name then takes the call.
    } else if (argument.startsWith(QLatin1String("--"))) {
      // Must stay below the program's own options, which begin with two dashes as well. Unknown
      // options with a single dash match no branch and are passed over.
      return invalid(QStringLiteral("unknown option '%1'").arg(argument));
    } else if (qtOptionTakesValue(argument)) {
      ++i; // Qt's option and its value
    }
  }
  if (!words.isEmpty()) {
    if (command.action != CommandLine::Action::Start)
      return invalid(QStringLiteral("a word goes without --selection, --show or --toggle"));
    // Joined before the check, so the length limit holds for the whole: "guten" and "Tag" become
    // "guten Tag", 9 characters.
    command.text = words.join(u' ');
    if (!DictionarySession::isWordText(command.text))
      return invalid(QStringLiteral("'%1' is no word to look up").arg(command.text));
    command.action = CommandLine::Action::Lookup;
  } else if (languageGiven) {
    return invalid(QStringLiteral("--lang goes with a word"));
  }
  return command;
}

// Written by hand: a change to the options in parseCommandLine needs one here as well.
QString commandLineHelp() {
  return QStringLiteral("Usage: lumio [--lang LANG] [WORD...]\n"
                        "       lumio --selection | --show | --toggle | --help | --version\n"
                        "\n"
                        "Lumio, the dictionary of Serbian, English, German and French.\n"
                        "Without arguments it starts (or, when it runs already, does nothing).\n"
                        "\n"
                        "  WORD...        look the word up at once (in the active language)\n"
                        "  --lang LANG    in this language: yu (or sr), en, de, fr\n"
                        "  --selection    look up the selected text (the clipboard's when none is selected)\n"
                        "  --show         bring the window forward\n"
                        "  --toggle       show the window, or hide it when it is shown\n"
                        "  --help         print this help\n"
                        "  --version      print the version\n"
                        "\n"
                        "When Lumio runs already, the request goes to it over the session bus\n"
                        "and the command ends at once; otherwise Lumio starts and then does it.\n");
}

} // namespace lumio
