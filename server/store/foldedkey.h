#pragma once

#include <QString>

namespace lumio::server {

// A word's key with the distinctions people often leave out when typing
// folded away, for finding a word typed without them: Serbian Č Ć to C, Š to
// S, Ž to Z, Đ and DJ to D, DŽ to DZ (covek finds čovek, djak đak); German
// AE OE UE to A O U (Maedchen finds Mädchen, whose key has A). Keys of other
// languages stay as they are.
QString foldedKey(int language, const QString &key);

} // namespace lumio::server
