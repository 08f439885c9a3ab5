/*
 * Tests an MD5 implementation against known digests and against itself. Data goes in either whole
 * through md5Hex or in pieces through an Md5 object, whose order of calls is update, then toString
 * or toGuid, then init before it is used again. md5Hex gives lower-case digits and toString
 * upper-case ones.
 */
#include "protocol/md5.h"

#include <gtest/gtest.h>

using namespace lumio;

namespace {

QString digestInPieces(const QByteArray &data, int piece) {
  Md5 md5;
  // piece has to be above 0 or the loop would not end. The last piece may be shorter, and empty
  // data leads to no update at all.
  for (int i = 0; i < data.size(); i += piece) {
    const int n = std::min<int>(piece, data.size() - i);
    md5.update(reinterpret_cast<const uint8_t *>(data.constData() + i), uint32_t(n));
  }
  return md5.toString().toLower();
}

// RFC 1321, appendix A.5.
const std::pair<const char *, const char *> Rfc1321Suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(Md5, Rfc1321Suite) {
  for (const auto &[text, digest] : Rfc1321Suite) {
    SCOPED_TRACE(text);
    EXPECT_EQ(md5Hex(QString::fromLatin1(text)), QLatin1String(digest));
  }
}

TEST(Md5, PiecesOfAnySizeGiveTheSameDigest) {
  QByteArray data;
  for (int i = 0; i < 1000; ++i)
    data.append(char(i * 7 + 3));
  const QString whole = digestInPieces(data, data.size());
  // With blocks of 64 bytes, 63 and 65 move the end of each piece through the block, 64 keeps to
  // its edges, and 127 fills one block and leaves 63 bytes over.
  for (int piece : {1, 63, 64, 65, 127})
    EXPECT_EQ(digestInPieces(data, piece), whole) << piece;
}

TEST(Md5, PaddingBoundaries) {
  // Lengths around the 56-byte padding limit and the block size.
  const std::pair<int, const char *> cases[] = {
      {55, "ef1772b6dff9a122358552954ad0df65"},
      {56, "3b0c8ac703f828b04c6c197006d17218"},
      {63, "b06521f39153d618550606be297466d5"},
      {64, "014842d480b571495a4a0363793f7367"},
  };
  for (const auto &[length, digest] : cases)
    EXPECT_EQ(md5Hex(QString(length, u'a')), QLatin1String(digest)) << length;
}

TEST(Md5, Utf8InputAndFormats) {
  // ß is digested as its two UTF-8 bytes C3 9F.
  EXPECT_EQ(md5Hex(QString::fromUtf8("ß")), digestInPieces(QByteArray("\xC3\x9F"), 1));
  EXPECT_EQ(md5Hex(QStringLiteral("lumioguest")).size(), 32);

  Md5 md5;
  md5.update(QStringLiteral("abc"));
  EXPECT_EQ(md5.toString(), QLatin1String("900150983CD24FB0D6963F7D28E17F72"));
  // Final does not reset: a second digest pads again.
  EXPECT_NE(md5.toString(), QLatin1String("900150983CD24FB0D6963F7D28E17F72"));

  auto guid = createMd5();
  guid->update(QStringLiteral("abc"));
  // The GUID takes the digest's digits in their printed order, with no bytes swapped.
  EXPECT_EQ(guid->toGuid(), QLatin1String("{90015098-3CD2-4FB0-D696-3F7D28E17F72}"));
  // init() starts a new digest; without it the next one would go on from the finished state.
  guid->init();
  guid->update(QStringLiteral("abc"));
  EXPECT_EQ(guid->toString(), QLatin1String("900150983CD24FB0D6963F7D28E17F72"));
}

} // namespace
