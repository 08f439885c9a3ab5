#include "pronunciation.h"

#include "wavefile.h"

#include "dictionary/languages.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace lumio {

CommandState SpeakUpdate(int activeLanguage, QStringView capCaption) {
  const bool on = !capCaption.isEmpty() && IsSpokenLanguage(activeLanguage);
  return {on, on};
}

Pronunciation::Pronunciation(Transport &transport, const QString &dataRoot, const SpeechService &service)
    : fTransport(transport), fDataRoot(dataRoot), fService(service) {}

Pronunciation::Outcome Pronunciation::SpeakExecute(int activeLanguage, const QString &capCaption) {
  Outcome outcome;
  outcome.fileName = SoundFile(fDataRoot, activeLanguage, capCaption);
  if (outcome.fileName.isEmpty())
    return outcome;
  if (!QFileInfo::exists(outcome.fileName)) {
    outcome.fetched = true;
    const TransferResult result =
        Speak(fTransport, fService, outcome.fileName, capCaption, Languages[activeLanguage].folder);
    if (!result.ok()) {
      outcome.failure =
          result.error.isEmpty()
              ? QStringLiteral("the speech service answered with HTTP status %1").arg(result.status)
              : result.error;
      return outcome;
    }
  }
  // Only a whole sound reaches the player; anything else is silent, and is
  // removed so that the next press asks the speech service again.
  const std::optional<WaveSound> sound = ReadWave(outcome.fileName);
  if (!sound) {
    QFile::remove(outcome.fileName);
    if (fPlayer)
      fPlayer->stop();
    outcome.failure = QStringLiteral("%1 is no wave sound").arg(outcome.fileName);
    return outcome;
  }
  if (!play(outcome.fileName, *sound)) {
    outcome.failure = fPlayerError;
    return outcome;
  }
  outcome.played = true;
  return outcome;
}

bool Pronunciation::needsFetch(int activeLanguage, const QString &capCaption) const {
  const QString fileName = SoundFile(fDataRoot, activeLanguage, capCaption);
  return !fileName.isEmpty() && !QFileInfo::exists(fileName);
}

bool Pronunciation::play(const QString &fileName, const WaveSound &sound) {
  if (!fPlayer && fPlayerError.isEmpty()) {
    LoadedSoundPlayer loaded = LoadSoundPlayer();
    fPlayer = std::move(loaded.player);
    fPlayerError = loaded.error;
  }
  if (!fPlayer)
    return false;
  fSource = QUrl::fromLocalFile(fileName);
  fPlayer->play(sound);
  return true;
}

} // namespace lumio
