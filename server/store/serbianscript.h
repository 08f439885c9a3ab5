#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace lumio::server {

// Serbian Cyrillic written in Serbian Latin (Љ -> Lj, ђ -> đ, ...); other
// characters stay. Serbian headwords are stored in Latin, since the client
// keys Serbian words from Latin input.
std::string serbianLatin(std::string_view cyrillicUtf8);

// The text by which keys are sorted: a Serbian key's letters in the order of
// the Serbian Cyrillic alphabet (А Б В Г Д Ђ Е Ж З И Ј К Л Љ М Н Њ О П Р С Т
// Ћ У Ф Х Ц Ч Џ Ш), a Latin key as it stands. Byte order of sort keys is the
// alphabetical order of their keys, and a key's prefixes sort as prefixes.
std::string sortKeyFor(int language, const QString &key);

} // namespace lumio::server
