#include "closedclasses.h"

#include "dictionary/languages.h"

#include <string>
#include <unordered_map>

namespace lumio::server {

namespace {

// Serbian, English, German, French. Type codes as the importer's: o pronoun
// or determiner, c article, v verb, p preposition, + conjunction, d adverb,
// ! interjection; and # a numeral, which has no type code of its own (*).
constexpr auto Table = std::to_array<ClosedClassWord>({
    // Personal, reflexive, possessive, interrogative and indefinite pronouns.
    {'o', {"ja", "I", "ich", "je"}},
    {'o', {"ti", "you", "du", "tu"}},
    {'o', {"on", "he", "er", "il"}},
    {'o', {"ona", "she", "sie", "elle"}},
    {'o', {"ono", "it", "es", "il"}},
    {'o', {"mi", "we", "wir", "nous"}},
    {'o', {"vi", "you", "ihr", "vous"}},
    {'o', {"oni", "they", "sie", "ils"}},
    {'o', {"mene", "me", "mich", "moi"}},
    {'o', {"tebe", "you", "dich", "toi"}},
    {'o', {"njega", "him", "ihn", "lui"}},
    {'o', {"nju", "her", "sie", "elle"}},
    {'o', {"nas", "us", "uns", "nous"}},
    {'o', {"vas", "you", "euch", "vous"}},
    {'o', {"njih", "them", "sie", "eux"}},
    {'o', {"se", "oneself", "sich", "se"}},
    {'o', {"sebe", "oneself", "sich", "soi"}},
    {'o', {"moj", "my", "mein", "mon"}},
    {'o', {"tvoj", "your", "dein", "ton"}},
    {'o', {"njegov", "his", "sein", "son"}},
    {'o', {"njen", "her", "ihr", "sa"}},
    {'o', {"naš", "our", "unser", "notre"}},
    {'o', {"vaš", "your", "euer", "votre"}},
    {'o', {"njihov", "their", "ihr", "leur"}},
    {'o', {"ko", "who", "wer", "qui"}},
    {'o', {"šta", "what", "was", "quoi"}},
    {'o', {"koji", "which", "welcher", "quel"}},
    {'o', {"nešto", "something", "etwas", "quelque chose"}},
    {'o', {"niko", "nobody", "niemand", "personne"}},
    {'o', {"ništa", "nothing", "nichts", "rien"}},
    {'o', {"sve", "everything", "alles", "tout"}},
    // Determiners and articles (Serbian has none of the latter).
    {'o', {"ovaj", "this", "dieser", "ce"}},
    {'o', {"taj", "that", "jener", "ce"}},
    {'o', {"svaki", "every", "jeder", "chaque"}},
    {'o', {"svi", "all", "alle", "tous"}},
    {'o', {"neki", "some", "einige", "quelques"}},
    {'o', {"drugi", "other", "andere", "autre"}},
    {'o', {"nijedan", "no", "kein", "aucun"}},
    {'c', {"", "the", "der", "le"}},
    {'c', {"", "the", "die", "la"}},
    {'c', {"", "the", "das", "le"}},
    {'c', {"", "the", "die", "les"}},
    // Serbian says the indefinite article with the numeral jedan where it
    // says it at all (jedan čovek: ein Mann).
    {'c', {"jedan", "a", "ein", "un"}},
    {'c', {"jedan", "a", "eine", "une"}},
    // What else das, le and les are: relative, demonstrative and object
    // pronouns (das Haus, das ich sah; das ist; je le vois). Not der, whose
    // pronoun would then come before the article.
    {'o', {"koji", "which", "das", "qui"}},
    {'o', {"to", "that", "das", "ça"}},
    {'o', {"njega", "him", "ihn", "le"}},
    {'o', {"nju", "her", "sie", "la"}},
    {'o', {"njih", "them", "sie", "les"}},
    {'o', {"svako", "each", "jeder", "chacun"}},
    // Auxiliary and modal verbs, and the let of let's.
    {'v', {"biti", "be", "sein", "être"}},
    {'v', {"imati", "have", "haben", "avoir"}},
    {'v', {"hteti", "want", "wollen", "vouloir"}},
    {'v', {"moći", "can", "können", "pouvoir"}},
    {'v', {"morati", "must", "müssen", "devoir"}},
    {'v', {"trebati", "should", "sollen", "devoir"}},
    {'v', {"smeti", "may", "dürfen", "pouvoir"}},
    {'v', {"postati", "become", "werden", "devenir"}},
    {'v', {"činiti", "do", "tun", "faire"}},
    {'v', {"pustiti", "let", "lassen", "laisser"}},
    // Prepositions.
    {'p', {"u", "in", "in", "dans"}},
    {'p', {"na", "on", "auf", "sur"}},
    {'p', {"za", "for", "für", "pour"}},
    {'p', {"od", "from", "von", "de"}},
    {'p', {"iz", "from", "aus", "de"}},
    {'p', {"sa", "with", "mit", "avec"}},
    {'p', {"s", "with", "mit", "avec"}},
    {'p', {"bez", "without", "ohne", "sans"}},
    {'p', {"do", "until", "bis", "jusqu'à"}},
    {'p', {"kod", "at", "bei", "chez"}},
    {'p', {"pod", "under", "unter", "sous"}},
    {'p', {"preko", "over", "über", "au-dessus de"}},
    {'p', {"pre", "before", "vor", "avant"}},
    {'p', {"posle", "after", "nach", "après"}},
    {'p', {"između", "between", "zwischen", "entre"}},
    {'p', {"oko", "around", "um", "autour de"}},
    {'p', {"prema", "towards", "nach", "vers"}},
    {'p', {"kroz", "through", "durch", "à travers"}},
    {'p', {"o", "about", "über", "sur"}},
    {'p', {"protiv", "against", "gegen", "contre"}},
    {'p', {"pored", "beside", "neben", "à côté de"}},
    {'p', {"iza", "behind", "hinter", "derrière"}},
    {'p', {"ispred", "in front of", "vor", "devant"}},
    {'p', {"tokom", "during", "während", "pendant"}},
    {'p', {"zbog", "because of", "wegen", "à cause de"}},
    {'p', {"umesto", "instead of", "statt", "au lieu de"}},
    {'p', {"kao", "as", "als", "comme"}},
    {'p', {"od", "by", "von", "par"}},
    // Conjunctions.
    {'+', {"i", "and", "und", "et"}},
    {'+', {"a", "and", "und", "et"}},
    {'+', {"niti", "nor", "noch", "ni"}},
    {'+', {"ili", "or", "oder", "ou"}},
    {'+', {"ali", "but", "aber", "mais"}},
    {'+', {"jer", "because", "weil", "parce que"}},
    {'+', {"ako", "if", "wenn", "si"}},
    {'+', {"da", "that", "dass", "que"}},
    {'+', {"kada", "when", "wenn", "quand"}},
    {'+', {"dok", "while", "während", "pendant que"}},
    {'+', {"nego", "than", "als", "que"}},
    {'+', {"iako", "although", "obwohl", "bien que"}},
    {'+', {"kao", "like", "wie", "comme"}},
    {'+', {"da", "so that", "damit", "pour que"}},
    {'+', {"dok", "whereas", "während", "tandis que"}},
    // The commonest adverbs.
    {'d', {"ne", "not", "nicht", "pas"}},
    {'d', {"već", "already", "schon", "déjà"}},
    {'d', {"još", "still", "noch", "encore"}},
    {'d', {"samo", "only", "nur", "seulement"}},
    {'d', {"takođe", "also", "auch", "aussi"}},
    {'d', {"veoma", "very", "sehr", "très"}},
    {'d', {"sada", "now", "jetzt", "maintenant"}},
    {'d', {"onda", "then", "dann", "alors"}},
    {'d', {"ovde", "here", "hier", "ici"}},
    {'d', {"tamo", "there", "dort", "là"}},
    {'d', {"uvek", "always", "immer", "toujours"}},
    {'d', {"nikad", "never", "nie", "jamais"}},
    {'d', {"često", "often", "oft", "souvent"}},
    {'d', {"ponekad", "sometimes", "manchmal", "parfois"}},
    {'d', {"više", "more", "mehr", "plus"}},
    {'d', {"manje", "less", "weniger", "moins"}},
    {'d', {"mnogo", "much", "viel", "beaucoup"}},
    {'d', {"malo", "little", "wenig", "peu"}},
    {'d', {"zašto", "why", "warum", "pourquoi"}},
    {'d', {"kako", "how", "wie", "comment"}},
    {'d', {"gde", "where", "wo", "où"}},
    {'d', {"kada", "when", "wann", "quand"}},
    {'d', {"danas", "today", "heute", "aujourd'hui"}},
    {'d', {"sutra", "tomorrow", "morgen", "demain"}},
    {'d', {"kasnije", "later", "später", "plus tard"}},
    {'d', {"juče", "yesterday", "gestern", "hier"}},
    {'d', {"tako", "so", "so", "ainsi"}},
    {'d', {"zajedno", "together", "zusammen", "ensemble"}},
    {'d', {"opet", "again", "wieder", "encore"}},
    {'d', {"ipak", "yet", "doch", "pourtant"}},
    {'d', {"možda", "maybe", "vielleicht", "peut-être"}},
    {'d', {"dobro", "well", "gut", "bien"}},
    {'d', {"skoro", "almost", "fast", "presque"}},
    {'d', {"čak", "even", "sogar", "même"}},
    {'d', {"zato", "therefore", "deshalb", "donc"}},
    {'d', {"svuda", "everywhere", "überall", "partout"}},
    {'d', {"ovako", "thus", "so", "ainsi"}},
    {'d', {"naime", "namely", "nämlich", "à savoir"}},
    {'d', {"stoga", "hence", "daher", "d'où"}},
    {'d', {"takođe", "likewise", "gleichfalls", "pareillement"}},
    {'!', {"da", "yes", "ja", "oui"}},
    {'!', {"ne", "no", "nein", "non"}},
    // Prepositions with the article in them (im: in dem, au: à le).
    {'p', {"u", "in", "im", "dans"}},
    {'p', {"u", "into", "ins", "dans"}},
    {'p', {"na", "at", "am", "au"}},
    {'p', {"ka", "to", "zum", "au"}},
    {'p', {"ka", "to", "zur", "à"}},
    {'p', {"od", "from", "vom", "du"}},
    {'p', {"na", "to", "zu", "aux"}},
    {'d', {"tamo", "there", "da", "y"}},
    // Numerals (one is jedan above). The lexicons leave most of them out:
    // Apertium writes them as digits, FreeDict has only some.
    {'#', {"nula", "zero", "null", "zéro"}},
    {'#', {"dva", "two", "zwei", "deux"}},
    {'#', {"tri", "three", "drei", "trois"}},
    {'#', {"četiri", "four", "vier", "quatre"}},
    {'#', {"pet", "five", "fünf", "cinq"}},
    {'#', {"šest", "six", "sechs", "six"}},
    {'#', {"sedam", "seven", "sieben", "sept"}},
    {'#', {"osam", "eight", "acht", "huit"}},
    {'#', {"devet", "nine", "neun", "neuf"}},
    {'#', {"deset", "ten", "zehn", "dix"}},
    {'#', {"jedanaest", "eleven", "elf", "onze"}},
    {'#', {"dvanaest", "twelve", "zwölf", "douze"}},
    {'#', {"trinaest", "thirteen", "dreizehn", "treize"}},
    {'#', {"četrnaest", "fourteen", "vierzehn", "quatorze"}},
    {'#', {"petnaest", "fifteen", "fünfzehn", "quinze"}},
    {'#', {"šesnaest", "sixteen", "sechzehn", "seize"}},
    {'#', {"sedamnaest", "seventeen", "siebzehn", "dix-sept"}},
    {'#', {"osamnaest", "eighteen", "achtzehn", "dix-huit"}},
    {'#', {"devetnaest", "nineteen", "neunzehn", "dix-neuf"}},
    {'#', {"dvadeset", "twenty", "zwanzig", "vingt"}},
    {'#', {"trideset", "thirty", "dreißig", "trente"}},
    {'#', {"četrdeset", "forty", "vierzig", "quarante"}},
    {'#', {"pedeset", "fifty", "fünfzig", "cinquante"}},
    {'#', {"šezdeset", "sixty", "sechzig", "soixante"}},
    {'#', {"sedamdeset", "seventy", "siebzig", "soixante-dix"}},
    {'#', {"osamdeset", "eighty", "achtzig", "quatre-vingts"}},
    {'#', {"devedeset", "ninety", "neunzig", "quatre-vingt-dix"}},
    {'#', {"sto", "hundred", "hundert", "cent"}},
    {'#', {"hiljada", "thousand", "tausend", "mille"}},
    {'#', {"milion", "million", "Million", "million"}},
    {'#', {"milijarda", "billion", "Milliarde", "milliard"}},
    {'#', {"prvi", "first", "erster", "premier"}},
    {'#', {"drugi", "second", "zweiter", "deuxième"}},
    {'#', {"treći", "third", "dritter", "troisième"}},
    {'#', {"četvrti", "fourth", "vierter", "quatrième"}},
    {'#', {"peti", "fifth", "fünfter", "cinquième"}},
    {'#', {"šesti", "sixth", "sechster", "sixième"}},
    {'#', {"sedmi", "seventh", "siebter", "septième"}},
    {'#', {"osmi", "eighth", "achter", "huitième"}},
    {'#', {"deveti", "ninth", "neunter", "neuvième"}},
    {'#', {"deseti", "tenth", "zehnter", "dixième"}},
});

// The first real entry of a word with the type, else a new one.
std::uint32_t entryFor(Lexicon &lexicon, std::uint8_t language, std::string_view word, char type,
                       std::uint16_t source) {
  for (std::uint32_t id : lexicon.entriesOf(language, std::string(word)))
    if (lexicon.entry(id).type == type)
      return id;
  LexEntry entry;
  entry.word = std::string(word);
  entry.language = language;
  entry.type = type;
  entry.source = source;
  return lexicon.addEntry(std::move(entry));
}

// For the entries of the numeral rows' words, how many links of the
// sources join each to another word of its row, either way.
std::unordered_map<std::uint32_t, int> numeralEvidence(const Lexicon &lexicon,
                                                       std::span<const ClosedClassWord> table) {
  std::unordered_map<std::string, size_t> rowOf; // language and word
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].type == '#')
      for (std::uint8_t language = 0; language < 4; ++language)
        rowOf.emplace(char('0' + language) + std::string(table[i].words[language]), i);
  std::unordered_map<std::uint32_t, int> evidence;
  for (const Link &link : lexicon.links()) {
    const LexEntry &from = lexicon.entry(link.from);
    const auto row = rowOf.find(char('0' + from.language) + from.word);
    if (row == rowOf.end())
      continue;
    const LexEntry &to = lexicon.entry(link.to);
    if (to.language != from.language && table[row->second].words[to.language] == to.word) {
      ++evidence[link.from];
      ++evidence[link.to];
    }
  }
  return evidence;
}

// A numeral's entry: of the word's entries, the one the most links join to
// the row's other words already (neuf the number, not neuf new; sto the
// hundred, not sto the table), else one without a type, else a new one.
std::uint32_t numeralFor(Lexicon &lexicon, const std::unordered_map<std::uint32_t, int> &evidence,
                         std::string_view word, std::uint8_t language, std::uint16_t source) {
  std::uint32_t best = 0;
  int bestCount = 0;
  for (std::uint32_t id : lexicon.entriesOf(language, std::string(word)))
    if (const auto found = evidence.find(id); found != evidence.end() && found->second > bestCount) {
      best = id;
      bestCount = found->second;
    }
  return best ? best : entryFor(lexicon, language, word, '*', source);
}

// Serbian has no articles: the word that says one (jedan) is linked as the
// word it is, its first real entry.
std::uint32_t firstSerbianEntry(Lexicon &lexicon, std::string_view word, std::uint16_t source) {
  if (const std::uint32_t id = lexicon.firstEntryOf(Serbian, std::string(word)))
    return id;
  return entryFor(lexicon, Serbian, word, '*', source);
}

} // namespace

std::span<const ClosedClassWord> closedClassWords() { return Table; }

size_t linkClosedClasses(Lexicon &lexicon, std::span<const ClosedClassWord> table, std::uint16_t source) {
  const size_t before = lexicon.links().size();
  const auto evidence = numeralEvidence(lexicon, table);
  for (const ClosedClassWord &row : table) {
    std::array<std::uint32_t, 4> ids{};
    for (std::uint8_t language = 0; language < 4; ++language)
      if (!row.words[language].empty())
        ids[language] = row.type == '#' ? numeralFor(lexicon, evidence, row.words[language], language, source)
                        : language == Serbian && row.type == 'c'
                            ? firstSerbianEntry(lexicon, row.words[language], source)
                            : entryFor(lexicon, language, row.words[language], row.type, source);
    for (std::uint32_t from : ids)
      for (std::uint32_t to : ids)
        if (from && to && from != to)
          lexicon.addLink(from, to, source, 0);
  }
  lexicon.rankFirst(source);
  return lexicon.links().size() - before;
}

} // namespace lumio::server
