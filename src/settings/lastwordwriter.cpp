/*
 * Hands words from callers to one writing thread through a slot for each language, guarded by
 * mutex_. save() fills a slot and wakes run(), which empties it and writes the word through a
 * Settings object of its own. flush() waits on the same condition.
 */
#include "lastwordwriter.h"

#include "settings/settings.h"

#include <algorithm>
#include <utility>

namespace lumio {

LastWordWriter::LastWordWriter(const QString &settingsFile)
    : settingsFile_(settingsFile), thread_([this] { run(); }) {}

LastWordWriter::~LastWordWriter() {
  // Must come before stopping_ is set, since run() returns on that flag without looking at the
  // slots.
  flush();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void LastWordWriter::save(int language, const QString &word) {
  if (!isLanguage(language) || word.isEmpty())
    return;
  {
    std::lock_guard lock(mutex_);
    pending_[size_t(language)] = word;
  }
  changed_.notify_all();
}

void LastWordWriter::flush() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] {
    // Empty slots are not enough: run() empties a slot before its word is on disk, and writing_
    // covers that gap.
    return !writing_ && std::none_of(pending_.begin(), pending_.end(), [](const auto &word) { return word; });
  });
}

bool LastWordWriter::lastWriteSucceeded() const {
  std::lock_guard lock(mutex_);
  return succeeded_;
}

void LastWordWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] {
      return stopping_ ||
             std::any_of(pending_.begin(), pending_.end(), [](const auto &word) { return word; });
    });
    if (stopping_)
      return;
    writing_ = true;
    for (int language = 0; language < LanguageCount; ++language) {
      std::optional<QString> word = std::exchange(pending_[size_t(language)], std::nullopt);
      if (!word)
        continue;
      // The disk is used without the lock, so save() can refill a slot meanwhile; a slot already
      // passed is taken in the next round.
      lock.unlock();
      Settings settings(settingsFile_);
      settings.activeLanguage = language;
      settings.lastWords[size_t(language)] = *word;
      const bool written = settings.saveSettingsWord();
      lock.lock();
      succeeded_ = written;
    }
    writing_ = false;
    changed_.notify_all();
  }
}

} // namespace lumio
