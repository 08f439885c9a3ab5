#pragma once

#include <optional>
#include <string_view>

namespace lumio::server {

// The Serbian word for a word of the Croatian (or Bosnian) standard that
// Serbian does not use, with its type code: kruh -> hleb (m), tjedan ->
// nedelja (f), sretan -> srećan (a). The Serbo-Croatian sources list both
// standards' words without telling them apart.
struct SerbianWord {
  std::string_view word;
  char type;
};

// The Serbian word for lemma (ekavian, Latin script), or none when lemma is
// no word of another standard.
std::optional<SerbianWord> serbianWordFor(std::string_view lemma);

} // namespace lumio::server
