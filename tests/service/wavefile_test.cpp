// Which files reach the sound player: whole wave files only.
#include "service/wavefile.h"
#include "support/faultpeer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace lumio {
namespace {

// Starts from one known silent wave, cuts, splices or overwrites its bytes, writes the result to a
// temporary folder and reads it back through readWave. The first test asks only whether a sound
// comes back; the second also compares the format fields and the sample bytes. The edits rely on
// the wave's fixed layout: a RIFF header of 12 bytes, the fmt chunk at 12, the data chunk header
// at 36 and samples from 44. A wave laid out differently would need new offsets throughout.
QByteArray withLength(QByteArray wav, int offset, quint32 length) {
  // The array came by value, so data() detaches it and the caller's wave stays unchanged. offset +
  // 4 must not pass its end.
  qToLittleEndian(length, wav.data() + offset);
  return wav;
}

// Writes bytes to a file named name in dir; its path.
QString writtenFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes) {
  const QString file = dir.filePath(QString::fromLatin1(name));
  QFile out(file);
  if (out.open(QIODevice::WriteOnly))
    out.write(bytes);
  return file;
}

TEST(WaveFile, OnlyAWholeWaveIsASound) {
  const QByteArray wav = test::SilentWave(); // fmt chunk at 12, data chunk header at 36
  QByteArray withList = wav.left(36) + QByteArray("LIST", 4);
  // The size 3 is followed by three bytes and a pad byte, which moves the data header from 36 to
  // 48. The literal is split because \x00abc would be read as one hex escape.
  withList += QByteArray("\x03\x00\x00\x00"
                         "abc\x00",
                         8); // an odd chunk, padded
  withList += wav.mid(36);
  struct Case {
    const char *name;
    QByteArray bytes;
    bool sound;
  };
  // For the ADPCM case, 0x00010002 is stored as 02 00 01 00: format 2 at offset 20, and still one
  // channel at 22.
  const Case cases[] = {
      {"whole", wav, true},
      {"with another chunk first", withList, true},
      {"cut off in the data", wav.left(wav.size() / 2), false},
      {"cut off in the header", wav.left(30), false},
      {"empty", {}, false},
      {"RIFF and then nothing", "RIFF and then no sound", false},
      {"big-endian RIFX", "RIFX" + wav.mid(4), false},
      {"no fmt chunk", wav.left(12) + wav.mid(36), false},
      {"data longer than the file", withLength(wav, 40, 0x7fffffff), false},
      {"empty data", withLength(wav.left(44), 40, 0), false},
      {"compressed samples", withLength(wav, 20, 0x00010002), false}, // format 2: ADPCM
      {"an HTML page", "<html><body>500</body></html>", false},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writtenFile(dir, c.name, c.bytes);
    EXPECT_EQ(readWave(file).has_value(), c.sound);
  }
  EXPECT_FALSE(readWave(dir.filePath(QStringLiteral("missing"))).has_value());
}

TEST(WaveFile, TheSoundsSamplesAndFormat) {
  const QByteArray wav = test::SilentWave(); // 16-bit mono at 22,050 Hz
  QByteArray tone = wav;
  // Gives the samples a pattern, so that a shifted or shortened copy shows. Values wrap at 256:
  // byte 44 gets 308 - 256 = 52.
  for (qsizetype i = 44; i < tone.size(); ++i)
    tone[i] = char(i * 7);
  QByteArray extensibleFloat = wav.left(12) + QByteArray("fmt ", 4);
  // The length 44 is the 4-byte size field plus a 40-byte body. In an extensible format the sample
  // type is in the last 16 bytes, whose leading 3 means float.
  extensibleFloat += QByteArray("\x28\x00\x00\x00"                 // 40 bytes
                                "\xfe\xff\x01\x00"                 // extensible, mono
                                "\x44\xac\x00\x00\x10\xb1\x02\x00" // 44,100 Hz
                                "\x04\x00\x20\x00"                 // 4-byte frames of 32 bits
                                "\x16\x00\x20\x00\x04\x00\x00\x00" // extension
                                "\x03\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71",
                                44);
  extensibleFloat += QByteArray("data\x08\x00\x00\x00", 8) + QByteArray(8, '\x01');
  struct Case {
    const char *name;
    QByteArray bytes;
    int rate, channels, bits;
    bool floatSamples;
    QByteArray samples;
  };
  const Case cases[] = {
      {"16-bit PCM", tone, 22050, 1, 16, false, tone.mid(44)},
      {"extensible float", extensibleFloat, 44100, 1, 32, true, QByteArray(8, '\x01')},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writtenFile(dir, c.name, c.bytes);
    const std::optional<WaveSound> sound = readWave(file);
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->sampleRate, c.rate);
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_EQ(sound->bitsPerSample, c.bits);
    EXPECT_EQ(sound->floatSamples, c.floatSamples);
    EXPECT_EQ(sound->samples, c.samples);
  }
}

} // namespace
} // namespace lumio
