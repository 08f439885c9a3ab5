#include "wavefile.h"

#include <QFile>
#include <QtEndian>

namespace lumio {

namespace {

constexpr int MaxChunks = 64; // a sound has a handful; more is no sound

quint32 le32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char *p) { return qFromLittleEndian<quint16>(p); }

bool usableFormat(const QByteArray &fmt) {
  const quint16 format = le16(fmt.constData());
  const quint16 channels = le16(fmt.constData() + 2);
  const quint32 rate = le32(fmt.constData() + 4);
  const quint16 bits = le16(fmt.constData() + 14);
  const bool known = format == 1 || format == 3 || format == 0xFFFE; // PCM, float, extensible
  return known && channels > 0 && rate > 0 && bits > 0 && bits % 8 == 0 && bits <= 32;
}

} // namespace

bool IsCompleteWave(const QString &fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  const qint64 size = file.size();
  const QByteArray riff = file.read(12);
  if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
    return false;
  bool formatSeen = false;
  for (int i = 0; i < MaxChunks; ++i) {
    const QByteArray header = file.read(8);
    if (header.size() != 8)
      return false;
    const QByteArray id = header.left(4);
    const qint64 length = le32(header.constData() + 4);
    const qint64 start = file.pos();
    if (start + length > size)
      return false; // the chunk runs past the end of the file
    if (id == "fmt ") {
      if (length < 16 || !usableFormat(file.read(16)))
        return false;
      formatSeen = true;
    } else if (id == "data") {
      return formatSeen && length > 0;
    }
    if (!file.seek(start + length + (length & 1))) // chunks are padded to an even length
      return false;
  }
  return false;
}

} // namespace lumio
