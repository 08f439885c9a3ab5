/*
 * Computes MD5 digests over input that may arrive in pieces. update sends each full 64-byte block
 * to transform, which folds it into the four state words, and keeps the remainder in a buffer;
 * digest pads the message and writes those words out. Finishing alters the running state, so an
 * object gives one digest, after its last update.
 */
#include "md5.h"

#include <cstring>

namespace lumio {

namespace {

// One set bit followed by zeros; 64 bytes is also the longest padding digest asks for, when 56
// bytes are in the buffer.
constexpr std::array<uint8_t, 64> Padding = {0x80};

constexpr std::array<uint32_t, 64> SineTable = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr std::array<int, 16> Shifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

// n must lie between 1 and 31, since shifting a 32-bit value by 32 is undefined; Shifts holds 4 to
// 23.
constexpr uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

uint32_t readLE(const uint8_t *p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void writeLE(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    p[i] = uint8_t(v >> (8 * i));
}

QString hexDigits(const std::array<uint8_t, 16> &digest) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  QString s;
  s.reserve(32);
  for (uint8_t b : digest) {
    s.append(QLatin1Char(Hex[b >> 4]));
    s.append(QLatin1Char(Hex[b & 15]));
  }
  return s;
}

} // namespace

Md5::Md5() { init(); }

void Md5::init() {
  contextCount_ = {0, 0};
  contextState_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  contextBuffer_.fill(0);
}

void Md5::transform(const uint8_t *block) {
  uint32_t x[16];
  for (int i = 0; i < 16; ++i)
    x[i] = readLE(block + 4 * i);
  uint32_t a = contextState_[0], b = contextState_[1], c = contextState_[2], d = contextState_[3];
  for (int i = 0; i < 64; ++i) {
    const int round = i / 16;
    uint32_t f;
    int g;
    switch (round) {
    case 0:
      f = (b & c) | (~b & d);
      g = i;
      break;
    case 1:
      f = (d & b) | (~d & c);
      g = (5 * i + 1) % 16;
      break;
    case 2:
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
      break;
    default:
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
      break;
    }
    // Step 21 is in round 1: g is 106 % 16 = 10 and the shift is Shifts[5], which is 9.
    const uint32_t rotated = rotl(a + f + SineTable[i] + x[g], Shifts[round * 4 + i % 4]);
    a = d;
    d = c;
    c = b;
    b += rotated;
  }
  contextState_[0] += a;
  contextState_[1] += b;
  contextState_[2] += c;
  contextState_[3] += d;
}

void Md5::update(const uint8_t *input, uint32_t length) {
  uint32_t index = (contextCount_[0] >> 3) % 64;
  const uint32_t bits = length << 3;
  contextCount_[0] += bits;
  // A sum smaller than what was added has wrapped, so the carry goes into the high word of the bit
  // count.
  if (contextCount_[0] < bits)
    ++contextCount_[1];
  contextCount_[1] += length >> 29;

  const uint32_t part = 64 - index;
  uint32_t i = 0;
  // With 60 bytes waiting and 10 arriving, part is 4: the buffer is completed and transformed, and
  // the other 6 bytes start a new one.
  if (length >= part) {
    std::memcpy(contextBuffer_.data() + index, input, part);
    transform(contextBuffer_.data());
    for (i = part; i + 63 < length; i += 64)
      transform(input + i);
    index = 0;
  }
  if (length > i)
    std::memcpy(contextBuffer_.data() + index, input + i, length - i);
}

void Md5::update(const QString &input) {
  const QByteArray utf8 = input.toUtf8();
  if (!utf8.isEmpty())
    update(reinterpret_cast<const uint8_t *>(utf8.constData()), uint32_t(utf8.size()));
}

std::array<uint8_t, 16> Md5::digest() {
  uint8_t bits[8];
  // The length is saved before padding, because update counts the padding bytes too.
  writeLE(bits, contextCount_[0]);
  writeLE(bits + 4, contextCount_[1]);
  const uint32_t index = (contextCount_[0] >> 3) % 64;
  // Padding ends 8 bytes short of a block, leaving room for the length: index 3 takes 53 bytes,
  // while index 60 takes 60 and so runs into a second block.
  const uint32_t padLength = index < 56 ? 56 - index : 120 - index;
  update(Padding.data(), padLength);
  update(bits, 8);
  std::array<uint8_t, 16> digest{};
  for (int i = 0; i < 4; ++i)
    writeLE(digest.data() + 4 * i, contextState_[i]);
  return digest;
}

QString Md5::toString() { return hexDigits(digest()); }

QString Md5::toGuid() {
  const QString h = hexDigits(digest());
  return u'{' + h.mid(0, 8) + u'-' + h.mid(8, 4) + u'-' + h.mid(12, 4) + u'-' + h.mid(16, 4) + u'-' +
         h.mid(20, 12) + u'}';
}

std::unique_ptr<Md5Hash> createMd5() { return std::make_unique<Md5>(); }

QString md5Hex(const QString &text) {
  Md5 md5;
  md5.update(text);
  return md5.toString().toLower();
}

} // namespace lumio
