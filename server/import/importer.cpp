/*
 * Builds the dictionary database from dictionaries, lexicons, message catalogs and spelling
 * dictionaries found in a list of folders. runImport drives the work: readers put entries and
 * pending translations into one shared Lexicon, fill-in steps then add words by asking what that
 * Lexicon already holds, and at the end the translations are matched, ranked, pivoted and written
 * with the inflected forms. Since later steps test what earlier ones added, the order of the calls
 * decides the result. An absent source is skipped, mostly with a note, while the fixture option
 * turns several of these absences into errors.
 */
#include "importer.h"

#include "apertium.h"
#include "cldrannotations.h"
#include "closedclasses.h"
#include "croatianroute.h"
#include "databasewriter.h"
#include "dictdfile.h"
#include "dictionary/languages.h"
#include "frenchadverbs.h"
#include "frenchroute.h"
#include "glyphsheet.h"
#include "hunspellforms.h"
#include "isonames.h"
#include "labels.h"
#include "lexicon.h"
#include "messagealigner.h"
#include "messagecatalog.h"
#include "negatedwords.h"
#include "objectmarkers.h"
#include "secondroute.h"
#include "serbiancognates.h"
#include "serbianimperfectives.h"
#include "serbianparticiples.h"
#include "softwarewords.h"
#include "sourceimport.h"
#include "store/typecodes.h"
#include "triangulatedlinks.h"
#include "wordforms.h"

#include <QStandardPaths>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iomanip>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

namespace lumio::server {

namespace {

using Clock = std::chrono::steady_clock;

// The sources in the order of their ids.
enum SourceId : std::uint16_t {
  // Ids count up from 1 and are tied to sourceTable only by position: EngDeu is 1 and describes
  // the first row, SerbianParticiples is 26 and describes the last.
  EngDeu = 1,
  DeuEng,
  EngFra,
  FraEng,
  DeuFra,
  FraDeu,
  EngSrp,
  SrpEng,
  ApertiumHbsEng,
  Cldr,
  NotoEmoji,
  DrawnPictures,
  HunspellForms,
  ClosedClasses,
  HbsSlvEng,
  SoftwareWords,
  IsoNames,
  FrenchEnglishRoutes,
  CroatianRoute,
  AlignedMessages,
  NegatedAdjectives,
  FrenchAdverbs,
  SerbianImperfectives,
  TriangulatedMessages,
  SerbianCognates,
  SerbianParticiples,
};

// A row carries no id of its own, so row n describes the source with id n. A new source goes at
// the end of both this table and SourceId. A row put in the middle of one alone would shift the
// names and licences of the sources after it.
std::vector<SourceInfo> sourceTable() {
  const std::string freedict = "https://freedict.org/";
  return {
      {"freedict-eng-deu", "FreeDict English-German, from the Ding dictionary (TU Chemnitz)",
       "GPL-3.0-or-later / AGPL-3.0-or-later", freedict},
      {"freedict-deu-eng", "FreeDict German-English, from the Ding dictionary (TU Chemnitz)",
       "GPL-3.0-or-later / AGPL-3.0-or-later", freedict},
      {"freedict-eng-fra", "FreeDict English-French", "GPL-2.0-or-later", freedict},
      {"freedict-fra-eng", "FreeDict French-English", "GPL-2.0-or-later", freedict},
      {"freedict-deu-fra", "FreeDict German-French, from WikDict (Wiktionary)", "CC-BY-SA-3.0", freedict},
      {"freedict-fra-deu", "FreeDict French-German, from WikDict (Wiktionary)", "CC-BY-SA-3.0", freedict},
      {"freedict-eng-srp", "FreeDict English-Serbian", "GPL-2.0-or-later", freedict},
      {"freedict-srp-eng", "FreeDict Serbian-English", "GPL-2.0-or-later", freedict},
      {"apertium-hbs-eng",
       "Apertium Serbo-Croatian-English lexicon, ekavian forms from its Serbian generator", "GPL-3.0",
       "https://apertium.org/"},
      {"unicode-cldr", "Unicode CLDR emoji names (annotations)", "Unicode-DFS-2016",
       "https://cldr.unicode.org/"},
      {"noto-color-emoji", "Noto Color Emoji pictures", "OFL-1.1",
       "https://github.com/googlefonts/noto-emoji"},
      {"drawn-pictures", "Pictures drawn by lumio-service for the test fixture", "same as Lumio", ""},
      {"hunspell",
       "Inflected forms from the Hunspell dictionaries of German (igerman98), English (SCOWL), "
       "French (Dicollecte) and Serbian",
       "GPL-2.0-or-later (de), SCOWL (en), MPL-2.0 (fr), LGPL-3.0 (sr)", "https://hunspell.github.io/"},
      {"closed-classes",
       "Pronouns, articles, auxiliaries, prepositions, conjunctions and common adverbs in all four "
       "languages, a table of lumio-service",
       "same as Lumio", ""},
      {"apertium-hbs-slv+freedict-slv-eng",
       "A second route from Serbian to English: Apertium Serbo-Croatian-Slovenian lexicon with FreeDict "
       "Slovenian-English (Gorazd Gorup), kept where a translation back agrees or the word had none",
       "GPL-3.0 / GPL-3.0-or-later", "https://apertium.org/ https://freedict.org/"},
      {"software-translations-sr",
       "Serbian words of computing from the Serbian translations of programs' messages (GNU gettext "
       "catalogs of Debian packages and LibreOffice's), where a one-word message has a one-word "
       "translation; kept where a translation back agrees or the word had none; with the French and "
       "German words of the same messages",
       "each program's own (GPL, LGPL; LibreOffice's MPL-2.0)",
       "https://translationproject.org/ https://l10n.gnome.org/ "
       "https://translations.documentfoundation.org/"},
      {"iso-codes",
       "Names of languages and countries in Serbian, German and French, from the translations of the "
       "ISO 639-2 and ISO 3166-1 lists (iso-codes)",
       "LGPL-2.1-or-later", "https://salsa.debian.org/iso-codes-team/iso-codes"},
      {"apertium-fr-es+eng-spa+fra-cat+eng-cat",
       "A route from French into English: Apertium French-Spanish and Spanish-English lexicons, then "
       "French-Catalan and Catalan-English, for the French words no dictionary here translates into "
       "English",
       "GPL-2.0-or-later / GPL-3.0", "https://apertium.org/"},
      {"freedict-hrv-eng+eng-hrv",
       "A route from Serbian to English through FreeDict Croatian-English (Goran Igaly), for the "
       "Serbian words no other source has: headwords that Serbian translations of programs write, "
       "in ekavian, their English words ordered by English-Croatian",
       "GPL-2.0-or-later", freedict},
      {"software-translations-aligned",
       "Serbian and French words no other source has, aligned with English ones in the messages of "
       "programs' Serbian and French translations (the catalogs of software-translations-sr) where "
       "they are linked in three messages or more and in half of those the word is in",
       "each program's own (GPL, LGPL; LibreOffice's MPL-2.0)",
       "https://translationproject.org/ https://l10n.gnome.org/ "
       "https://translations.documentfoundation.org/"},
      {"negated-adjectives",
       "Serbian adjectives negated with ne- that hunspell-sr knows (nepoznat: unknown), translated "
       "into the English negation of the adjective's first English word, a rule of lumio-service",
       "same as Lumio", ""},
      {"french-adverbs",
       "French adverbs in -ment of hunspell-fr (Dicollecte) translated into the English adverb of "
       "their adjective's first English word, a rule of lumio-service",
       "MPL-2.0 (the word list); same as Lumio", "https://grammalecte.net/"},
      {"serbian-imperfectives",
       "Serbian imperfective verbs in -ivati and -avati of hunspell-sr translated as the perfective "
       "they are made of (zapisivati: write down, of zapisati), a rule of lumio-service",
       "LGPL-3.0 (the word list); same as Lumio", ""},
      {"software-translations-triangulated",
       "Serbian and French words that translate the same English word of the same messages in "
       "programs' Serbian and French translations (the catalogs of software-translations-sr), for "
       "the words that have no translation into the other language",
       "each program's own (GPL, LGPL; LibreOffice's MPL-2.0)",
       "https://translationproject.org/ https://l10n.gnome.org/ "
       "https://translations.documentfoundation.org/"},
      {"serbian-cognates",
       "Serbian words of the international vocabulary that hunspell-sr lists and no source has "
       "(dokumentovati, informacija, geografija) translated into the English word of the same stem, "
       "a rule of lumio-service",
       "LGPL-3.0 (the word list); same as Lumio", ""},
      {"serbian-participles",
       "Serbian present participles in -ći of hunspell-sr (govoreći, nedostajući) translated into the "
       "English -ing form of their verb's first English word (speaking, lacking), a rule of "
       "lumio-service",
       "LGPL-3.0 (the word list); same as Lumio", ""},
  };
}

// Where a file is looked for in each source folder.
const std::vector<std::filesystem::path> &subFolders() {
  // The order is a search order: SourceFiles::find tries these from the top within one source
  // folder and takes the first hit. The entry "." stands for the source folder itself, so one list
  // serves both a package's own folder and a folder with the sources sorted into subfolders.
  static const std::vector<std::filesystem::path> folders{".",
                                                          "dictd",
                                                          "cldr",
                                                          "annotations",
                                                          "common/annotations",
                                                          "apertium",
                                                          "apertium-hbs-eng",
                                                          "apertium-hbs-slv",
                                                          "apertium-fr-es",
                                                          "apertium-eng-spa",
                                                          "apertium-fra-cat",
                                                          "apertium-eng-cat",
                                                          "hunspell",
                                                          "locale",
                                                          "truetype/noto",
                                                          "noto"};
  return folders;
}

// Finds input files by name over the source folders. It keeps only the folder list and looks at
// the disk on each call, so a reader learns whether a source is installed from an empty result.
class SourceFiles {
public:
  explicit SourceFiles(std::vector<std::filesystem::path> dirs) : dirs_(std::move(dirs)) {}
  // The name may itself hold folders, such as "sr/LC_MESSAGES/grep.mo", which is how the message
  // catalogs are found. An empty result means that no folder has the file; the caller decides
  // whether that is an error.
  std::optional<std::filesystem::path> find(const std::string &name) const {
    // Source folders are the outer loop, so an earlier folder wins over a later one whatever the
    // subfolder: a file in the last subfolder of the first source folder is taken before one lying
    // directly in the second.
    for (const auto &dir : dirs_)
      for (const auto &sub : subFolders()) {
        // Normalising takes out the "." of the first subfolder, so that paths shown in notes and
        // handed to the readers read dir/name and not dir/./name.
        const auto candidate = (dir / sub / name).lexically_normal();
        if (std::filesystem::is_regular_file(candidate))
          return candidate;
      }
    return std::nullopt;
  }

private:
  std::vector<std::filesystem::path> dirs_;
};

// Writes the import's report and times it. It holds a reference to the stream, which must outlive
// it.
class Progress {
public:
  explicit Progress(std::ostream &out) : out_(out), start_(Clock::now()) {}
  // The time shown runs from the previous step, or from construction for the first one. Work that
  // ends in a note is therefore counted in the next step's line: 2 s spent on a source that is
  // then skipped appear in the step after it.
  void step(const std::string &what, const std::string &counts) {
    const auto now = Clock::now();
    // setw only pads, so a longer name or count is printed whole and pushes the time to the right.
    // std::fixed and the precision stay set on the stream afterwards; the integers printed later
    // are not changed by them.
    out_ << std::left << std::setw(22) << what << std::setw(52) << counts << " " << std::right << std::fixed
         << std::setprecision(1) << std::chrono::duration<double>(now - last_).count() << " s" << std::endl;
    last_ = now;
  }
  // Leaves last_ alone, so a note between two steps does not cut the time of the second one short.
  void note(const std::string &text) { out_ << text << std::endl; }
  double elapsed() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
  std::ostream &out_;
  Clock::time_point start_;
  Clock::time_point last_ = Clock::now();
};

struct FreeDictSource {
  // The name without an extension: readFreeDict adds ".index" to find the dictionary and opens the
  // rest by this base name. It also serves as the name in the progress report.
  const char *file;
  std::uint8_t from;
  std::uint8_t to;
  SourceId source;
};

// Reads one dictionary into the lexicon if it is installed. The optional visitor is handed on to
// importFreeDict; runImport uses it to keep German articles for later, when their forms can be
// checked against the lemmas.
void readFreeDict(const FreeDictSource &dict, const SourceFiles &files, const ImportOptions &options,
                  Lexicon &lexicon, Progress &progress, const ArticleVisitor &visit = {}) {
  // The index file stands for the whole dictionary. Once it is found, DictdFile gets the path
  // without an extension in the same folder, and an error it throws is not caught here, so it ends
  // the import.
  const auto index = files.find(std::string(dict.file) + ".index");
  if (!index) {
    if (options.fixture)
      throw std::runtime_error(std::string("missing fixture source ") + dict.file);
    progress.note(std::string("  skipped ") + dict.file + ": not installed");
    return;
  }
  const std::filesystem::path base = index->parent_path() / dict.file;
  DictdFile dictionary(base);
  // The size before the import is needed to tell examples from senses, since both are entries:
  // with 1000 entries before, 1900 after and 800 senses reported, the line shows 100 examples.
  const size_t before = lexicon.entries().size();
  const size_t added =
      importFreeDict(lexicon, dictionary, {dict.from, dict.to, dict.source, options.examples}, visit);
  std::ostringstream counts;
  counts << dictionary.size() << " articles, " << added << " senses, "
         << lexicon.entries().size() - before - added << " examples";
  progress.step(dict.file, counts.str());
}

// Reads in binary so that the bytes stay as they are, which compiled catalogs need. A file that
// cannot be opened gives an empty string and no error.
std::string fileText(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The fixture's table of ekavian lemmas, else a package's analyser and
// Serbian generator (apertium-hbs-eng's, or those named).
EkavianConverter ekavianConverter(const SourceFiles &files, const char *analyserFile = "hbs-eng.automorf.bin",
                                  const char *generatorFile = "eng-hbs_SR.autogen.bin") {
  // The table comes before the transducers whatever file names the caller gives, so a source
  // folder with ekavian.tsv never reaches the Apertium generator. Without the table both
  // transducers are needed; with only one the result is an empty converter, which callers can test
  // as false.
  if (auto table = files.find("ekavian.tsv"))
    return tableEkavianConverter(*table);
  auto analyser = files.find(analyserFile);
  auto generator = files.find(generatorFile);
  if (analyser && generator)
    return apertiumEkavianConverter(*analyser, *generator);
  return {};
}

// The ekavian lemmas of units, or none (with a note) when they cannot be made.
std::unordered_map<std::string, std::string>
ekavianLemmas(const EkavianConverter &ekavian, const std::vector<LexicalUnit> &units, Progress &progress) {
  // An empty converter gives an empty map silently; a converter that throws gives the same map and
  // a note. In both cases the caller goes on with the lemmas as they stand, so a failure here
  // costs ekavian spellings and not the source.
  if (ekavian) {
    try {
      return ekavian(units);
    } catch (const std::exception &e) {
      progress.note(std::string("  ekavian forms unavailable: ") + e.what());
    }
  }
  return {};
}

// A bilingual Apertium lexicon as AT&T text: the fixture's "<pair>.att", else
// the package's "<pair>.autobil.bin" printed; nothing when neither is there.
std::optional<std::string> bilingualLexicon(const SourceFiles &files, const std::string &pair) {
  // The text form wins where both exist, which lets a fixture replace an installed package. The
  // binary branch can throw out of printTransducer, and neither readApertium nor readSecondRoute
  // catches it.
  if (auto text = files.find(pair + ".att"))
    return fileText(*text);
  if (auto binary = files.find(pair + ".autobil.bin"))
    return printTransducer(*binary);
  return std::nullopt;
}

// Joins three steps: the lexicon is parsed into pairs, the left lemmas are made ekavian in one
// batch, and importApertium gets both together. The batch is made in pair order, and lemmas that
// occur in several pairs are passed on as often as they occur.
void readApertium(const SourceFiles &files, const ImportOptions &options, Lexicon &lexicon,
                  Progress &progress) {
  const auto att = bilingualLexicon(files, "hbs-eng");
  if (!att) {
    if (options.fixture)
      throw std::runtime_error("missing fixture source hbs-eng.att");
    progress.note("  skipped apertium-hbs-eng: not installed");
    return;
  }
  const auto pairs = readAttLexicon(*att);
  std::vector<LexicalUnit> lemmas;
  for (const auto &pair : pairs)
    lemmas.push_back(pair.left);
  // May be empty when no converter is available. importApertium still runs then, and the progress
  // line shows 0 made ekavian.
  const auto forms = ekavianLemmas(ekavianConverter(files), lemmas, progress);
  const size_t added = importApertium(lexicon, pairs, forms, ApertiumHbsEng);
  std::ostringstream counts;
  counts << pairs.size() << " pairs, " << added << " lemmas, " << forms.size() << " made ekavian";
  progress.step("apertium-hbs-eng", counts.str());
}

// The second route from Serbian to English (apertium-hbs-slv and
// freedict-slv-eng), or none when either is not installed.
std::vector<RouteTranslation> readSecondRoute(const SourceFiles &files, const ImportOptions &options,
                                              Progress &progress) {
  // The index is looked for first, so that the large lexicon is not printed from its binary when
  // the Slovenian dictionary it would be joined with is not there.
  const auto index = files.find("freedict-slv-eng.index");
  const auto att = index ? bilingualLexicon(files, "hbs-slv") : std::nullopt;
  if (!att) {
    if (options.fixture)
      throw std::runtime_error("missing fixture source hbs-slv.att or freedict-slv-eng");
    progress.note(
        "  skipped the second Serbian route: apertium-hbs-slv or dict-freedict-slv-eng not installed");
    return {};
  }
  const auto pairs = readAttLexicon(*att);
  DictdFile dictionary(index->parent_path() / "freedict-slv-eng");
  // Turns the Slovenian-English articles into a lookup by Slovenian word, the middle term of the
  // route. A Serbian lemma reaches English only if its Slovenian partner is a key here.
  RouteDictionary slovenian;
  for (size_t i = 0; i < dictionary.size(); ++i)
    addRouteArticle(slovenian, parseArticle(dictionary.article(i)));
  // Only lemmas whose Slovenian side has an article are made ekavian. The others could not be
  // joined to an English word, so converting them would be lost work.
  std::vector<LexicalUnit> lemmas;
  for (const auto &pair : pairs)
    if (slovenian.count(pair.right.lemma))
      lemmas.push_back(pair.left);
  // The pair's own analyser and generator, else those of hbs-eng.
  EkavianConverter converter = ekavianConverter(files, "hbs-slv.automorf.bin", "slv-hbs_SR.autogen.bin");
  if (!converter)
    converter = ekavianConverter(files);
  // The result need not cover the lemmas; secondRouteTranslations gets the full pairs beside it
  // and does the joining.
  const auto ekavian = ekavianLemmas(converter, lemmas, progress);
  auto route = secondRouteTranslations(pairs, ekavian, slovenian);
  std::ostringstream counts;
  counts << pairs.size() << " pairs, " << dictionary.size() << " articles, " << route.size() << " joined";
  progress.step("apertium-hbs-slv", counts.str());
  return route;
}

// The programs whose Serbian message catalogs the import reads, in this
// order; scripts/install-data.sh installs their packages.
constexpr std::array<const char *, 26> SoftwareCatalogs{
    "gtk20",
    "gtk20-properties",
    "glib20",
    "gdk-pixbuf",
    "at-spi2-core",
    "appstream",
    "gstreamer-1.0",
    "gst-plugins-base-1.0",
    "gsettings-desktop-schemas",
    "shared-mime-info",
    "xkeyboard-config",
    "avahi",
    "coreutils",
    "findutils",
    "diffutils",
    "grep",
    "sed",
    "tar",
    "gawk",
    "bash",
    "make",
    "wget",
    "psmisc",
    "binutils",
    "libc",
    "gnutls30",
};

// LibreOffice's catalogs, of its language packs (scripts/install-data.sh
// fetches them where they are not installed).
constexpr std::array<const char *, 33> OfficeCatalogs{
    "acc", "avmedia", "basctl", "chart", "cnr", "cui", "dba", "dkt", "editeng", "flt", "for",
    "fps", "frm",     "fwk",    "oox",   "pcr", "rpt", "sb",  "sc",  "sca",     "scc", "sd",
    "sfx", "sm",      "svl",    "svt",   "svx", "sw",  "uui", "vcl", "wiz",     "wpt", "xsc",
};

// What programs' message catalogs give: Serbian words with their English
// ones, and Serbian words with the French and the German ones of the same
// messages.
struct ProgramWords {
  // Filled by softwareWordPairs and later treated like the Slovenian route: added where a word is
  // new, then used as evidence for ranking.
  std::vector<RouteTranslation> english;
  std::vector<AlignedWords> french;
  std::vector<AlignedWords> german;
  // Both scripts' catalogs in one list, in the order they were read. The Croatian route uses it as
  // Serbian text and the message alignment as its corpus; when it is empty, both give nothing.
  std::vector<CatalogMessage> serbianMessages; // of the Serbian catalogs
  std::vector<CatalogMessage> frenchMessages;  // of the French ones
};

// Two kinds of absence are kept apart: a catalog that is not installed is passed over silently, as
// many programs have none in some language, while one that is there but cannot be parsed gets a
// note. The result is empty in both cases.
std::optional<std::vector<CatalogMessage>> catalogOf(const SourceFiles &files, const std::string &locale,
                                                     const char *domain, Progress &progress) {
  const auto file = files.find(locale + "/LC_MESSAGES/" + domain + ".mo");
  if (!file)
    return std::nullopt;
  try {
    return readMessageCatalog(fileText(*file));
  } catch (const std::exception &e) {
    progress.note("  skipped " + file->string() + ": " + e.what());
    return std::nullopt;
  }
}

// One program's Serbian catalogs beside its catalogs of another language,
// for alignedSoftwareWords.
struct CatalogPairs {
  // The two lists run in parallel: serbian[i] and other[i] belong to the same program.
  // alignedSoftwareWords receives them as a pair of lists, so they must keep equal lengths.
  std::vector<std::vector<CatalogMessage>> serbian;
  std::vector<std::vector<CatalogMessage>> other;

  void add(const std::vector<CatalogMessage> &serbianCatalog,
           const std::optional<std::vector<CatalogMessage>> &otherCatalog) {
    // Nothing is added when the other language has no catalog, not even the Serbian half, or the
    // later pairs would slip out of step. A program with both Serbian scripts is added twice, with
    // the same other catalog each time.
    if (otherCatalog) {
      serbian.push_back(serbianCatalog);
      other.push_back(*otherCatalog);
    }
  }
};

// The aligned words whose other word translates their English one in the
// dictionaries read so far (either way). LibreOffice's translators word a
// label freely (Area: Površ, Arrière-plan), and a pair is only as good as
// both their choices: of its pairs drawn at random, 58 of 80 were right,
// and about 9 in 10 of those the dictionaries confirm. (Of the other
// programs' pairs, 54 of 60 were right; there the check would drop more
// right ones than wrong.)
std::vector<AlignedWords> confirmedByEnglish(const std::vector<AlignedWords> &aligned, const Lexicon &lexicon,
                                             std::uint8_t language) {
  std::unordered_set<std::string> pairs; // English word, unit separator, the other word
  // Collects English and other-language word pairs from both directions under one key. German
  // Datei translated into file, and file translated into Datei, both become "file", separator,
  // "Datei". The control character keeps the two words apart, so that no two different pairs of
  // ordinary words share a key.
  for (const PendingTranslation &translation : lexicon.pending()) {
    const LexEntry &from = lexicon.entry(translation.from);
    if (from.language == English && translation.language == language)
      pairs.insert(from.word + '\x1f' + translation.word);
    else if (from.language == language && translation.language == English)
      pairs.insert(translation.word + '\x1f' + from.word);
  }
  std::vector<AlignedWords> confirmed;
  // Keeps the order of the input, which matters because linkAlignedWords gives ranks in that
  // order. Words are compared exactly, capitals included.
  std::copy_if(aligned.begin(), aligned.end(), std::back_inserter(confirmed),
               [&pairs](const AlignedWords &words) {
                 return pairs.count(words.english + '\x1f' + words.translation) > 0;
               });
  return confirmed;
}

// Whether a word is an English headword.
WordTest englishHeadwords(const Lexicon &lexicon) {
  // Holds a reference and not a copy, so the test must not outlive the lexicon, and it answers
  // from the lexicon as it is at the moment of the call.
  return [&lexicon](const std::string &word) { return !lexicon.entriesOf(English, word).empty(); };
}

// Serbian words from programs' message catalogs (Cyrillic and Latin), or
// none without the catalogs or the Serbian Hunspell dictionary.
ProgramWords readSoftwareWords(const SourceFiles &files, const ImportOptions &options, const Lexicon &lexicon,
                               Progress &progress) {
  // Kept apart by program and script, since the pairing works catalog by catalog; they are joined
  // into one list only at the end of the function.
  std::vector<std::vector<CatalogMessage>> catalogs;
  std::vector<CatalogMessage> frenchMessages;
  // Of the same programs: [0] the desktop's, [1] LibreOffice's.
  std::array<CatalogPairs, 2> withFrench, withGerman;
  // The flag doubles as an index into the pair arrays: false is 0, the desktop programs, and true
  // is 1, LibreOffice. The spans let two arrays of different lengths, 26 and 33 names, share one
  // loop.
  for (const bool office : {false, true})
    for (const char *domain : office ? std::span<const char *const>(OfficeCatalogs)
                                     : std::span<const char *const>(SoftwareCatalogs)) {
      const auto frenchCatalog = catalogOf(files, "fr", domain, progress);
      const auto germanCatalog = catalogOf(files, "de", domain, progress);
      // French messages are gathered even for programs without a Serbian catalog, because the
      // French alignment reads them on their own, against the English text only.
      if (frenchCatalog)
        frenchMessages.insert(frenchMessages.end(), frenchCatalog->begin(), frenchCatalog->end());
      // Each script has its own catalog and is handled as a separate one. The French and German
      // catalogs are read once outside this loop and serve both.
      for (const char *locale : {"sr", "sr@latin"})
        if (auto catalog = catalogOf(files, locale, domain, progress)) {
          // The pairs copy the Serbian catalog, so they must be filled before it is moved into
          // catalogs in the last line of this block; after that move its contents are gone.
          withFrench[office].add(*catalog, frenchCatalog);
          withGerman[office].add(*catalog, germanCatalog);
          catalogs.push_back(std::move(*catalog));
        }
    }
  const auto affix = files.find("sr_Latn_RS.aff");
  const auto dictionary = files.find("sr_Latn_RS.dic");
  // Catalogs alone are not enough, since Hunspell decides what counts as a Serbian word. The empty
  // result drops the French messages as well, so both later alignments and the Croatian route find
  // no text and are left out too.
  if (catalogs.empty() || !affix || !dictionary) {
    if (options.fixture)
      throw std::runtime_error("missing fixture source sr/LC_MESSAGES/*.mo or sr_Latn_RS.dic");
    progress.note("  skipped Serbian words of programs: no Serbian message catalogs or hunspell-sr");
    return {};
  }
  const WordTest isEnglishWord = englishHeadwords(lexicon);
  const WordTest isSerbianLemma = hunspellDictionaryForms(*affix, *dictionary);
  ProgramWords words;
  words.english = softwareWordPairs(catalogs, isEnglishWord, isSerbianLemma);
  // Aligns one language in two halves. Desktop pairs are taken as they come and LibreOffice's only
  // when a dictionary confirms them. The desktop pairs stand first, which gives them the better
  // ranks in linkAlignedWords when a Serbian word has pairs from both.
  const auto aligned = [&](const std::array<CatalogPairs, 2> &pairs, const LabelWordOf &wordOf,
                           std::uint8_t language) {
    auto all = alignedSoftwareWords(pairs[0].serbian, pairs[0].other, isEnglishWord, isSerbianLemma, wordOf);
    const auto office = confirmedByEnglish(
        alignedSoftwareWords(pairs[1].serbian, pairs[1].other, isEnglishWord, isSerbianLemma, wordOf),
        lexicon, language);
    all.insert(all.end(), office.begin(), office.end());
    return all;
  };
  const auto frenchAffix = files.find("fr.aff");
  const auto frenchDictionary = files.find("fr.dic");
  // Both Hunspell files are needed, as they decide which labels are words of the language. Without
  // them the list stays empty and the other results are not affected; German is handled in the
  // same way below.
  if (frenchAffix && frenchDictionary)
    words.french = aligned(
        withFrench, frenchLabelWords(hunspellDictionaryForms(*frenchAffix, *frenchDictionary)), French);
  const auto germanAffix = files.find("de_DE.aff");
  const auto germanDictionary = files.find("de_DE.dic");
  if (germanAffix && germanDictionary) {
    // Looks only at the first entry of the word: one whose first entry is a verb is no noun here,
    // even if a later entry is. The id 0 means that the word has no entry, so it must be tested
    // before entry() is called.
    const WordTest isEnglishNoun = [&lexicon](const std::string &word) {
      const std::uint32_t first = lexicon.firstEntryOf(English, word);
      return first && lexicon.entry(first).type == 'n';
    };
    words.german = aligned(
        withGerman, germanLabelWords(hunspellDictionaryForms(*germanAffix, *germanDictionary), isEnglishNoun),
        German);
  }
  // Done after the steps that need the catalogs one by one. Where a program has both scripts, its
  // messages come in twice, once in Cyrillic and once in Latin.
  for (const auto &catalog : catalogs)
    words.serbianMessages.insert(words.serbianMessages.end(), catalog.begin(), catalog.end());
  words.frenchMessages = std::move(frenchMessages);
  std::ostringstream counts;
  counts << catalogs.size() << " catalogs, " << words.english.size() << " pairs, " << words.french.size()
         << " with French, " << words.german.size() << " with German";
  progress.step("software-translations", counts.str());
  return words;
}

// The Serbian or French words aligned with English ones in the language's
// catalogs' messages, or none without its Hunspell dictionary.
std::optional<MessageAlignment> readMessageAlignment(const SourceFiles &files, const Lexicon &lexicon,
                                                     const std::vector<CatalogMessage> &messages,
                                                     std::uint8_t language, Progress &progress) {
  // Every language other than Serbian gets the French dictionary here, so the function is to be
  // called with Serbian or French only, as runImport does.
  const std::string hunspell = language == Serbian ? "sr_Latn_RS" : "fr";
  const auto affix = files.find(hunspell + ".aff");
  const auto dictionary = files.find(hunspell + ".dic");
  if (!affix || !dictionary || messages.empty())
    return std::nullopt; // readSoftwareWords has said so
  // Function words are no words of a message's subject (and have entries).
  std::array<std::unordered_set<std::string>, 4> closed;
  // Sorts the closed-class table into one set per language. The column number is also the language
  // number, which is why the lemmatisers below can index the sets with language and English.
  for (const ClosedClassWord &row : closedClassWords())
    for (size_t l = 0; l < 4; ++l)
      closed[l].emplace(row.words[l]);
  const HunspellStems stemsOf = hunspellStems(*affix, *dictionary);
  const HunspellLemmaTest isLemma = hunspellDictionaryForms(*affix, *dictionary);
  // This lemmatiser and the English one hold references to locals of this function, among them the
  // closed sets and the stemmer. They can therefore be called only until the function returns.
  const Lemmatiser translatedLemmas = [&](const std::string &word) {
    // A stem that lost a prefix is another word (neispravan: ispravni).
    std::vector<std::string> lemmas;
    // A stem is kept if it has at least 3 bytes, begins with the same 2 bytes as the word, is no
    // function word and is a dictionary form itself. For neispravan, a stem ispravan fails as "is"
    // differs from "ne". Bytes are compared, not letters, so for a word in č, which takes two
    // bytes, only that first letter has to agree.
    for (const std::string &stem : stemsOf(word))
      if (stem.size() >= 3 && stem.compare(0, 2, word, 0, 2) == 0 && !closed[language].count(stem) &&
          isLemma(stem) && std::find(lemmas.begin(), lemmas.end(), stem) == lemmas.end())
        lemmas.push_back(stem);
    return lemmas;
  };
  const Lemmatiser englishLemmas = [&](const std::string &word) -> std::vector<std::string> {
    // Very short words and function words give no lemma, so they take no part in the alignment.
    if (word.size() < 3 || closed[English].count(word))
      return {};
    // Cuts an ending and adds another, but only if at least 3 bytes are left before the addition:
    // entries becomes entr and then entry, while used gives nothing for a cut of 2 and use for a
    // cut of 1. An empty string marks a candidate that does not apply.
    auto stem = [&](size_t drop, const char *add) {
      return word.size() > drop + 2 ? word.substr(0, word.size() - drop) + add : std::string();
    };
    // The word, else the headword of its plural, past or -ing form.
    for (const std::string &candidate : {word, word.ends_with("ies") ? stem(3, "y") : std::string(),
                                         word.ends_with('s') ? stem(1, "") : std::string(),
                                         word.ends_with("es") ? stem(2, "") : std::string(),
                                         word.ends_with("ed") ? stem(2, "") : std::string(),
                                         word.ends_with("ed") ? stem(1, "") : std::string(),
                                         word.ends_with("ing") ? stem(3, "") : std::string(),
                                         word.ends_with("ing") ? stem(3, "e") : std::string()})
      if (!candidate.empty() && !closed[English].count(candidate) &&
          !lexicon.entriesOf(English, candidate).empty())
        return {candidate};
    return {};
  };
  // Built from the messages of one language against their English text. The second count in the
  // progress line tells how many messages were kept as aligned ones.
  MessageAlignment alignment(messages, translatedLemmas, englishLemmas);
  std::ostringstream counts;
  counts << messages.size() << " messages, " << alignment.messages().size() << " aligned";
  progress.step(language == Serbian ? "aligned sr messages" : "aligned fr messages", counts.str());
  return alignment;
}

// Turns an alignment that was not made into an empty list, so the steps that add words run in
// either case and simply add none.
std::vector<AlignedPair> bestPairsOf(const std::optional<MessageAlignment> &alignment) {
  return alignment ? alignment->bestPairs() : std::vector<AlignedPair>();
}

// A word that no source has, as an entry translated into one English word
// (one way: the English word's list stays as the sources give it).
struct NewWord {
  std::uint8_t language;
  std::string word;
  char type;
  std::uint16_t source;
  // Stays at -1 when the caller names no domain; only addAlignedWords passes one, that of
  // computing labels.
  std::int8_t domain = -1;
};

// Does not check whether the word is there already: the callers pick words without an entry first.
// A caller that left out that test would add a second entry for a known word.
void addWordInEnglish(Lexicon &lexicon, const NewWord &word, const std::string &english) {
  LexEntry entry;
  entry.word = word.word;
  entry.type = word.type;
  entry.language = word.language;
  entry.source = word.source;
  entry.domain = word.domain;
  // The entry has to exist before its translation, which refers to it by the id returned here.
  const std::uint32_t id = lexicon.addEntry(std::move(entry));
  // The English word gets the same type as the new entry and rank 0, the first place, since the
  // entry has this one translation. No translation is added in the other direction.
  lexicon.addTranslation({id, english, {}, {}, word.source, English, word.type, 0});
}

// The aligned Serbian words as a route's translations (an infinitive is a verb).
std::vector<RouteTranslation> serbianRouteOf(const std::vector<AlignedPair> &pairs) {
  std::vector<RouteTranslation> route;
  for (const AlignedPair &pair : pairs) {
    // The type '*' leaves the word class open. It is given here to what does not look like an
    // infinitive, and to the English word in every case, as a message does not tell the class.
    route.push_back({pair.word, isSerbianInfinitive(pair.word) ? 'v' : '*', pair.english, '*'});
  }
  return route;
}

// An entry for each aligned word of the language that has none, translated
// into its English word (gestionnaire: manager; interpréteur: interpreter),
// of computing. Returns the number of words added.
size_t addAlignedWords(Lexicon &lexicon, const std::vector<AlignedPair> &pairs, std::uint8_t language,
                       std::uint16_t source) {
  size_t added = 0;
  for (const AlignedPair &pair : pairs)
    if (lexicon.entriesOf(language, pair.word).empty()) {
      // The type is left open and the domain is the one classifyLabel gives for "comp.", the same
      // label that runImport uses for the Serbian words of programs.
      addWordInEnglish(lexicon,
                       {language, pair.word, '*', source, std::int8_t(classifyLabel("comp.").domain)},
                       pair.english);
      ++added;
    }
  return added;
}

// An entry for each Serbian adjective negated with ne- that hunspell-sr
// knows and no source has, translated into the English negation (see
// negatedAdjectives). Returns the number of words added.
size_t addNegatedAdjectives(const SourceFiles &files, Lexicon &lexicon) {
  const auto affix = files.find("sr_Latn_RS.aff");
  const auto dictionary = files.find("sr_Latn_RS.dic");
  if (!affix || !dictionary)
    return 0;
  std::vector<AdjectiveWords> adjectives;
  std::unordered_set<std::string> seen;
  // Takes one English word per adjective, the first of rank 0 in the pending list. The insert into
  // seen stands last in the condition, so a word is marked as seen only when it has passed the
  // other tests; marked earlier, it would be lost if its rank 0 translation came later.
  for (const PendingTranslation &t : lexicon.pending()) {
    const LexEntry &from = lexicon.entry(t.from);
    if (from.language == Serbian && from.type == 'a' && t.language == English && t.rank == 0 &&
        seen.insert(from.word).second)
      adjectives.push_back({from.word, t.word});
  }
  const HunspellStems stemsOf = hunspellStems(*affix, *dictionary);
  // New means without an entry but known to Hunspell, in whatever form: it is enough that the
  // stemmer gives some stem. This keeps invented negations out of the dictionary.
  const WordTest isNewSerbianWord = [&](const std::string &word) {
    return lexicon.entriesOf(Serbian, word).empty() && !stemsOf(word).empty();
  };
  const WordTest isEnglishWord = englishHeadwords(lexicon);
  // The full list is made before the first word is added, so isNewSerbianWord answers from a
  // lexicon that does not change under it.
  const auto negated = negatedAdjectives(adjectives, isNewSerbianWord, isEnglishWord);
  for (const AdjectiveWords &words : negated)
    addWordInEnglish(lexicon, {Serbian, words.serbian, 'a', NegatedAdjectives}, words.english);
  return negated.size();
}

// The words of a Hunspell .dic with no entry in the language whose line
// (the word, its flags and fields such as po:adv) fits, each once.
std::vector<std::string>
newDictionaryWords(const std::filesystem::path &dictionary, const Lexicon &lexicon, std::uint8_t language,
                   const std::function<bool(const std::string &word, const std::string &line)> &fits) {
  // Keeps the order of the file. The caller gives the test for the kind of word; the tests for new
  // and for not repeated are the same for the four callers.
  std::vector<std::string> words;
  std::unordered_set<std::string> seen;
  std::ifstream in(dictionary);
  for (std::string line; std::getline(in, line);) {
    // Cuts the line at its first slash, space or tab: "rapidement/F po:adv" gives rapidement. A
    // line with none of these is the word as a whole. The count that opens a .dic file and empty
    // lines pass through here too, so it is up to fits to refuse them.
    std::string word = line.substr(0, line.find_first_of("/ \t"));
    // The insert into seen comes last, so only words that are kept are remembered, and before the
    // move, which leaves word without its text.
    if (fits(word, line) && lexicon.entriesOf(language, word).empty() && seen.insert(word).second)
      words.push_back(std::move(word));
  }
  return words;
}

// An entry for each French adverb in -ment of hunspell-fr that no source
// has, translated into the English adverb of its adjective (see
// frenchAdverbs). Returns the number of words added.
size_t addFrenchAdverbs(const SourceFiles &files, Lexicon &lexicon) {
  const auto dictionary = files.find("fr.dic");
  if (!dictionary)
    return 0;
  // The ending alone would let in nouns such as monument, so the line must also carry the adverb
  // mark po:adv.
  const auto adverbs =
      newDictionaryWords(*dictionary, lexicon, French, [](const std::string &word, const std::string &line) {
        return word.ends_with("ment") && line.find("po:adv") != std::string::npos;
      });
  // An adjective's English words in rank order, then the English
  // adjectives that translate into it.
  std::unordered_map<std::string, std::vector<std::pair<std::uint8_t, std::string>>> englishOf;
  // Gathers English words for each French adjective from both directions. Words from the French
  // side keep their rank; those from the English side get 100 more, so rank 2 becomes 102 and
  // sorts behind direct ranks below 100. The sum is stored in one byte, so a rank above 155 would
  // wrap round.
  for (const PendingTranslation &t : lexicon.pending()) {
    const LexEntry &from = lexicon.entry(t.from);
    if (from.language == French && from.type == 'a' && t.language == English)
      englishOf[from.word].emplace_back(t.rank, t.word);
    else if (from.language == English && from.type == 'a' && t.language == French)
      englishOf[t.word].emplace_back(std::uint8_t(100 + t.rank), from.word);
  }
  const auto found = frenchAdverbs(
      adverbs,
      [&](const std::string &adjective) {
        std::vector<std::string> words;
        if (auto it = englishOf.find(adjective); it != englishOf.end()) {
          // Sorted when an adjective is asked for, in place, so asking again changes nothing. The
          // sort is stable: among equal ranks the order of the pending list stays.
          std::stable_sort(it->second.begin(), it->second.end(),
                           [](const auto &a, const auto &b) { return a.first < b.first; });
          // A word found in both directions is kept once, at its better rank, because the list is
          // already sorted when duplicates are dropped.
          for (const auto &[rank, word] : it->second)
            if (std::find(words.begin(), words.end(), word) == words.end())
              words.push_back(word);
        }
        return words;
      },
      englishHeadwords(lexicon));
  for (const AdverbWords &words : found)
    addWordInEnglish(lexicon, {French, words.french, 'd', FrenchAdverbs}, words.english);
  return found.size();
}

// Each Serbian verb's first English word, "" for a verb without one.
std::function<std::string(const std::string &)> firstEnglishOfSerbianVerbs(const Lexicon &lexicon) {
  std::unordered_map<std::string, std::string> englishOf;
  // Several entries of one verb may each have a translation of rank 0. try_emplace keeps the first
  // one met, so the earlier source in the import decides.
  for (const PendingTranslation &t : lexicon.pending()) {
    const LexEntry &from = lexicon.entry(t.from);
    if (from.language == Serbian && from.type == 'v' && t.language == English && t.rank == 0)
      englishOf.try_emplace(from.word, t.word);
  }
  // The function returned owns the map, so it needs the lexicon no longer and can be used while
  // entries are added. It is also a snapshot: verbs added later are found only by calling
  // firstEnglishOfSerbianVerbs again.
  return [englishOf = std::move(englishOf)](const std::string &verb) {
    const auto it = englishOf.find(verb);
    return it == englishOf.end() ? std::string() : it->second;
  };
}

// An entry for each Serbian present participle of hunspell-sr that no source
// has, translated into the English -ing form of its verb's English word (see
// serbianParticiples). Returns the number of words added.
size_t addSerbianParticiples(const SourceFiles &files, Lexicon &lexicon) {
  const auto dictionary = files.find("sr_Latn_RS.dic");
  if (!dictionary)
    return 0;
  // A word is a candidate when verbsOfParticiple can name at least one verb for it. Whether such a
  // verb has an English word is decided afterwards, in serbianParticiples.
  const auto participles =
      newDictionaryWords(*dictionary, lexicon, Serbian, [](const std::string &word, const std::string &) {
        return !verbsOfParticiple(word).empty();
      });
  const auto englishOf = firstEnglishOfSerbianVerbs(lexicon);
  // Gets the verbs' English words and the test for English headwords. The words found are entered
  // as adjectives, as their use in a sentence suggests.
  const auto found = serbianParticiples(participles, englishOf, englishHeadwords(lexicon));
  for (const ParticipleWords &words : found)
    addWordInEnglish(lexicon, {Serbian, words.serbian, 'a', SerbianParticiples}, words.english);
  return found.size();
}

// An entry for each Serbian word of the international vocabulary of
// hunspell-sr that no source has, translated into the English word of its
// stem (see serbianCognates). Returns the number of words added.
size_t addSerbianCognates(const SourceFiles &files, Lexicon &lexicon) {
  const auto dictionary = files.find("sr_Latn_RS.dic");
  if (!dictionary)
    return 0;
  const auto words =
      newDictionaryWords(*dictionary, lexicon, Serbian, [](const std::string &word, const std::string &) {
        // englishSpellingsOf wants a variable to put the word type in. Its value is not used here,
        // as the filter asks only whether there is a spelling; serbianCognates gives the type that
        // is entered.
        char type = 0;
        return !englishSpellingsOf(word, type).empty();
      });
  // An English word counts only if one of its entries has a fitting class. A verb needs type 'v',
  // an adjective 'a' or the open type '*', and whatever else is asked for needs a noun. A Serbian
  // verb is thus not matched to an English word known only as a noun.
  const auto found = serbianCognates(words, [&](const std::string &english, char type) {
    for (std::uint32_t id : lexicon.entriesOf(English, english)) {
      const char code = lexicon.entry(id).type;
      if (type == 'v' ? code == 'v' : type == 'a' ? code == 'a' || code == '*' : wordClassOf(code) == 'N')
        return true;
    }
    return false;
  });
  for (const CognateWords &cognate : found)
    addWordInEnglish(lexicon, {Serbian, cognate.serbian, cognate.type, SerbianCognates}, cognate.english);
  return found.size();
}

// An entry for each Serbian imperfective verb of hunspell-sr that no source
// has, translated as its perfective (see serbianImperfectives). Returns the
// number of words added.
size_t addSerbianImperfectives(const SourceFiles &files, Lexicon &lexicon) {
  const auto dictionary = files.find("sr_Latn_RS.dic");
  if (!dictionary)
    return 0;
  // The ending alone makes a verb a candidate here, so the list also holds verbs without a known
  // perfective; the English words handed to serbianImperfectives below are what it has to work
  // with.
  const auto verbs =
      newDictionaryWords(*dictionary, lexicon, Serbian, [](const std::string &word, const std::string &) {
        return word.ends_with("ivati") || word.ends_with("avati");
      });
  const auto englishOf = firstEnglishOfSerbianVerbs(lexicon);
  const auto found = serbianImperfectives(verbs, englishOf);
  for (const VerbWords &words : found)
    addWordInEnglish(lexicon, {Serbian, words.serbian, 'v', SerbianImperfectives}, words.english);
  return found.size();
}

// The route through Croatian (freedict-hrv-eng and freedict-eng-hrv), or
// none without them, hunspell-sr or Serbian text to tell Serbian words by.
std::vector<RouteTranslation> readCroatianRoute(const SourceFiles &files, const ImportOptions &options,
                                                const Lexicon &lexicon,
                                                const std::vector<CatalogMessage> &messages,
                                                Progress &progress) {
  const auto index = files.find("freedict-hrv-eng.index");
  const auto backIndex = files.find("freedict-eng-hrv.index");
  const auto affix = files.find("sr_Latn_RS.aff");
  const auto dictionary = files.find("sr_Latn_RS.dic");
  // Four files and some Serbian text are needed together. The text is the only sign here of which
  // words are in use in Serbian, so without messages the route is left out even when both
  // dictionaries are installed.
  if (!index || !backIndex || !affix || !dictionary || messages.empty()) {
    if (options.fixture)
      throw std::runtime_error("missing fixture source freedict-hrv-eng or freedict-eng-hrv");
    progress.note("  skipped the route through Croatian: dict-freedict-hrv-eng or dict-freedict-eng-hrv "
                  "not installed");
    return {};
  }
  // Opens a dictionary from the path of its index: stem() turns "freedict-hrv-eng.index" into
  // "freedict-hrv-eng", the base name that DictdFile takes. It is used for both directions.
  auto readWords = [](const std::filesystem::path &indexFile) {
    DictdFile file(indexFile.parent_path() / indexFile.stem());
    RouteDictionary words;
    for (size_t i = 0; i < file.size(); ++i)
      addRouteArticle(words, parseArticle(file.article(i)));
    return words;
  };
  const RouteDictionary croatian = readWords(*index);
  const RouteDictionary back = readWords(*backIndex);

  // A Serbian word is a dictionary form of hunspell-sr that Serbian text
  // writes, itself or in one of its forms.
  std::unordered_set<std::string> spellings;
  // A Croatian headword may have several Serbian spellings, and they go into one set, so a
  // spelling shared by two headwords is looked up once.
  for (const auto &entry : croatian)
    for (std::string &spelling : serbianSpellingsOf(entry.first))
      spellings.insert(std::move(spelling));
  const HunspellLemmaTest isCandidate = [&spellings](const std::string &word) {
    return spellings.count(word) > 0;
  };
  const HunspellLemmaTest isLemma = hunspellDictionaryForms(*affix, *dictionary);
  // Maps a written form to the candidate words it may belong to. A candidate that is a dictionary
  // form is entered under itself first, then its inflected forms follow from Hunspell: for
  // datoteka, both datoteka and datoteke lead to datoteka.
  std::unordered_map<std::string, std::vector<std::string>> lemmasOf; // of the forms of candidates
  for (const std::string &spelling : spellings)
    if (isLemma(spelling))
      lemmasOf[spelling].push_back(spelling);
  // The headword test given here is the set of spellings and not the lexicon, so only candidates
  // are expanded. By the default setting, a form that is a word of its own and a candidate too is
  // left out.
  for (WordForm &form : readHunspellForms(*affix, *dictionary, isCandidate))
    lemmasOf[form.form].push_back(std::move(form.lemma));
  std::unordered_set<std::string> written;
  // The lookup does two things: it gives the lemmas of a word in the text and notes them in
  // written. isSerbianWord reads that set, so evidence has to be made before the route is. A
  // candidate that no message uses stays out of written.
  const MessageEvidence evidence(messages, [&](const std::string &word) {
    const auto found = lemmasOf.find(word);
    if (found == lemmasOf.end())
      return std::vector<std::string>();
    written.insert(found->second.begin(), found->second.end());
    return found->second;
  });
  const WordTest isSerbianWord = [&](const std::string &word) { return written.count(word) > 0; };
  // The number of entries of an English word serves as its weight, so a word with three entries
  // weighs 3 and one without an entry weighs 0.
  const EnglishWeight weight = [&lexicon](const std::string &word) {
    return lexicon.entriesOf(English, word).size();
  };
  // Here the entries are searched to the end for a verb, unlike the noun test in
  // readSoftwareWords, which looks at the first entry only.
  const WordTest isEnglishVerb = [&lexicon](const std::string &word) {
    const auto &entries = lexicon.entriesOf(English, word);
    return std::any_of(entries.begin(), entries.end(),
                       [&](std::uint32_t id) { return lexicon.entry(id).type == 'v'; });
  };
  auto route = croatianRouteTranslations(croatian, back, isSerbianWord, weight, isEnglishVerb, evidence);
  std::ostringstream counts;
  counts << croatian.size() << " headwords, " << written.size() << " written in Serbian, " << route.size()
         << " translations";
  progress.step("freedict-hrv-eng", counts.str());
  return route;
}

// The names of languages and countries in all four languages, or none
// without the catalogs of iso-codes.
std::vector<NameRow> readIsoNames(const SourceFiles &files, const ImportOptions &options,
                                  Progress &progress) {
  std::vector<NameRow> rows;
  size_t lists = 0;
  // A list counts only when its Serbian, German and French catalogs are all there, since a row
  // needs a name in each language. If one is absent that list is passed over and the other can
  // still be used.
  for (const char *list : {"iso_639-2", "iso_3166-1"}) {
    const auto serbian = catalogOf(files, "sr", list, progress);
    const auto german = catalogOf(files, "de", list, progress);
    const auto french = catalogOf(files, "fr", list, progress);
    if (!serbian || !german || !french)
      continue;
    ++lists;
    const auto names = isoNameRows(*serbian, *german, *french);
    rows.insert(rows.end(), names.begin(), names.end());
  }
  // An error or a note comes only if neither list could be read; with one of the two, the function
  // returns its rows and says nothing of the other.
  if (!lists) {
    if (options.fixture)
      throw std::runtime_error("missing fixture source {sr,de,fr}/LC_MESSAGES/iso_639-2.mo");
    progress.note("  skipped names of languages and countries: iso-codes not installed");
  }
  return rows;
}

// English for the French words that no source translates into English
// (the French-German dictionary gives most French words), through Spanish,
// then for those still without through Catalan, as lexicon pairs: they
// translate back. None without the Apertium data or in the fixture.
void addFrenchThroughThirdLanguages(const SourceFiles &files, const ImportOptions &options, Lexicon &lexicon,
                                    Progress &progress) {
  if (options.fixture)
    return;
  // Works from the pending translations, so it has to run before they are matched. It holds entry
  // ids, not words, because one word may have an entry with English beside one without.
  std::unordered_set<std::uint32_t> withEnglish;
  for (const PendingTranslation &translation : lexicon.pending())
    if (translation.language == English)
      withEnglish.insert(translation.from);
  std::unordered_map<std::string, std::vector<std::uint32_t>> entriesOfWord;
  // Ids start at 1 and run up to and including the number of entries; 0 is the value for no entry.
  for (std::uint32_t id = 1; id <= lexicon.entries().size(); ++id) {
    const LexEntry &e = lexicon.entry(id);
    if (e.language == French && !e.stub && e.type != 'x' && !withEnglish.count(id))
      entriesOfWord[e.word].push_back(id);
  }
  // The words none of whose entries has English.
  std::set<std::string> words;
  // The list holds only entries still open, so a word qualifies when their number equals that of
  // its entries. With three entries, one of which has English, two are listed and the word is left
  // out. The set is sorted, which gives the analyser the words in the same order on each run.
  for (const auto &[word, ids] : entriesOfWord)
    if (ids.size() == lexicon.entriesOf(French, word).size())
      words.insert(word);
  // The order of the rows is the order of preference: words answered through Spanish are taken
  // from the set, and Catalan is asked only for the rest.
  static const std::array<std::array<const char *, 4>, 2> routes{{
      {"Spanish", "fr-es.automorf.bin", "fr-es.autobil.bin", "spa-eng.autobil.bin"},
      {"Catalan", "fra-cat.automorf.bin", "fra-cat.autobil.bin", "cat-eng.autobil.bin"},
  }};
  std::ostringstream counts;
  counts << words.size() << " words without English";
  for (const auto &[language, analyser, frenchThird, thirdEnglish] : routes) {
    const auto analyserFile = files.find(analyser);
    const auto frenchThirdFile = files.find(frenchThird);
    const auto thirdEnglishFile = files.find(thirdEnglish);
    if (!analyserFile || !frenchThirdFile || !thirdEnglishFile) {
      progress.note(std::string("  no French-English through ") + language +
                    ": Apertium's data not installed");
      continue;
    }
    std::vector<FrenchEnglish> pairs;
    // A failure in one route is noted and the loop goes on, so the other route still gets its
    // chance. The words are copied into a vector for the call, which is why they can be erased
    // from the set later.
    try {
      pairs = frenchEnglishThrough(std::vector<std::string>(words.begin(), words.end()), *analyserFile,
                                   *frenchThirdFile, *thirdEnglishFile);
    } catch (const std::exception &e) {
      progress.note(std::string("  no French-English through ") + language + ": " + e.what());
      continue;
    }
    // Counts the translations given to one entry, in the order of the pairs: the first gets rank
    // 0, the next 1. The count stops at 99 so that it cannot overflow its byte or climb further;
    // later ones share that rank.
    std::unordered_map<std::uint32_t, std::uint8_t> ranks;
    size_t linked = 0;
    // A pair goes to the open entries of its word that have the same word class, or whose class is
    // open. A noun pair thus does not end up at a verb. If no entry fits, the word stays in the
    // set and the next route may still answer it.
    for (const FrenchEnglish &pair : pairs)
      for (std::uint32_t id : entriesOfWord[pair.french])
        if (wordClassOf(lexicon.entry(id).type) == wordClassOf(pair.type) || lexicon.entry(id).type == '*') {
          std::uint8_t &rank = ranks[id];
          lexicon.addLexiconPair(
              {id, pair.english, {}, {}, FrenchEnglishRoutes, English, pair.englishType, rank});
          rank = std::uint8_t(std::min(rank + 1, 99));
          ++linked;
          // Erasing again for a second pair of the same word does nothing, so further translations
          // from this route are still linked.
          words.erase(pair.french);
        }
    counts << "; through " << language << " " << pairs.size() << " pairs, " << linked << " translations";
  }
  progress.step("french-english", counts.str());
}

// The Serbian word and the other language's word of one message translate
// each other both ways, where the Serbian word has an entry.
void linkAlignedWords(Lexicon &lexicon, const std::vector<AlignedWords> &aligned, std::uint8_t language,
                      std::uint16_t source) {
  // Ranks are counted per Serbian entry and per call, so French and German each start at 0. A
  // Serbian word paired with three French ones gives them 0, 1 and 2 in the order of the list.
  std::unordered_map<std::uint32_t, std::uint8_t> ranks;
  for (const AlignedWords &words : aligned) {
    // Both directions use the first entry of the word. No entry is made here: a Serbian word
    // without one is passed over, and the way back is added only when the other word has an entry
    // too.
    const std::uint32_t serbian = lexicon.firstEntryOf(Serbian, words.serbian);
    if (!serbian)
      continue;
    std::uint8_t &rank = ranks[serbian];
    lexicon.addTranslation({serbian, words.translation, {}, {}, source, language, '*', rank});
    // The cap at 99 keeps the rank within its byte for words with very many pairs. The way back is
    // given rank 0 and is not counted.
    rank = std::uint8_t(std::min(rank + 1, 99));
    if (const std::uint32_t other = lexicon.firstEntryOf(language, words.translation))
      lexicon.addTranslation({other, words.serbian, {}, {}, source, Serbian, '*', 0});
  }
}

void readCldr(const SourceFiles &files, const ImportOptions &options, Lexicon &lexicon,
              std::vector<StoredPicture> &pictures, Progress &progress) {
  // In the order of the language numbers, as the loop below uses the position as the language:
  // Serbian, English, German, French.
  static const std::array<const char *, 4> names{"sr_Latn.xml", "en.xml", "de.xml", "fr.xml"};
  CldrInput input;
  input.source = Cldr;
  input.pictureSource = NotoEmoji;
  for (size_t language = 0; language < 4; ++language) {
    const auto file = files.find(names[language]);
    // One absent language ends the step before anything is imported, since only emoji named in all
    // four languages are of use.
    if (!file) {
      if (options.fixture)
        throw std::runtime_error(std::string("missing fixture source ") + names[language]);
      progress.note("  skipped CLDR annotations: not installed");
      return;
    }
    input.names[language] = readCldrNames(*file);
  }
  // Lives in this function while input holds a plain pointer to it, so the import must finish
  // before the function ends. It stays empty in a fixture, which keeps the names and has no font.
  std::optional<EmojiFont> font;
  if (!options.fixture) {
    if (auto fontFile = files.find("NotoColorEmoji.ttf")) {
      try {
        font.emplace(*fontFile);
      } catch (const std::exception &e) {
        progress.note(std::string("  no emoji pictures: ") + e.what());
      }
    } else {
      progress.note("  no emoji pictures: NotoColorEmoji.ttf not installed");
    }
    // Clearing the names, instead of returning, lets the import run on empty input, so that the
    // progress line still reports the step. This applies outside the fixture only.
    if (!font)
      input.names = {}; // without pictures the emoji names are left out
  }
  input.font = font ? &*font : nullptr;
  const size_t before = pictures.size();
  const size_t concepts = importCldr(lexicon, input, pictures);
  std::ostringstream counts;
  counts << concepts << " emoji named in all four, " << pictures.size() - before << " pictures";
  progress.step("cldr-annotations", counts.str());
}

// The inflected forms of a language's analyser: the package's compiled one,
// or the fixture's expanded one.
struct AnalyserFiles {
  std::uint8_t language;
  const char *name;     // for progress and errors
  const char *compiled; // lt-print reads it
  const char *expanded; // "form:lemma<tags>" lines
};

std::vector<WordForm> analyserForms(const AnalyserFiles &analyser, const SourceFiles &files,
                                    const ImportOptions &options, Progress &progress) {
  // The expanded text is taken first even outside a fixture. The compiled analyser is tried only
  // in a real import, where a file that is absent or cannot be read costs these forms and a note,
  // not the import.
  if (auto expanded = files.find(analyser.expanded))
    return readExpandedAnalyserForms(fileText(*expanded));
  if (options.fixture)
    throw std::runtime_error(std::string("missing fixture source ") + analyser.expanded);
  if (auto compiled = files.find(analyser.compiled)) {
    try {
      return readAnalyserForms(printTransducer(*compiled));
    } catch (const std::exception &e) {
      progress.note(std::string("  no forms of ") + analyser.name + ": " + e.what());
      return {};
    }
  }
  progress.note(std::string("  no forms of ") + analyser.name + ": " + analyser.compiled + " not installed");
  return {};
}

// Serbian forms have ijekavian lemmas of both standards (ljudi: čovjek);
// the dictionary lists them as Serbian words (čovek).
void makeLemmasSerbian(std::vector<WordForm> &forms, const SourceFiles &files, Progress &progress) {
  std::vector<LexicalUnit> lemmas;
  std::unordered_set<std::string> asked;
  // Asks for each lemma once per part of speech, though it comes with many forms. The '<' between
  // the two keeps different pairs from running together into one key: ab with n and a with bn
  // would otherwise both be abn.
  for (const WordForm &form : forms)
    if (asked.insert(form.lemma + '<' + form.partOfSpeech).second)
      lemmas.push_back({form.lemma, {form.partOfSpeech}});
  const auto ekavian = ekavianLemmas(ekavianConverter(files), lemmas, progress);
  // Runs over the forms even when the map is empty, so serbianLemma has the last word on each
  // lemma.
  for (WordForm &form : forms)
    form.lemma = serbianLemma(form.lemma, ekavian);
}

// The German forms the Ding articles give away, once every lemma is known.
std::vector<WordForm> germanForms(const std::vector<Article> &articles, const Lexicon &lexicon) {
  // Matches the class of a form against the type of the entries. German noun entries may carry m,
  // f or n as their type, so a noun is accepted with one of the three; for other classes the type
  // must be 'v' for a verb and 'a' for the rest. One fitting entry is enough.
  const LemmaTest isLemma = [&lexicon](const std::string &word, WordClass wordClass) {
    for (std::uint32_t id : lexicon.entriesOf(German, word)) {
      const char type = lexicon.entry(id).type;
      if (wordClass == WordClass::Noun ? (type == 'm' || type == 'f' || type == 'n')
                                       : type == (wordClass == WordClass::Verb ? 'v' : 'a'))
        return true;
    }
    return false;
  };
  // The fixed table of irregular forms comes first and is not checked against the lexicon here;
  // the forms read from the articles are.
  std::vector<WordForm> forms = germanIrregularForms();
  for (const Article &article : articles)
    for (WordForm &form : germanFormsOf(article, isLemma))
      forms.push_back(std::move(form));
  return forms;
}

// The forms a language's Hunspell dictionary makes of the lexicon's words.
void addHunspellForms(std::uint8_t language, const SourceFiles &files, const Lexicon &lexicon,
                      std::vector<WordForm> &forms, Progress &progress) {
  // Indexed by language number, so the order must stay Serbian, English, German, French.
  static const std::array<const char *, 4> names{"sr_Latn_RS", "en_US", "de_DE", "fr"};
  const std::string name = names[language];
  const auto affix = files.find(name + ".aff");
  const auto dictionary = files.find(name + ".dic");
  if (!affix || !dictionary) {
    progress.note("  no Hunspell forms of " + name + ": not installed");
    return;
  }
  // Stubs too: the words only other languages' entries translate into
  // (processeur, script) are headwords like any other.
  std::unordered_set<std::string> stubWords;
  for (const LexEntry &e : lexicon.entries())
    if (e.stub && e.language == language)
      stubWords.insert(e.word);
  // Two lookups are needed: entriesOf for words with entries and the set for stubs, which are
  // gathered once beforehand, as going through the lexicon for each word would be slow.
  const HunspellLemmaTest isLemma = [&](const std::string &word) {
    return !lexicon.entriesOf(language, word).empty() || stubWords.count(word) > 0;
  };
  // The new forms are read completely before they are appended, so an exception from the reader
  // leaves the forms already collected as they were.
  try {
    // German declines its determiners and adjectives into words that are
    // words of their own as well (einen, Fällen), and are meant as forms
    // far more often; elsewhere such a word is mostly its own (thing, puis).
    auto more = readHunspellForms(*affix, *dictionary, isLemma, language != German,
                                  language == Serbian ? HunspellHeadwords(serbianIndefiniteAdjectives)
                                                      : HunspellHeadwords());
    forms.insert(forms.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  } catch (const std::exception &e) {
    progress.note("  no Hunspell forms of " + name + ": " + e.what());
  }
}

// Collects forms per language from up to four places: an analyser, a fixed table of irregular
// forms, object markers and Hunspell. German has no analyser here and takes its forms from the
// articles kept by runImport. It needs the finished lexicon, since the German and Hunspell steps
// ask which words are headwords.
std::array<std::vector<WordForm>, 4> readWordForms(const SourceFiles &files, const ImportOptions &options,
                                                   const std::vector<Article> &germanArticles,
                                                   const Lexicon &lexicon, Progress &progress) {
  static const std::array<AnalyserFiles, 3> analysers{{
      {Serbian, "apertium-hbs-eng (Serbo-Croatian)", "hbs-eng.automorf.bin", "hbs-forms.txt"},
      {English, "apertium-hbs-eng (English)", "eng-hbs.automorf.bin", "eng-forms.txt"},
      {French, "apertium-fr-es (French)", "fr-es.automorf.bin", "fra-forms.txt"},
  }};
  std::array<std::vector<WordForm>, 4> forms;
  // This assigns the list of a language instead of appending to it, so it must stay ahead of the
  // steps that add forms.
  for (const AnalyserFiles &analyser : analysers)
    forms[analyser.language] = analyserForms(analyser, files, options, progress);
  // Must come before the irregular forms are added, so that only the lemmas from the analyser are
  // converted and those of the fixed table stay as written.
  makeLemmasSerbian(forms[Serbian], files, progress);
  for (WordForm &form : serbianIrregularForms())
    forms[Serbian].push_back(std::move(form));
  for (WordForm &form : englishIrregularForms())
    forms[English].push_back(std::move(form));
  for (WordForm &form : frenchIrregularForms())
    forms[French].push_back(std::move(form));
  forms[German] = germanForms(germanArticles, lexicon);
  for (std::uint8_t language : {English, German})
    for (WordForm &form : objectMarkerForms(lexicon.entries(), language))
      forms[language].push_back(std::move(form));
  for (std::uint8_t language = 0; language < 4; ++language)
    addHunspellForms(language, files, lexicon, forms[language], progress);
  std::ostringstream counts;
  for (size_t language = 0; language < 4; ++language)
    counts << (language ? ", " : "") << LanguageCodes[language].data() << " " << forms[language].size();
  progress.step("word forms", counts.str());
  return forms;
}

// The two count structures are from different stages: entries, stubs and translations come from
// the lexicon, headwords and forms from what the database writer reports as written.
void printSummary(std::ostream &out, const LexiconCounts &counts, const WrittenCounts &written) {
  out << "\n"
      << std::left << std::setw(10) << "language" << std::right << std::setw(12) << "headwords"
      << std::setw(12) << "entries" << std::setw(12) << "stubs" << std::setw(12) << "forms"
      << "\n";
  for (size_t l = 0; l < 4; ++l)
    out << std::left << std::setw(10) << LanguageCodes[l].data() << std::right << std::setw(12)
        << written.headwords[l] << std::setw(12) << counts.entries[l] << std::setw(12) << counts.stubs[l]
        << std::setw(12) << written.forms[l] << "\n";
  out << "\n"
      << std::left << std::setw(10) << "direction" << std::right << std::setw(14) << "translations"
      << std::setw(12) << "direct" << std::setw(12) << "pivoted"
      << "\n";
  // Prints one line for each ordered pair of different languages, 12 in all. The first number is
  // the sum of the other two: 700 direct and 300 pivoted give 1000 translations.
  for (size_t a = 0; a < 4; ++a)
    for (size_t b = 0; b < 4; ++b) {
      if (a == b)
        continue;
      const std::string direction = std::string(LanguageCodes[a].data()) + "-" + LanguageCodes[b].data();
      out << std::left << std::setw(10) << direction << std::right << std::setw(14)
          << counts.direct[a][b] + counts.pivoted[a][b] << std::setw(12) << counts.direct[a][b]
          << std::setw(12) << counts.pivoted[a][b] << "\n";
    }
}

} // namespace

// Used by runImport only when the options name no account. Naming one there replaces this account
// and does not add to it.
Account guestAccount() { return {"guest@lumio.local", "06fcb407b8d7586c216857eaae12b504"}; }

namespace {

// Where scripts/install-data.sh puts LibreOffice's message catalogs where
// its language packs are not installed.
std::filesystem::path officeCatalogDir() {
  // Qt gives the folder for shared data of the current user, so the result depends on who runs the
  // import. The rest of the path must stay the same as the one the install script writes to.
  return std::filesystem::path(
             QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) /
         "brevant/lumio-service/libreoffice";
}

} // namespace

// Used when no folders are named in the options; named folders replace this list and do not extend
// it. The order is a preference: the catalogs of installed LibreOffice packages are found before
// those in the user's folder.
std::vector<std::filesystem::path> defaultSourceDirs() {
  return {"/usr/share/dictd",
          "/usr/share/apertium/apertium-hbs-eng",
          "/usr/share/apertium/apertium-hbs-slv",
          "/usr/share/apertium/apertium-fr-es",
          "/usr/share/apertium/apertium-eng-spa",
          "/usr/share/apertium/apertium-fra-cat",
          "/usr/share/apertium/apertium-eng-cat",
          "/usr/share/unicode/cldr/common/annotations",
          "/usr/share/fonts/truetype/noto",
          "/usr/share/hunspell",
          "/usr/share/locale",
          "/usr/lib/libreoffice/program/resource",
          officeCatalogDir()};
}

// Runs the import from start to end and throws if a step cannot go on. Until
// lexicon.resolveTranslations() the steps collect entries and pending translations; after it they
// work on matched links. A new source of words belongs before that call, and one that only fills
// gaps after the sources it must not override.
void runImport(const ImportOptions &options, std::ostream &out) {
  const SourceFiles files(options.sourceDirs.empty() ? defaultSourceDirs() : options.sourceDirs);
  Progress progress(out);
  Lexicon lexicon;
  std::vector<StoredPicture> pictures;

  // The core pairs first, then the rest.
  static const std::array<FreeDictSource, 8> dictionaries{{
      {"freedict-eng-deu", English, German, EngDeu},
      {"freedict-eng-fra", English, French, EngFra},
      {"freedict-deu-fra", German, French, DeuFra},
      {"freedict-eng-srp", English, Serbian, EngSrp},
      {"freedict-deu-eng", German, English, DeuEng},
      {"freedict-fra-eng", French, English, FraEng},
      {"freedict-fra-deu", French, German, FraDeu},
      {"freedict-srp-eng", Serbian, English, SrpEng},
  }};
  // Ding's inflected forms point to their lemmas; they are read once all
  // lemmas are known.
  std::vector<Article> germanFormArticles;
  // Called for the German-English articles only. It keeps articles that refer to another word and
  // whose headword is a single word or starts with "er/sie ", and copies just the headword and the
  // references, so the rest of the dictionary is not held in memory until the forms are made.
  const ArticleVisitor keepForms = [&germanFormArticles](const Article &article) {
    const std::string &word = article.headword.word;
    if (!article.crossReferences.empty() &&
        (word.find(' ') == std::string::npos || word.starts_with("er/sie "))) {
      Article kept;
      kept.headword = article.headword;
      kept.crossReferences = article.crossReferences;
      germanFormArticles.push_back(std::move(kept));
    }
  };
  // The first four rows of the table are read before Apertium and the emoji names, the other four
  // after them. The split is by position, so moving a row across it changes the order of entries,
  // and with it which entry of a word comes first.
  for (size_t i = 0; i < 4; ++i)
    readFreeDict(dictionaries[i], files, options, lexicon, progress);
  readApertium(files, options, lexicon, progress);
  readCldr(files, options, lexicon, pictures, progress);
  for (size_t i = 4; i < dictionaries.size(); ++i)
    readFreeDict(dictionaries[i], files, options, lexicon, progress,
                 dictionaries[i].source == DeuEng ? keepForms : ArticleVisitor());
  // Checked after the readers that can start a dictionary. The steps below mostly add to words
  // that are there, so without this test an import with no data would go on and write an almost
  // empty database.
  if (lexicon.entries().empty())
    throw std::runtime_error("no source found: install the data packages or name folders with --sources");
  // Kept to the end, as it is used three times: here to add words that are new, later as evidence
  // for the ranking, and last to give Serbian to English words without any.
  const auto route = readSecondRoute(files, options, progress);
  RouteCounts routeCounts;
  addSecondRouteWords(lexicon, route, HbsSlvEng, routeCounts);
  // Has to follow the dictionaries: it tests words against the English headwords read so far and
  // confirms LibreOffice's pairs by their pending translations.
  const auto software = readSoftwareWords(files, options, lexicon, progress);
  const auto &softwareRoute = software.english;
  RouteCounts softwareCounts;
  // Words of programs, whose English words are meant in the computing sense
  // (datoteka: a file, not the office's).
  addSecondRouteWords(lexicon, softwareRoute, SoftwareWords, softwareCounts,
                      std::int8_t(classifyLabel("comp.").domain));
  // Comes after the words of programs have been added, since it links only Serbian words that have
  // an entry.
  linkAlignedWords(lexicon, software.french, French, SoftwareWords);
  linkAlignedWords(lexicon, software.german, German, SoftwareWords);
  // Last, as they fill in only the words no other source has: first the
  // words aligned in messages, the surer, then those through Croatian.
  const auto croatianRoute = readCroatianRoute(files, options, lexicon, software.serbianMessages, progress);
  // Read after the Croatian route because agreeingWith, below, compares the two. The words are
  // then added the other way round, the aligned ones first, so where both have a word the aligned
  // translation is the one that finds it new.
  const auto serbianAlignment =
      readMessageAlignment(files, lexicon, software.serbianMessages, Serbian, progress);
  const auto alignedRoute = serbianRouteOf(agreeingWith(bestPairsOf(serbianAlignment), croatianRoute));
  RouteCounts alignedCounts;
  addSecondRouteWords(lexicon, alignedRoute, AlignedMessages, alignedCounts,
                      std::int8_t(classifyLabel("comp.").domain));
  RouteCounts croatianCounts;
  addSecondRouteWords(lexicon, croatianRoute, CroatianRoute, croatianCounts);
  // These steps each look for words still without an entry, so an earlier one takes a word from a
  // later one. Participles come last, as they ask anew for the verbs' English words and can then
  // use verbs that the imperfectives and cognates have just brought in.
  const size_t negated = addNegatedAdjectives(files, lexicon);
  const size_t imperfectives = addSerbianImperfectives(files, lexicon);
  const size_t cognates = addSerbianCognates(files, lexicon);
  const size_t participles = addSerbianParticiples(files, lexicon);
  const auto frenchAlignment =
      readMessageAlignment(files, lexicon, software.frenchMessages, French, progress);
  const size_t frenchAdded = addAlignedWords(lexicon, bestPairsOf(frenchAlignment), French, AlignedMessages);
  // Needs both alignments and is an empty list without one of them. It is worked out here but
  // linked only after the pivots, when it is known which words still have no translation.
  const auto triangulated = serbianAlignment && frenchAlignment
                                ? triangulatedWords(*serbianAlignment, *frenchAlignment)
                                : std::vector<AlignedWords>();
  addFrenchThroughThirdLanguages(files, options, lexicon, progress);
  // After that route, which gives many adjectives their English (implicite).
  const size_t adverbs = addFrenchAdverbs(files, lexicon);

  // Counted before matching, as the number of translations handed to it; the line that shows it is
  // printed afterwards.
  const size_t pending = lexicon.pendingCount();
  lexicon.adoptTypes(); // before matching, which weighs types
  lexicon.resolveTranslations();
  lexicon.adoptTypes(); // for the stubs
  {
    std::ostringstream counts;
    counts << pending << " translations, " << lexicon.entries().size() << " entries with stubs";
    progress.step("matching", counts.str());
  }
  {
    std::ostringstream counts;
    // The call that links the words stands inside the progress text, which prints its result.
    // Taking out the report would take out the links as well; the same holds for the names and the
    // second routes below.
    counts << linkClosedClasses(lexicon, closedClassWords(), ClosedClasses) << " translations";
    progress.step("closed classes", counts.str());
  }
  {
    // Linked as numerals are: a name is a word without a type of its own.
    const auto names = readIsoNames(files, options, progress);
    std::vector<ClosedClassWord> rows;
    // The names become rows of the same shape as the closed-class words, one column per language
    // in the order of the language numbers, so one function links both.
    for (const NameRow &name : names)
      rows.push_back({'#', {name[0], name[1], name[2], name[3]}});
    std::ostringstream counts;
    counts << names.size() << " names, " << linkClosedClasses(lexicon, rows, IsoNames) << " translations";
    progress.step("iso-codes", counts.str());
  }
  {
    // Uses the same count structures as when the words were added: words and added come from that
    // first call, confirmed and refused from this one. The confirmed translations of both routes
    // are joined so that the ranking weighs them in a single pass.
    auto confirmed = confirmedSecondRoute(lexicon, route, HbsSlvEng, routeCounts);
    const auto confirmedBySoftware =
        confirmedSecondRoute(lexicon, softwareRoute, SoftwareWords, softwareCounts);
    confirmed.insert(confirmed.end(), confirmedBySoftware.begin(), confirmedBySoftware.end());
    const size_t first = lexicon.rankByEvidence(Serbian, English, confirmed);
    std::ostringstream counts;
    // The pointer comparison only finds the first round, which needs no separator: the line reads
    // route counts, "; ", software counts.
    for (const RouteCounts *c : {&routeCounts, &softwareCounts})
      counts << (c == &routeCounts ? "" : "; ") << c->words << " words added (" << c->added
             << " translations), " << c->confirmed << " confirmed, " << c->refused << " refused";
    counts << "; aligned in messages " << alignedCounts.words << " words added, " << frenchAdded
           << " French; " << negated << " negated adjectives, " << adverbs << " French adverbs, "
           << imperfectives << " Serbian imperfectives, " << cognates << " Serbian cognates, " << participles
           << " Serbian participles; through Croatian " << croatianCounts.words << " words added ("
           << croatianCounts.added << " translations)";
    counts << "; " << first << " first";
    progress.step("evidence", counts.str());
  }
  {
    std::ostringstream counts;
    // The three calls run from left to right, as << guarantees, so English words that still lack
    // Serbian are served first by the Slovenian route, then by the programs' words, and last
    // through the Serbian words that were added.
    counts << linkSecondRouteGaps(lexicon, route, HbsSlvEng) << " and "
           << linkSecondRouteGaps(lexicon, softwareRoute, SoftwareWords)
           << " English words given Serbian by the second route and the programs' messages; "
           << linkEnglishToAddedWords(lexicon, {HbsSlvEng, SoftwareWords, CroatianRoute, AlignedMessages,
                                                NegatedAdjectives, SerbianImperfectives, SerbianCognates,
                                                SerbianParticiples})
           << " by the Serbian words added";
    progress.step("second routes", counts.str());
  }
  lexicon.finish();
  // Taken between finish() and addPivots, so that the difference afterwards is the number of
  // pivoted links alone.
  const size_t direct = lexicon.links().size();
  lexicon.addPivots(5);
  {
    // Worked out before the triangulated words are linked, or those would be counted as pivoted
    // too.
    const size_t pivoted = lexicon.links().size() - direct;
    // Last, as they fill only the gaps the pivots leave.
    const size_t filled = linkTriangulatedWords(lexicon, triangulated, French, TriangulatedMessages);
    std::ostringstream counts;
    counts << pivoted << " pivoted translations; " << filled << " from " << triangulated.size()
           << " Serbian and French words of the same messages";
    progress.step("pivots", counts.str());
  }
  lexicon.orderEntriesByEvidence();

  // Read once no more entries are added, because the forms are kept for words that are headwords
  // or stubs by now.
  const auto forms = readWordForms(files, options, germanFormArticles, lexicon, progress);
  // The kept articles have served their purpose; emptying the list frees their text before the
  // database is put together.
  germanFormArticles = {};

  // Holds pointers to the lexicon, the forms and the pictures, which are locals of this function
  // and must stay alive and unchanged until writeDatabase returns.
  DatabaseContent content;
  content.lexicon = &lexicon;
  content.forms = &forms;
  content.sources = sourceTable();
  content.pictures = &pictures;
  content.glyphSheet = drawGlyphSheet();
  content.accounts = options.accounts.empty() ? std::vector<Account>{guestAccount()} : options.accounts;
  const WrittenCounts written = writeDatabase(options.output, content);
  {
    std::ostringstream counts;
    counts << lexicon.entries().size() << " entries, " << lexicon.links().size() << " translations";
    progress.step("database", counts.str());
  }
  printSummary(out, lexicon.counts(), written);
  // The size is read from the finished file and divided as whole numbers, so 3.9 MB is shown as 3.
  // The time counts from the making of progress at the start of the function.
  out << "\n"
      << options.output.string() << ": " << std::filesystem::file_size(options.output) / (1024 * 1024)
      << " MB, built in " << std::fixed << std::setprecision(1) << progress.elapsed() << " s" << std::endl;
}

} // namespace lumio::server
