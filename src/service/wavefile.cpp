#include "wavefile.h"

#include <QFile>
#include <QtEndian>

namespace lumio {

namespace {

constexpr int MaxChunks = 64; // a sound has a handful; more is no sound

quint32 le32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char *p) { return qFromLittleEndian<quint16>(p); }

constexpr quint16 PcmFormat = 1;
constexpr quint16 FloatFormat = 3;
constexpr quint16 ExtensibleFormat = 0xFFFE; // the real format is in the extension

// The format chunk's fields, or nothing when its samples are not ones we play.
std::optional<WaveSound> formatOf(const QByteArray &fmt) {
  quint16 format = le16(fmt.constData());
  if (format == ExtensibleFormat && fmt.size() >= 26)
    format = le16(fmt.constData() + 24); // the sub-format GUID starts with the format code
  WaveSound sound;
  sound.channels = le16(fmt.constData() + 2);
  sound.sampleRate = int(qMin<quint32>(le32(fmt.constData() + 4), 1'000'000));
  sound.bitsPerSample = le16(fmt.constData() + 14);
  sound.floatSamples = format == FloatFormat;
  const bool known = format == PcmFormat || format == FloatFormat || format == ExtensibleFormat;
  const int bits = sound.bitsPerSample;
  if (!known || sound.channels <= 0 || sound.sampleRate <= 0 || bits <= 0 || bits % 8 != 0 || bits > 32 ||
      (sound.floatSamples && bits != 32))
    return std::nullopt;
  return sound;
}

} // namespace

std::optional<WaveSound> readWave(const QString &fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  const qint64 size = file.size();
  const QByteArray riff = file.read(12);
  if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
    return std::nullopt;
  std::optional<WaveSound> sound;
  for (int i = 0; i < MaxChunks; ++i) {
    const QByteArray header = file.read(8);
    if (header.size() != 8)
      return std::nullopt;
    const QByteArray id = header.left(4);
    const qint64 length = le32(header.constData() + 4);
    const qint64 start = file.pos();
    if (start + length > size)
      return std::nullopt; // the chunk runs past the end of the file
    if (id == "fmt ") {
      if (length < 16 || !(sound = formatOf(file.read(qMin<qint64>(length, 40)))))
        return std::nullopt;
    } else if (id == "data") {
      if (!sound || length == 0)
        return std::nullopt;
      sound->samples = file.read(length);
      if (sound->samples.size() != length)
        return std::nullopt;
      return sound;
    }
    if (!file.seek(start + length + (length & 1))) // chunks are padded to an even length
      return std::nullopt;
  }
  return std::nullopt;
}

} // namespace lumio
