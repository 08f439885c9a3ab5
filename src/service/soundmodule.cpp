#include "soundplayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace lumio {

namespace {

// Where the module can be: beside the installed program (its library
// folder, relative to the program's own), then where this build put it.
QStringList moduleCandidates() {
  return {QCoreApplication::applicationDirPath() + QStringLiteral("/" LUMIO_SOUND_MODULE_FROM_BINDIR),
          QStringLiteral(LUMIO_SOUND_MODULE_BUILD_PATH)};
}

} // namespace

LoadedSoundPlayer loadSoundPlayer() {
  QStringList failures;
  for (const QString &path : moduleCandidates()) {
    if (!QFileInfo::exists(path))
      continue;
    // The library stays loaded for the rest of the run: the player's code
    // lives in it.
    QLibrary library(path);
    const auto create = reinterpret_cast<CreateSoundPlayerFunction>(library.resolve(CreateSoundPlayerSymbol));
    if (create)
      return {std::unique_ptr<SoundPlayer>(create()), {}};
    failures << library.errorString();
  }
  if (failures.isEmpty())
    failures << QStringLiteral("no sound module at %1").arg(moduleCandidates().join(QStringLiteral(" or ")));
  return {nullptr, QStringLiteral("sound is not available: %1").arg(failures.join(QStringLiteral("; ")))};
}

} // namespace lumio
