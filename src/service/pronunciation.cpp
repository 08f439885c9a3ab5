/*
 * A text is spoken from a cache of sound files: the name is worked out first, a missing file is
 * fetched, the file is checked as a wave sound, and the player gets it last. A stage that fails
 * returns the outcome as filled so far, so fetched can be true together with a failure.
 */
#include "pronunciation.h"

#include "wavefile.h"

#include "dictionary/languages.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace lumio {

CommandState speakUpdate(int activeLanguage, QStringView typedText) {
  const bool on = !typedText.isEmpty() && isSpokenLanguage(activeLanguage);
  return {on, on};
}

Pronunciation::Pronunciation(Transport &transport, const QString &dataRoot, const SpeechService &service)
    : transport_(transport), dataRoot_(dataRoot), service_(service) {}

Pronunciation::Outcome Pronunciation::speakExecute(int activeLanguage, const QString &typedText) {
  Outcome outcome;
  outcome.fileName = soundFile(dataRoot_, activeLanguage, typedText);
  if (outcome.fileName.isEmpty())
    return outcome;
  if (!QFileInfo::exists(outcome.fileName)) {
    outcome.fetched = true;
    const TransferResult result =
        speak(transport_, service_, outcome.fileName, typedText, Languages[activeLanguage].folder);
    if (!result.ok()) {
      // An error text takes precedence; without one the status is the reason, so a 404 reads "HTTP
      // status 404".
      outcome.failure =
          result.error.isEmpty()
              ? QStringLiteral("the speech service answered with HTTP status %1").arg(result.status)
              : result.error;
      return outcome;
    }
  }
  // Only a whole sound reaches the player; anything else is silent, and is
  // removed so that the next press asks the speech service again.
  const std::optional<WaveSound> sound = readWave(outcome.fileName);
  if (!sound) {
    QFile::remove(outcome.fileName);
    // A sound from an earlier press must not go on as if it were this text's; player_ is null
    // until a first sound has loaded it.
    if (player_)
      player_->stop();
    outcome.failure = QStringLiteral("%1 is no wave sound").arg(outcome.fileName);
    return outcome;
  }
  if (!play(outcome.fileName, *sound)) {
    outcome.failure = playerError_;
    return outcome;
  }
  outcome.played = true;
  return outcome;
}

// Tests presence, not content: a damaged cached file gives false here, and true once speakExecute
// has removed it.
bool Pronunciation::needsFetch(int activeLanguage, const QString &typedText) const {
  const QString fileName = soundFile(dataRoot_, activeLanguage, typedText);
  return !fileName.isEmpty() && !QFileInfo::exists(fileName);
}

bool Pronunciation::play(const QString &fileName, const WaveSound &sound) {
  // An error kept from an earlier attempt skips the load, so later presses fail at once with the
  // same text.
  if (!player_ && playerError_.isEmpty()) {
    LoadedSoundPlayer loaded = loadSoundPlayer();
    player_ = std::move(loaded.player);
    playerError_ = loaded.error;
  }
  if (!player_)
    return false;
  // Set only once there is a player, so source() keeps the previous sound when loading fails.
  source_ = QUrl::fromLocalFile(fileName);
  player_->play(sound);
  return true;
}

} // namespace lumio
