/*
 * Holds the fixed table of usage-label glyphs and answers questions about it. Two numberings meet
 * here: a glyph's position in the table, which the client relies on, and its idg, the row on the
 * glyph sheet. glyphTable hands out the entries in table order, and largestGlyphRow searches the
 * row numbers for the height the sheet needs.
 */
#include "glyphtable.h"

#include <algorithm>
#include <array>

namespace lumio::server {

namespace {

// The tint is only a colour for the drawn icon. It is separate from the group text, which is
// "domain" for the blue and the green entries alike.
constexpr std::uint32_t Domain = 0xD8E8F8;   // pale blue: fields of knowledge
// Entries with this tint stand among the other domain labels, because their place follows the
// client's label order and not the colour.
constexpr std::uint32_t Nature = 0xD8F0D0;   // pale green: plants and animals
constexpr std::uint32_t Register = 0xF8E0C8; // pale orange: register and style
constexpr std::uint32_t Region = 0xE8D8F0;   // pale violet: where a word is used

// New glyphs belong at the end, since inserting or reordering would shift the positions the client
// compares. For the first 46 entries the row is 101 plus the position, as domainGlyph computes:
// position 8 is row 109, medicine. The number glyph at position 46 breaks that pattern with row
// 38. The array size has to match the entries: 46 domains, 1 number, 15 registers and 14 regions
// make 76. A larger size would leave entries with null texts at the end. Some badges differ only
// in case, such as "Li" for linguistics and "li" for literary.
const std::array<GlyphInfo, 76> Glyphs{{
    {101, "domain", "[mil.] military", "Mi", Domain},
    {102, "domain", "[fish] fish", "Fi", Nature},
    {103, "domain", "[bird] birds", "Bi", Nature},
    {104, "domain", "[zoo.] zoology", "Zo", Nature},
    {105, "domain", "[bot.] botany", "Bo", Nature},
    {106, "domain", "[anat.] anatomy", "An", Domain},
    {107, "domain", "[sport] sport", "Sp", Domain},
    {108, "domain", "[comp.] computing", "Cp", Domain},
    {109, "domain", "[med.] medicine", "Md", Domain},
    {110, "domain", "[chess] chess", "Ch", Domain},
    {111, "domain", "[fin.] finance", "Fn", Domain},
    {112, "domain", "[mus.] music", "Mu", Domain},
    {113, "domain", "[geol.] geology", "Ge", Domain},
    {114, "domain", "[astro.] astronomy", "As", Domain},
    {115, "domain", "[arch.] architecture", "Ar", Domain},
    {116, "domain", "[chem.] chemistry", "Cm", Domain},
    {117, "domain", "[cul.] cooking", "Cu", Domain},
    {118, "domain", "[el.] electrical engineering", "El", Domain},
    {119, "domain", "[bug] insects", "In", Nature},
    {120, "domain", "[news.] journalism", "Nw", Domain},
    {121, "domain", "[naut.] nautical", "Na", Domain},
    {122, "domain", "[cards] card games", "Cd", Domain},
    {123, "domain", "[aero.] aviation", "Av", Domain},
    {124, "domain", "[auto.] motoring", "Au", Domain},
    {125, "domain", "[math.] mathematics", "Ma", Domain},
    {126, "domain", "[theat.] theatre", "Th", Domain},
    {127, "domain", "[ling.] linguistics", "Li", Domain},
    {128, "domain", "[mech.] mechanical engineering", "Mc", Domain},
    {129, "domain", "[law] law", "Lw", Domain},
    {130, "domain", "[min.] mining", "Mn", Domain},
    {131, "domain", "[rail.] railways", "Rl", Domain},
    {132, "domain", "[phys.] physics", "Ph", Domain},
    {133, "domain", "[cloth.] clothing and textiles", "Cl", Domain},
    {134, "domain", "[print.] printing", "Pr", Domain},
    {135, "domain", "[myth.] mythology", "My", Domain},
    {136, "domain", "[but.] butterflies", "Bu", Nature},
    {137, "domain", "[art.] art", "At", Domain},
    {138, "domain", "[tel.] telecommunications", "Te", Domain},
    {139, "domain", "[photo.] photography", "Fo", Domain},
    {140, "domain", "[pers.] persons", "Pe", Domain},
    {141, "domain", "[agro.] agriculture", "Ag", Nature},
    {142, "domain", "[bike] cycling", "Bk", Domain},
    {143, "domain", "[fly] flies", "Fl", Nature},
    {144, "domain", "[worm] worms", "Wo", Nature},
    {145, "domain", "[meteo.] meteorology", "Mt", Domain},
    {146, "domain", "[sound] sound", "Sd", Domain},
    {NumberGlyph, "number", "number written in words", "#", 0xF0F0B0},
    {1, "register", "colloquial", "co", Register},
    {2, "register", "slang", "sl", Register},
    {3, "register", "vulgar", "vu", Register},
    {4, "register", "pejorative", "pe", Register},
    {5, "register", "euphemistic", "eu", Register},
    {6, "register", "formal", "fo", Register},
    {7, "register", "literary", "li", Register},
    {8, "register", "dated", "da", Register},
    {9, "register", "obsolete", "ob", Register},
    {10, "register", "rare", "ra", Register},
    {11, "register", "figurative", "fi", Register},
    {12, "register", "humorous", "hu", Register},
    {13, "register", "poetic", "po", Register},
    {14, "register", "trademark", "TM", Register},
    {15, "register", "proverb", "pv", Register},
    {20, "region", "American English", "US", Region},
    {21, "region", "British English", "UK", Region},
    {22, "region", "Australian English", "AU", Region},
    {23, "region", "Irish English", "IE", Region},
    {24, "region", "Scottish English", "SC", Region},
    {25, "region", "Canadian English", "CA", Region},
    {26, "region", "New Zealand English", "NZ", Region},
    {27, "region", "South African English", "ZA", Region},
    {30, "region", "Austria", "AT", Region},
    {31, "region", "Switzerland", "CH", Region},
    {32, "region", "Germany", "DE", Region},
    {33, "region", "southern Germany", "SD", Region},
    {34, "region", "northern Germany", "ND", Region},
    {35, "region", "Bavaria", "BY", Region},
}};

} // namespace

// The span points into the constant table itself, so it stays valid for the whole run and nothing
// is copied.
std::span<const GlyphInfo> glyphTable() { return Glyphs; }

// Searches for the maximum because the table is not sorted by row and the row numbers have gaps,
// so neither the last entry nor the table's size would do. The result is 146, from the last domain
// label, although 30 entries follow it. The table is never empty, so the iterator can be
// dereferenced.
int largestGlyphRow() {
  return std::max_element(Glyphs.begin(), Glyphs.end(),
                          [](const GlyphInfo &a, const GlyphInfo &b) { return a.idg < b.idg; })
      ->idg;
}

} // namespace lumio::server
