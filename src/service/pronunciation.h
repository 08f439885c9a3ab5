#pragma once

#include "soundplayer.h"
#include "speech.h"

#include "protocol/transport.h"

#include <QString>
#include <QStringView>
#include <QUrl>

namespace lumio {

// The enabled and visible states of a command.
struct CommandState {
  bool enabled = false;
  bool visible = false;
  bool operator==(const CommandState &) const = default;
};

// speakUpdate: enabled and visible exactly while something is typed and the
// active language is spoken (not Serbian, and a language at all).
CommandState speakUpdate(int activeLanguage, QStringView typedText);

// Speaking the typed text: each text's sound is fetched from the speech
// service once per language, kept in the sound cache for later runs, and
// played from there. Playing is asynchronous; a new sound replaces one that
// still plays, and a file that is no whole wave sound is not played: it is
// silent. The player is loaded with the first sound to play.
class Pronunciation {
public:
  Pronunciation(Transport &transport, const QString &dataRoot, const SpeechService &service);
  Pronunciation(const Pronunciation &) = delete;
  Pronunciation &operator=(const Pronunciation &) = delete;

  struct Outcome {
    QString fileName;     // the sound file; empty when there is nothing to say
    bool fetched = false; // a request went to the speech service
    bool played = false;  // the file was handed to the player
    QString failure;      // why nothing could be played
  };

  // speakExecute: the sound of typedText in the active language, fetched
  // when it is not cached yet, then played. Nothing happens for Serbian or a
  // text without letters or digits; a failed fetch leaves nothing cached, so
  // the next press asks again.
  Outcome speakExecute(int activeLanguage, const QString &typedText);
  // Whether speakExecute would ask the speech service first.
  bool needsFetch(int activeLanguage, const QString &typedText) const;

  // The sound last handed to the player; empty before the first.
  const QUrl &source() const { return source_; }

private:
  // Hands the sound of fileName to the player, loading it first; false when
  // it cannot be loaded.
  bool play(const QString &fileName, const WaveSound &sound);

  Transport &transport_;
  const QString dataRoot_;
  const SpeechService service_;
  std::unique_ptr<SoundPlayer> player_;
  QString playerError_; // why the player could not be loaded; it is not tried again
  QUrl source_;
};

} // namespace lumio
