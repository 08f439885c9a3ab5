/*
 * Holds the tables of word types and domain labels with the two lookups over them. Both lookups
 * scan from the top and stop at the first hit, so table order decides between candidates, and both
 * return a fallback value when nothing fits.
 */
#include "wordtypes.h"

namespace lumio {

// The codes are all different, so each one finds its own row. A row left out would still compile
// and leave a zeroed one at the end, so WordTypeCount must change with the table.
const std::array<WordTypeRow, WordTypeCount> WordTypes{{
    {"v.", u'v', {"glagol", "verb", "Verb", "verbe"}},
    {"n.", u'n', {"srednji rod", "noun", "Neutrum (Substantiv)", "nom"}},
    {"m.", u'm', {"muški rod", "masculine", "maskulin", "masculin"}},
    {"f.", u'f', {"ženski rod", "feminine", "feminin", "féminin"}},
    {"a.", u'a', {"pridev", "adjective", "Adjektiv", "adjectif"}},
    {"adv.", u'd', {"prilog", "adverb", "Adverb", "adverbe"}},
    {"prep.", u'p', {"predlog", "preposition", "Präposition", "préposition"}},
    {"pron.", u'o', {"zamenica", "pronoun", "Pronom", "pronom"}},
    {"conj.", u'+', {"sveza", "conjunction", "Konjunktion", "conjunction"}},
    {"excl.", u'!', {"uzvik", "exclamation", "Ausruf", "exclamation"}},
    {"abbr.", u'.', {"skraćenica", "abbreviation", "Abkürzung", "abréviation"}},
    {"contr.", u'`', {"skraćenje", "contraction", "Kontraktion", "contraction"}},
    {"pref.", u'-', {"prefiks", "prefix", "Präfix", "préfixe"}},
    {"pl.", u'l', {"množina", "plural", "Pluriel", "pluriel"}},
    {"f.n.", u'w', {"ženski/srednji rod", "feminine or noun", "feminin oder Neutrum", "féminin ou nom"}},
    {"m.f.", u'?', {"muško/ženski rod", "male or female", "maskulin oder feminin", "masculin ou féminin"}},
    {"m.n.", u'q', {"muški/srednji rod", "male or neutral", "maskulin oder Neutrum", "masculin ou nom"}},
    {"expr.", u'e', {"izraz", "expression", "Ausdruck", "expression"}},
    {"ex.", u'x', {"primer", "example", "Beispiel", "exemple"}},
    {"art.", u'c', {"gramatički član", "article", "Artikel", "article"}},
    {"***", u'*', {"nerazrešen", "unresolved", "ungelöst", "indécis"}},
}};

// A label's number is its place here, so inserting one in the middle renumbers those after it. The
// opening bracket keeps "[el.]" from being found inside "[tel.]".
const std::array<QLatin1String, DomainLabelCount> DomainLabels{
    QLatin1String("[mil.]"),   QLatin1String("[fish]"),   QLatin1String("[bird]"),   QLatin1String("[zoo.]"),
    QLatin1String("[bot.]"),   QLatin1String("[anat.]"),  QLatin1String("[sport]"),  QLatin1String("[comp.]"),
    QLatin1String("[med.]"),   QLatin1String("[chess]"),  QLatin1String("[fin.]"),   QLatin1String("[mus.]"),
    QLatin1String("[geol.]"),  QLatin1String("[astro.]"), QLatin1String("[arch.]"),  QLatin1String("[chem.]"),
    QLatin1String("[cul.]"),   QLatin1String("[el.]"),    QLatin1String("[bug]"),    QLatin1String("[news.]"),
    QLatin1String("[naut.]"),  QLatin1String("[cards]"),  QLatin1String("[aero.]"),  QLatin1String("[auto.]"),
    QLatin1String("[math.]"),  QLatin1String("[theat.]"), QLatin1String("[ling.]"),  QLatin1String("[mech.]"),
    QLatin1String("[law]"),    QLatin1String("[min.]"),   QLatin1String("[rail.]"),  QLatin1String("[phys.]"),
    QLatin1String("[cloth.]"), QLatin1String("[print.]"), QLatin1String("[myth.]"),  QLatin1String("[but.]"),
    QLatin1String("[art.]"),   QLatin1String("[tel.]"),   QLatin1String("[photo.]"), QLatin1String("[pers.]"),
    QLatin1String("[agro.]"),  QLatin1String("[bike]"),   QLatin1String("[fly]"),    QLatin1String("[worm]"),
    QLatin1String("[meteo.]"), QLatin1String("[sound]"),
};

// The code u'd' gives "adv.". The code u'*' has a row of its own and gives "***", which differs
// from the text for an unknown code. The result points at the table's literal and copies nothing,
// which works because the abbreviations are plain ASCII.
QLatin1String wordTypeAbbreviation(QChar code) {
  for (const WordTypeRow &row : WordTypes) {
    if (row.code == code.unicode())
      return QLatin1String(row.abbreviation);
  }
  return QLatin1String(" - *** -");
}

// Table order wins over the order in the text: "[bird] [fish]" gives 1, because "[fish]" is tried
// before "[bird]".
int domainLabelNumber(QStringView text) {
  for (int n = 0; n < DomainLabelCount; ++n) {
    if (text.contains(DomainLabels[n]))
      return n;
  }
  return -1;
}

} // namespace lumio
