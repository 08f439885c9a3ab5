/*
 * Turns a press into a sound file name, then either plays the cached file or fetches it first.
 * Both ways meet in playStored, which checks the file, hands it to the player and emits spoken.
 * request_ and fetchedFile_ describe the one fetch still wanted, and fetchedFile_ counts only
 * while request_ is set.
 */
#include "pronunciation.h"

#include "wavefile.h"

#include "dictionary/languages.h"
#include "service/requestthread.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <memory>

namespace lumio {

CommandState speakCommandState(int activeLanguage, QStringView typedText) {
  const bool on = !typedText.isEmpty() && isSpokenLanguage(activeLanguage);
  return {on, on};
}

Pronunciation::Pronunciation(Transport &transport, const QString &dataRoot, const SpeechService &service,
                             QObject *parent)
    : QObject(parent), transport_(transport), dataRoot_(dataRoot), service_(service) {}

// Fetches cancelled earlier are still children of this object, so QObject's destructor deletes
// those that remain.
Pronunciation::~Pronunciation() { delete request_; }

void Pronunciation::speak(int language, const QString &text) {
  Outcome outcome;
  outcome.fileName = soundFile(dataRoot_, language, text);
  // fetchedFile_ is never empty during a fetch, so a text with no sound file does not match here
  // and still cancels it.
  if (request_ && outcome.fileName == fetchedFile_)
    return; // that sound is on its way
  if (request_)
    request_->cancel(); // it deletes itself once its thread has ended
  request_ = nullptr;
  if (outcome.fileName.isEmpty()) {
    emit spoken(outcome);
    return;
  }
  if (QFileInfo::exists(outcome.fileName)) {
    playStored(outcome);
    return;
  }

  outcome.fetched = true;
  fetchedFile_ = outcome.fileName;
  auto result = std::make_shared<TransferResult>();
  // The work captures no this: it writes to a shared result, which stays valid even when the fetch
  // is cancelled.
  request_ = new RequestThread(
      [result, &transport = transport_, service = service_, fileName = outcome.fileName, text,
       folder = QString::fromLatin1(Languages[language].folder)] {
        *result = lumio::speak(transport, service, fileName, text, folder);
      },
      this);
  connect(request_, &RequestThread::finished, this, [this, result, outcome]() mutable {
    // deleteLater, because this runs inside a signal of that very object. request_ is cleared
    // before spoken goes out, so a slot may call speak again.
    request_->deleteLater();
    request_ = nullptr;
    fetchedFile_.clear();
    if (!result->ok()) {
      outcome.failure =
          result->error.isEmpty()
              ? QStringLiteral("the speech service answered with HTTP status %1").arg(result->status)
              : result->error;
      emit spoken(outcome);
      return;
    }
    playStored(outcome);
  });
  emit fetchStarted();
  request_->start();
}

void Pronunciation::playStored(Outcome outcome) {
  // Only a whole sound reaches the player; anything else is silent, and is
  // removed so that the next press asks the speech service again.
  const std::optional<WaveSound> sound = readWave(outcome.fileName);
  if (!sound) {
    QFile::remove(outcome.fileName);
    // Ends an earlier sound that may still be playing, so the failed press is silent.
    if (player_)
      player_->stop();
    outcome.failure = QStringLiteral("%1 is no wave sound").arg(outcome.fileName);
  } else if (!play(outcome.fileName, *sound)) {
    outcome.failure = playerError_;
  } else {
    outcome.played = true;
  }
  emit spoken(outcome);
}

bool Pronunciation::play(const QString &fileName, const WaveSound &sound) {
  // Loading is skipped once there is a player or an error. After a failed load, later presses
  // report the same playerError_.
  if (!player_ && playerError_.isEmpty()) {
    LoadedSoundPlayer loaded = loadSoundPlayer();
    player_ = std::move(loaded.player);
    playerError_ = loaded.error;
  }
  if (!player_)
    return false;
  source_ = QUrl::fromLocalFile(fileName);
  player_->play(sound);
  return true;
}

} // namespace lumio
