#pragma once

#include "wavefile.h"

#include <QString>

#include <memory>

namespace lumio {

// Plays one sound at a time. The implementation lives in a module of its
// own (see loadSoundPlayer): the sound system and its libraries are loaded
// when the first word is spoken, not when the program starts. Destroying
// the player ends its sound; nothing of it goes on in the background.
class SoundPlayer {
public:
  virtual ~SoundPlayer() = default;
  // Plays sound from its beginning, replacing a sound that still plays.
  virtual void play(const WaveSound &sound) = 0;
  virtual void stop() = 0;
};

// The module's one entry point: a new player, owned by the caller.
using CreateSoundPlayerFunction = SoundPlayer *(*)();
inline constexpr const char *CreateSoundPlayerSymbol = "lumio_create_sound_player";

struct LoadedSoundPlayer {
  std::unique_ptr<SoundPlayer> player; // null when the module could not be loaded
  QString error;                       // why, then
};

// Loads the sound module from where the program keeps it (beside the
// installed program, or in the build tree it was built in; never a path
// from the environment) and makes a player.
LoadedSoundPlayer loadSoundPlayer();

} // namespace lumio
