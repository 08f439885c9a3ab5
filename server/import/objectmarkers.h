#pragma once

#include "lexicon.h"
#include "wordforms.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumio::server {

// Ding writes a verb with the object it takes: "etw. kaufen", "jdm.
// helfen", "sich erinnern"; "buy sth.", "help sb.", "enjoy oneself". Its
// main senses are often only there (no "kaufen: buy" of its own), so the
// word without the marker finds them, and the bare word of the other
// dictionaries (buy: kupiti, acheter) is the same verb.

// The verb without its object marker (kaufen, buy), or "" for a word with
// none or more than one word besides it.
std::string withoutObjectMarker(std::string_view word, std::uint8_t language);

// The word with each object marker of its language (buy: buy sth., buy
// sb., ...), none for a word of several words or a language without them.
std::vector<std::string> withObjectMarkers(std::string_view word, std::uint8_t language);

// The forms that find the language's verbs given with their object by the
// verb alone (kaufen: etw. kaufen; helfen: jdm. helfen; buy: buy sth.),
// each once; of the real entries, not the stubs.
std::vector<WordForm> objectMarkerForms(const std::vector<LexEntry> &entries, std::uint8_t language);

} // namespace lumio::server
