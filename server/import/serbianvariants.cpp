#include "serbianvariants.h"

#include <algorithm>
#include <array>

namespace lumio::server {

namespace {

struct Variant {
  std::string_view other; // the word of the Croatian or Bosnian standard
  SerbianWord serbian;
};

// Everyday words in which the standards differ; words both use (što) stay
// out. Ijekavian words appear as the Serbian generator leaves them too
// (uvjet gives uvet, which is no Serbian word either).
constexpr auto Variants = std::to_array<Variant>({
    {"hlače", {"pantalone", 'l'}},
    {"hljeb", {"hleb", 'm'}},
    {"juha", {"supa", 'f'}},
    {"jučer", {"juče", 'd'}},
    {"kava", {"kafa", 'f'}},
    {"kazalište", {"pozorište", 'n'}},
    {"kemija", {"hemija", 'f'}},
    {"kisik", {"kiseonik", 'm'}},
    {"kolodvor", {"stanica", 'f'}},
    {"kolovoz", {"avgust", 'm'}},
    {"kruh", {"hleb", 'm'}},
    {"krumpir", {"krompir", 'm'}},
    {"knjižnica", {"biblioteka", 'f'}},
    {"kći", {"ćerka", 'f'}},
    {"lipanj", {"jun", 'm'}},
    {"listopad", {"oktobar", 'm'}},
    {"mrkva", {"šargarepa", 'f'}},
    {"nesretan", {"nesrećan", 'a'}},
    {"nogomet", {"fudbal", 'm'}},
    {"obitelj", {"porodica", 'f'}},
    {"ocat", {"sirće", 'n'}},
    {"opći", {"opšti", 'a'}},
    {"općina", {"opština", 'f'}},
    {"otok", {"ostrvo", 'n'}},
    {"ožujak", {"mart", 'm'}},
    {"papar", {"biber", 'm'}},
    {"povijest", {"istorija", 'f'}},
    {"prosinac", {"decembar", 'm'}},
    {"rajčica", {"paradajz", 'm'}},
    {"računalo", {"računar", 'm'}},
    {"ravnatelj", {"direktor", 'm'}},
    {"ručnik", {"peškir", 'm'}},
    {"rujan", {"septembar", 'm'}},
    {"siječanj", {"januar", 'm'}},
    {"sretan", {"srećan", 'a'}},
    {"sretno", {"srećno", 'd'}},
    {"srpanj", {"jul", 'm'}},
    {"stol", {"sto", 'm'}},
    {"stolić", {"stočić", 'm'}},
    {"studeni", {"novembar", 'm'}},
    {"svibanj", {"maj", 'm'}},
    {"sudac", {"sudija", 'm'}},
    {"sveučilište", {"univerzitet", 'm'}},
    {"tajnica", {"sekretarica", 'f'}},
    {"tajnik", {"sekretar", 'm'}},
    {"tava", {"tiganj", 'm'}},
    {"tisak", {"štampa", 'f'}},
    {"tisuća", {"hiljada", 'f'}},
    {"tjedan", {"nedelja", 'f'}},
    {"tko", {"ko", 'o'}},
    {"točka", {"tačka", 'f'}},
    {"tržnica", {"pijaca", 'f'}},
    {"tvornica", {"fabrika", 'f'}},
    {"tvrtka", {"firma", 'f'}},
    {"travanj", {"april", 'm'}},
    {"ured", {"kancelarija", 'f'}},
    {"uvet", {"uslov", 'm'}},
    {"uvjet", {"uslov", 'm'}},
    {"veljača", {"februar", 'm'}},
    {"vilica", {"viljuška", 'f'}},
    {"vlak", {"voz", 'm'}},
    {"vodik", {"vodonik", 'm'}},
    {"zdjela", {"činija", 'f'}},
    {"zrak", {"vazduh", 'm'}},
    {"zrakoplov", {"avion", 'm'}},
    {"znanost", {"nauka", 'f'}},
    {"znanstvenik", {"naučnik", 'm'}},
    {"žlica", {"kašika", 'f'}},
    {"šport", {"sport", 'm'}},
    {"špinat", {"spanać", 'm'}},
});

} // namespace

std::optional<SerbianWord> serbianWordFor(std::string_view lemma) {
  const auto it = std::find_if(Variants.begin(), Variants.end(),
                               [lemma](const Variant &variant) { return variant.other == lemma; });
  if (it == Variants.end())
    return std::nullopt;
  return it->serbian;
}

} // namespace lumio::server
