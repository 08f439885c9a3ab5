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
    {"cio", {"ceo", 'a'}},
    {"glazba", {"muzika", 'f'}},
    {"hlače", {"pantalone", 'l'}},
    {"hljeb", {"hleb", 'm'}},
    {"inačica", {"verzija", 'f'}},
    {"iskorištavanje", {"iskorišćavanje", 'n'}},
    {"juha", {"supa", 'f'}},
    {"jučer", {"juče", 'd'}},
    {"kat", {"sprat", 'm'}},
    {"kava", {"kafa", 'f'}},
    {"kazalište", {"pozorište", 'n'}},
    {"kemija", {"hemija", 'f'}},
    {"kisik", {"kiseonik", 'm'}},
    {"knjižnica", {"biblioteka", 'f'}},
    {"kolodvor", {"stanica", 'f'}},
    {"kolovoz", {"avgust", 'm'}},
    {"korištenje", {"korišćenje", 'n'}},
    {"kruh", {"hleb", 'm'}},
    {"krumpir", {"krompir", 'm'}},
    {"kći", {"ćerka", 'f'}},
    {"lijen", {"lenj", 'a'}},
    {"liječnički", {"lekarski", 'a'}},
    {"lipanj", {"jun", 'm'}},
    {"listopad", {"oktobar", 'm'}},
    {"ljekar", {"lekar", 'm'}},
    {"mobitel", {"mobilni", 'm'}},
    {"mrkva", {"šargarepa", 'f'}},
    {"nesretan", {"nesrećan", 'a'}},
    {"nevjera", {"nevera", 'f'}},
    {"nogomet", {"fudbal", 'm'}},
    {"obitelj", {"porodica", 'f'}},
    {"ocat", {"sirće", 'n'}},
    {"okoliš", {"okolina", 'f'}},
    {"opći", {"opšti", 'a'}},
    {"općina", {"opština", 'f'}},
    {"otok", {"ostrvo", 'n'}},
    {"ožujak", {"mart", 'm'}},
    {"papar", {"biber", 'm'}},
    {"povijesni", {"istorijski", 'a'}},
    {"povijest", {"istorija", 'f'}},
    {"prosinac", {"decembar", 'm'}},
    {"rajčica", {"paradajz", 'm'}},
    {"ravnatelj", {"direktor", 'm'}},
    {"računalo", {"računar", 'm'}},
    {"redatelj", {"reditelj", 'm'}},
    {"rujan", {"septembar", 'm'}},
    {"ručnik", {"peškir", 'm'}},
    {"siječanj", {"januar", 'm'}},
    {"spol", {"pol", 'm'}},
    {"sretan", {"srećan", 'a'}},
    {"sretno", {"srećno", 'd'}},
    {"srpanj", {"jul", 'm'}},
    {"stol", {"sto", 'm'}},
    {"stolić", {"stočić", 'm'}},
    {"studeni", {"novembar", 'm'}},
    {"sudac", {"sudija", 'm'}},
    {"sveučilište", {"univerzitet", 'm'}},
    {"svibanj", {"maj", 'm'}},
    {"tajnica", {"sekretarica", 'f'}},
    {"tajnik", {"sekretar", 'm'}},
    {"tanjur", {"tanjir", 'm'}},
    {"tava", {"tiganj", 'm'}},
    {"tisak", {"štampa", 'f'}},
    {"tisuća", {"hiljada", 'f'}},
    {"tjedan", {"nedelja", 'f'}},
    {"tko", {"ko", 'o'}},
    {"točka", {"tačka", 'f'}},
    {"travanj", {"april", 'm'}},
    {"tržnica", {"pijaca", 'f'}},
    {"tvornica", {"fabrika", 'f'}},
    {"tvrtka", {"firma", 'f'}},
    {"ubojica", {"ubica", 'm'}},
    {"uporaba", {"upotreba", 'f'}},
    {"uporabiti", {"upotrebiti", 'v'}},
    {"ured", {"kancelarija", 'f'}},
    {"uvet", {"uslov", 'm'}},
    {"uvjet", {"uslov", 'm'}},
    {"vapno", {"kreč", 'm'}},
    {"veljača", {"februar", 'm'}},
    {"vilica", {"viljuška", 'f'}},
    {"vjeđa", {"veđa", 'f'}},
    {"vlak", {"voz", 'm'}},
    {"vodik", {"vodonik", 'm'}},
    {"vrijeme", {"vreme", 'n'}},
    {"zdjela", {"činija", 'f'}},
    {"znanost", {"nauka", 'f'}},
    {"znanstvenik", {"naučnik", 'm'}},
    {"zrak", {"vazduh", 'm'}},
    {"zrakoplov", {"avion", 'm'}},
    {"špinat", {"spanać", 'm'}},
    {"šport", {"sport", 'm'}},
    {"žbuka", {"malter", 'm'}},
    {"žlica", {"kašika", 'f'}},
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
