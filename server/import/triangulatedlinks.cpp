/*
 * Turns aligned word pairs into lexicon links, in two passes. It first notes which languages each
 * entry already links to and collects the missing directions, then adds them all and finishes the
 * lexicon again.
 */
#include "triangulatedlinks.h"

#include "dictionary/languages.h"
#include "store/typecodes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lumio::server {

size_t linkTriangulatedWords(Lexicon &lexicon, const std::vector<AlignedWords> &words, std::uint8_t language,
                             std::uint16_t source) {
  // Indexed by entry number; 0 means no entry, hence the extra slot.
  std::vector<std::array<bool, 4>> into(lexicon.entries().size() + 1);
  for (const Link &l : lexicon.links())
    into[l.from][lexicon.entry(l.to).language] = true;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> links;
  for (const AlignedWords &w : words) {
    const std::uint32_t serbian = lexicon.firstEntryOf(Serbian, w.serbian);
    if (!serbian)
      continue;
    const auto &entries = lexicon.entriesOf(language, w.translation);
    const auto other = std::find_if(entries.begin(), entries.end(), [&](std::uint32_t e) {
      return mayShareWordClass(lexicon.entry(serbian).type, lexicon.entry(e).type);
    });
    if (other == entries.end())
      continue;
    // Each direction is tested alone, against the links present before the call, so one entry can
    // gain several translations here.
    if (!into[serbian][language])
      links.emplace_back(serbian, *other);
    if (!into[*other][Serbian])
      links.emplace_back(*other, serbian);
  }
  for (const auto &[from, to] : links)
    lexicon.addLink(from, to, source, 0);
  lexicon.finish();
  return links.size();
}

} // namespace lumio::server
