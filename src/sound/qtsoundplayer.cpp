// The sound module: Qt Multimedia's QSoundEffect behind SoundPlayer. It is
// the only part of the program that links Qt Multimedia, whose sound
// system brings some seventy shared libraries; loading them when the first
// word is spoken keeps them off the start-up path.
#include "service/soundplayer.h"

#include <QSoundEffect>

namespace {

class QtSoundPlayer final : public lumio::SoundPlayer {
public:
  void play(const QUrl &source) override {
    if (fEffect.source() == source)
      fEffect.stop(); // the same sound again starts from its beginning
    else
      fEffect.setSource(source);
    fEffect.play();
  }
  void stop() override { fEffect.stop(); }

private:
  QSoundEffect fEffect;
};

} // namespace

extern "C" Q_DECL_EXPORT lumio::SoundPlayer *lumio_create_sound_player() { return new QtSoundPlayer; }
