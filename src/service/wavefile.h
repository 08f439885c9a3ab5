#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumio {

// The samples of a wave sound and how to play them.
struct WaveSound {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;     // 8, 16, 24 or 32
  bool floatSamples = false; // IEEE floating point rather than integers
  QByteArray samples;        // the data chunk: interleaved frames, little-endian
};

// The sound in a whole RIFF/WAVE file: the RIFF header, a format chunk of
// PCM or floating-point samples, and a data chunk that lies entirely within
// the file. Anything else (a cut-off file, an error page, a reply of another
// kind) is no sound.
std::optional<WaveSound> readWave(const QString &fileName);

} // namespace lumio
