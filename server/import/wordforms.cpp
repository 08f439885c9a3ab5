#include "wordforms.h"

#include "atttransducer.h"
#include "textutil.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace lumio::server {

namespace {

// The parts of speech whose forms are looked up by their lemma.
bool isInflectedPartOfSpeech(std::string_view tag) {
  static constexpr std::array<std::string_view, 10> tags{"n",    "vblex", "vbser", "vbhaver", "vbmod",
                                                         "vaux", "adj",   "adv",   "prn",     "det"};
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Collects the forms of "form" -> "lemma<pos><...>" readings, each once.
class FormCollector {
public:
  explicit FormCollector(std::vector<WordForm> &forms) : forms_(forms) {}

  void add(std::string_view form, std::string_view analysis) {
    // Joined analyses ("can<vaux>+not<adv>") and multi-word lemmas with a
    // fixed part ("take<vblex># off") are no single word's forms.
    if (analysis.find_first_of("+#") != std::string_view::npos)
      return;
    const size_t open = analysis.find('<');
    if (open == std::string_view::npos || open == 0)
      return;
    const size_t close = analysis.find('>', open);
    if (close == std::string_view::npos)
      return;
    const std::string_view lemma = analysis.substr(0, open);
    const std::string_view tag = analysis.substr(open + 1, close - open - 1);
    if (form.empty() || form == lemma || !isInflectedPartOfSpeech(tag))
      return;
    std::string seenKey;
    seenKey.append(form).append("\t").append(lemma).append("\t").append(tag);
    if (seen_.insert(std::move(seenKey)).second)
      forms_.push_back({std::string(form), std::string(lemma), std::string(tag)});
  }

private:
  std::vector<WordForm> &forms_;
  std::unordered_set<std::string> seen_;
};

// Lower case with umlauts as their vowels and ß as ss, for comparing German
// stems: Häuser -> hauser.
std::string germanStem(std::string_view word) {
  std::string stem;
  for (size_t i = 0; i < word.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    if (c == 0xC3 && i + 1 < word.size()) {
      const unsigned char next = static_cast<unsigned char>(word[i + 1]);
      const char *plain = nullptr;
      switch (next) {
      case 0xA4:
      case 0x84: plain = "a"; break; // ä Ä
      case 0xB6:
      case 0x96: plain = "o"; break; // ö Ö
      case 0xBC:
      case 0x9C: plain = "u"; break;  // ü Ü
      case 0x9F: plain = "ss"; break; // ß
      default: break;
      }
      if (plain) {
        stem += plain;
        ++i;
        continue;
      }
    }
    stem += (c < 0x80) ? char(std::tolower(c)) : char(c);
  }
  return stem;
}

size_t sharedBeginning(std::string_view a, std::string_view b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n])
    ++n;
  return n;
}

bool hasTag(const ArticleItem &item, std::string_view tag) {
  return std::find(item.tags.begin(), item.tags.end(), tag) != item.tags.end();
}

} // namespace

std::vector<WordForm> readAnalyserForms(std::string_view attText, size_t sectionLimit) {
  std::vector<WordForm> forms;
  for (const AttTransducer &section : readAttSections(attText)) {
    std::vector<WordForm> sectionForms;
    FormCollector collector(sectionForms);
    const bool complete =
        forEachPath(section, sectionLimit, [&](const std::string &input, const std::string &output) {
          collector.add(input, output);
        });
    if (complete)
      forms.insert(forms.end(), std::make_move_iterator(sectionForms.begin()),
                   std::make_move_iterator(sectionForms.end()));
  }
  return forms;
}

std::vector<WordForm> readExpandedAnalyserForms(std::string_view text) {
  std::vector<WordForm> forms;
  FormCollector collector(forms);
  for (auto line : splitLines(text)) {
    line = trimmed(line);
    const size_t colon = line.find(':');
    if (line.empty() || line.front() == '#' || colon == std::string_view::npos)
      continue;
    collector.add(line.substr(0, colon), line.substr(colon + 1));
  }
  return forms;
}

std::vector<WordForm> germanFormsOf(const Article &article, const LemmaTest &isLemma) {
  std::string_view form = article.headword.word;
  if (startsWith(form, "er/sie "))
    form.remove_prefix(7);
  if (form.empty() || form.find(' ') != std::string_view::npos || article.crossReferences.empty())
    return {};
  const ArticleItem &head = article.headword;
  const bool plural = hasTag(head, "pl");
  // A headword tagged as a verb or a noun in the singular is a lemma itself.
  if (!plural && (hasTag(head, "v") || hasTag(head, "n") || hasTag(head, "masc") || hasTag(head, "fem") ||
                  hasTag(head, "neut")))
    return {};

  const std::string stem = germanStem(form);
  const bool participle = startsWith(stem, "ge");
  const std::string *best = nullptr;
  size_t bestShared = plural ? 1 : 0; // a plural shares more than its first letter
  for (const std::string &candidate : article.crossReferences) {
    if (candidate == form || candidate.find(' ') != std::string::npos)
      continue;
    const std::string candidateStem = germanStem(candidate);
    size_t shared = sharedBeginning(stem, candidateStem);
    if (participle && !startsWith(candidateStem, "ge")) {
      shared = std::max(shared, sharedBeginning(std::string_view(stem).substr(2), candidateStem));
      if (stem.ends_with(candidateStem)) // gegessen: essen
        shared = std::max(shared, candidateStem.size());
    }
    const bool fits = plural
                          ? isLemma(candidate, WordClass::Noun)
                          : isLemma(candidate, WordClass::Verb) ||
                                (stem.starts_with(candidateStem) && isLemma(candidate, WordClass::Adjective));
    if (shared > bestShared && fits) {
      best = &candidate;
      bestShared = shared;
    }
  }
  if (!best)
    return {};
  return {{std::string(form), *best, plural ? "n" : ""}};
}

namespace {

struct IrregularForms {
  const char *lemma;
  const char *partOfSpeech;
  const char *forms; // separated by blanks
};

template <size_t N> std::vector<WordForm> formsOfTable(const IrregularForms (&table)[N]) {
  std::vector<WordForm> forms;
  for (const auto &row : table)
    for (auto form : splitTopLevel(row.forms, " "))
      forms.push_back({std::string(form), row.lemma, row.partOfSpeech});
  return forms;
}

} // namespace

std::vector<WordForm> serbianIrregularForms() {
  static const IrregularForms table[] = {
      {"biti", "vbser",
       "sam si je smo ste su nisam nisi nije nismo niste nisu jesam jesi jeste jesmo jesu bih bi bismo biste "
       "budem budeš bude budemo budete budu bio bila bilo bili bile"},
      {"hteti", "vaux", "ću ćeš će ćemo ćete neću nećeš neće nećemo nećete hoću hoćeš hoće hoćemo hoćete"},
      {"imati", "vbhaver", "nemam nemaš nema nemamo nemate nemaju"},
      {"moći", "vbmod", "mogu možeš može možemo možete"},
      // The other cases of the personal pronouns, short and long, but for
      // those that are words of their own (je: is; mi: we; nas, nju): the
      // short accusative as the long one (ga: njega, him), the others as
      // the nominative (njemu: on).
      {"mene", "prn", "me"},
      {"tebe", "prn", "te"},
      {"njega", "prn", "ga"},
      {"njih", "prn", "ih"},
      {"ja", "prn", "meni mnom mnome"},
      {"ti", "prn", "tebi tobom"},
      {"on", "prn", "mu njemu njim njime"},
      {"ona", "prn", "joj njoj njom njome"},
      {"mi", "prn", "nama"},
      {"vi", "prn", "vama"},
      {"oni", "prn", "im njima"},
      // A plural of another stem.
      {"brat", "n", "braća braće braći braćom"},
  };
  return formsOfTable(table);
}

std::vector<WordForm> englishIrregularForms() {
  // The contractions of running text, as forms of the words they join
  // (don't: do, not); a contraction spelled like a rare word (won't, wont)
  // shows the common one first.
  static const IrregularForms table[] = {
      {"not", "adv",
       "don't doesn't didn't isn't aren't wasn't weren't haven't hasn't hadn't can't cannot couldn't won't "
       "wouldn't shouldn't mustn't"},
      {"do", "vblex", "don't doesn't didn't"},
      {"be", "vbser", "isn't aren't wasn't weren't i'm you're we're they're he's she's it's that's there's"},
      {"have", "vbhaver", "haven't hasn't hadn't i've you've we've they've"},
      {"can", "vbmod", "can't cannot couldn't"},
      {"will", "vaux", "won't i'll you'll he'll she'll it'll we'll they'll"},
      {"should", "vbmod", "shouldn't"},
      {"must", "vbmod", "mustn't"},
      {"I", "prn", "i'm i've i'll"},
      {"you", "prn", "you're you've you'll"},
      {"he", "prn", "he's he'll"},
      {"she", "prn", "she's she'll"},
      {"it", "prn", "it's it'll"},
      {"we", "prn", "we're we've we'll"},
      {"they", "prn", "they're they've they'll"},
      {"that", "prn", "that's"},
      {"there", "adv", "there's"},
      {"let", "vblex", "let's"},
      {"us", "prn", "let's"},
  };
  return formsOfTable(table);
}

std::vector<WordForm> frenchIrregularForms() {
  // The comparatives of another stem, which the analysers take for words
  // of their own.
  static const IrregularForms table[] = {
      {"bon", "adj", "meilleur meilleure meilleurs meilleures"},
      {"bien", "adv", "mieux"},
      {"mauvais", "adj", "pire pires"},
      // Words met only in a conjunction of two (parce que, tandis que),
      // which copying one word out of the text takes alone.
      {"parce que", "cnjsub", "parce"},
      {"tandis que", "cnjsub", "tandis"},
      // ici shortened, bound to the word before or after it (celui-ci,
      // ci-dessous), which copying one word takes alone.
      {"ici", "adv", "ci"},
  };
  return formsOfTable(table);
}

std::vector<WordForm> germanIrregularForms() {
  static const IrregularForms table[] = {
      {"sein", "vbser", "bin bist ist sind seid war warst waren wart gewesen sei seien wäre wären"},
      {"haben", "vbhaver", "habe hast hat habt hatte hattest hatten hattet gehabt hätte hätten"},
      {"werden", "vaux", "werde wirst wird werdet wurde wurdest wurden wurdet geworden würde würden"},
      {"können", "vbmod", "kann kannst könnt konnte konntest konnten gekonnt könnte könnten"},
      {"müssen", "vbmod", "muss musst müsst musste musstest mussten gemusst müsste müssten"},
      {"dürfen", "vbmod", "darf darfst dürft durfte durften gedurft dürfte dürften"},
      {"wollen", "vbmod", "will willst wollt wollte wolltest wollten gewollt"},
      {"sollen", "vbmod", "soll sollst sollt sollte solltest sollten gesollt"},
      {"mögen", "vbmod", "mag magst mögt mochte mochtest mochten gemocht möchte möchtest möchten"},
      {"wissen", "vblex", "weiß weißt wisst wusste wusstest wussten gewusst wüsste"},
      // The commonest strong and mixed verbs: present with a changed
      // vowel, past and participle (Ding lists few of them on their own).
      {"kommen", "vblex", "kam kamen kamst gekommen"},
      {"sprechen", "vblex", "spricht sprichst sprach sprachen gesprochen"},
      {"gehen", "vblex", "ging gingen gegangen"},
      {"sehen", "vblex", "sieht siehst sah sahen gesehen"},
      {"geben", "vblex", "gibt gibst gab gaben gegeben"},
      {"nehmen", "vblex", "nimmt nimmst nahm nahmen genommen"},
      {"finden", "vblex", "fand fanden gefunden"},
      {"stehen", "vblex", "stand standen gestanden"},
      {"lassen", "vblex", "lässt ließ ließen gelassen"},
      {"halten", "vblex", "hält hältst hielt hielten gehalten"},
      {"bringen", "vblex", "brachte brachten gebracht"},
      {"denken", "vblex", "dachte dachten gedacht"},
      {"tun", "vblex", "tut tust tat taten getan"},
      {"bleiben", "vblex", "blieb blieben geblieben"},
      {"liegen", "vblex", "lag lagen gelegen"},
      {"heißen", "vblex", "hieß hießen geheißen"},
      {"schreiben", "vblex", "schrieb schrieben geschrieben"},
      {"lesen", "vblex", "liest las lasen gelesen"},
      {"fahren", "vblex", "fährt fährst fuhr fuhren gefahren"},
      {"tragen", "vblex", "trägt trägst trug trugen getragen"},
      {"laufen", "vblex", "läuft läufst lief liefen gelaufen"},
      {"fallen", "vblex", "fällt fällst fiel fielen gefallen"},
      {"essen", "vblex", "isst aß aßen gegessen"},
      {"trinken", "vblex", "trank tranken getrunken"},
      {"sitzen", "vblex", "saß saßen gesessen"},
      {"ziehen", "vblex", "zog zogen gezogen"},
      {"beginnen", "vblex", "begann begannen begonnen"},
      {"verlieren", "vblex", "verlor verloren"},
      {"sterben", "vblex", "stirbt starb starben gestorben"},
      {"helfen", "vblex", "hilft hilfst half halfen geholfen"},
      {"treffen", "vblex", "trifft traf trafen getroffen"},
      {"vergessen", "vblex", "vergisst vergaß vergaßen"},
      {"geschehen", "vblex", "geschieht geschah geschahen"},
      {"scheinen", "vblex", "schien schienen geschienen"},
      {"schaffen", "vblex", "schuf schufen"},
      {"rufen", "vblex", "rief riefen gerufen"},
      {"gut", "adj", "besser beste besten bester bestes"},
      {"viel", "adj", "mehr meiste meisten"},
  };
  return formsOfTable(table);
}

} // namespace lumio::server
