#pragma once

#include "soundplayer.h"
#include "speech.h"

#include "protocol/transport.h"

#include <QObject>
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

// speakCommandState: enabled and visible exactly while something is typed and the
// active language is spoken (not Serbian, and a language at all).
CommandState speakCommandState(int activeLanguage, QStringView typedText);

class RequestThread;

// Speaking the typed text: each text's sound is fetched from the speech
// service once per language, kept in the sound cache for later runs, and
// played from there. The fetch runs on a thread of its own, between
// fetchStarted and spoken; a cached sound plays at once. Playing is
// asynchronous; a new sound replaces one that still plays, and a file that
// is no whole wave sound is not played: it is silent. The player is loaded
// with the first sound to play.
class Pronunciation : public QObject {
  Q_OBJECT

public:
  Pronunciation(Transport &transport, const QString &dataRoot, const SpeechService &service,
                QObject *parent = nullptr);
  ~Pronunciation() override; // cancels a running fetch and waits for it

  struct Outcome {
    QString fileName;     // the sound file; empty when there is nothing to say
    bool fetched = false; // a request went to the speech service
    bool played = false;  // the file was handed to the player
    QString failure;      // why nothing could be played
  };

  // The sound of a text in a language, fetched when it is not cached yet,
  // then played; spoken reports the outcome. Nothing is said for Serbian or
  // a text without letters or digits; a failed fetch leaves nothing cached,
  // so the next press asks again. A press for another text cancels a fetch
  // that waits; one for the same text lets it go on.
  void speak(int language, const QString &text);
  bool fetching() const { return request_ != nullptr; }
  // The sound last handed to the player; empty before the first.
  const QUrl &source() const { return source_; }

signals:
  void fetchStarted();
  void spoken(const lumio::Pronunciation::Outcome &outcome);

private:
  // Plays the stored sound of outcome.fileName and reports the outcome.
  void playStored(Outcome outcome);
  // Hands the sound of fileName to the player, loading it first; false when
  // it cannot be loaded.
  bool play(const QString &fileName, const WaveSound &sound);

  Transport &transport_;
  const QString dataRoot_;
  const SpeechService service_;
  std::unique_ptr<SoundPlayer> player_;
  QString playerError_; // why the player could not be loaded; it is not tried again
  QUrl source_;
  RequestThread *request_ = nullptr; // the running fetch
  QString fetchedFile_;              // its sound file
};

} // namespace lumio
