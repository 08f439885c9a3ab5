#pragma once

#include "dictionary/languages.h"

#include <QString>

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace lumio {

// Writes a language's last word to the settings file on a thread of its
// own, as Settings::saveSettingsWord does, so that a lookup never waits
// for the disk (each write syncs the file). Of the words given for one
// language while a write runs, only the newest is written. flush() waits until every word given is written;
// the destructor flushes.
class LastWordWriter {
public:
  explicit LastWordWriter(const QString &settingsFile);
  ~LastWordWriter();
  LastWordWriter(const LastWordWriter &) = delete;
  LastWordWriter &operator=(const LastWordWriter &) = delete;

  // An empty word or a language outside 0..3 writes nothing.
  void save(int language, const QString &word);
  void flush();
  // Whether the last write of each language succeeded (false when the file
  // could not be written).
  bool lastWriteSucceeded() const;

private:
  void run();

  const QString settingsFile_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::array<std::optional<QString>, LanguageCount> pending_;
  bool writing_ = false;
  bool stopping_ = false;
  bool succeeded_ = true;
  std::thread thread_;
};

} // namespace lumio
