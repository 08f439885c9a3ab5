/*
 * Parses what lt-print and lt-proc write into lemmas with tags, and finds ekavian forms of
 * ijekavian lemmas. Lexicon text goes through readAttSections and forEachPath to parseLexicalUnit,
 * which also reads the answers of lt-proc. Queries go out one per line through runFilter and are
 * matched to the answers by position. The Apertium converter chains analyser and generator and
 * takes a form only if isEkavianOf accepts it; the table converter reads its pairs from a file.
 */
#include "apertium.h"

#include "atttransducer.h"
#include "textutil.h"

#include <QProcess>
#include <QStringList>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lumio::server {

namespace {

bool isSkippedUnit(const LexicalUnit &unit) {
  if (unit.lemma.empty())
    return true;
  for (const auto &tag : unit.tags)
    if (tag == "np" || tag == "num")
      return true;
  return false;
}

// Runs a program with text on its standard input; its standard output.
std::string runFilter(const QString &program, const QStringList &arguments, const std::string &input) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted(10000))
    throw std::runtime_error("cannot start " + program.toStdString());
  process.write(input.data(), qint64(input.size()));
  // Gives the program its end of input; a filter that reads to the end would otherwise wait until
  // the timeout below.
  process.closeWriteChannel();
  // Times are in milliseconds, so the program has two minutes to finish. The exit code means
  // something only after a normal exit, hence the test before it.
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    throw std::runtime_error(program.toStdString() + " failed");
  return process.readAllStandardOutput().toStdString();
}

// Rejects blanks and characters that have a meaning in lt-proc's stream, such as ^ and $ around a
// unit or / between readings. An empty lemma fails too.
bool isPlainToken(std::string_view lemma) {
  for (char c : lemma)
    if (c == ' ' || c == '^' || c == '$' || c == '/' || c == '<' || c == '>' || c == '{' || c == '}' ||
        c == '[' || c == ']' || c == '\\' || c == '@' || c == '*' || c == '#')
      return false;
  return !lemma.empty();
}

} // namespace

bool isEkavianOf(std::string_view ijekavian, std::string_view ekavian) {
  // The reflexes of the old vowel: "ije" and "je" become "e" (mlijeko,
  // mjesto) or "i" (izljev, utjecaj); "i" before o, j or l becomes "e" (dio,
  // grijač, bilješka); and a final "l" of the lemma "o" (bijel, cijel).
  if (ijekavian.empty() || ekavian.empty())
    return ijekavian == ekavian;
  // Equal letters are tried first, but a mismatch further on falls through to the reflexes: "ije"
  // against "i" pairs the two i, fails with "je" against nothing, and succeeds below, where "ije"
  // is taken as a whole.
  if (ijekavian.front() == ekavian.front() && isEkavianOf(ijekavian.substr(1), ekavian.substr(1)))
    return true;
  if (ijekavian == "l")
    return ekavian == "o";
  const char vowel = ekavian.front();
  if (vowel != 'e' && vowel != 'i')
    return false;
  const std::string_view rest = ekavian.substr(1);
  // mlijeko against mleko arrives here as "ijeko" and "eko": "ije" is taken for "e" and "ko" is
  // left on both sides. bijel against beo leaves "l" and "o", which the test for a final l
  // accepts.
  if ((startsWith(ijekavian, "ije") && isEkavianOf(ijekavian.substr(3), rest)) ||
      (startsWith(ijekavian, "je") && isEkavianOf(ijekavian.substr(2), rest)))
    return true;
  // Only the i is consumed; the o, j or l after it still has to match: dio against deo goes on
  // with "o" and "o".
  return vowel == 'e' && ijekavian.size() > 1 && ijekavian[0] == 'i' &&
         (ijekavian[1] == 'o' || ijekavian[1] == 'j' || ijekavian[1] == 'l') &&
         isEkavianOf(ijekavian.substr(1), rest);
}

LexicalUnit parseLexicalUnit(std::string_view text) {
  LexicalUnit unit;
  std::string lemma;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      // An unclosed tag ends the parse; the lemma and tags gathered so far are kept.
      if (close == std::string_view::npos)
        break;
      unit.tags.emplace_back(text.substr(i + 1, close - i - 1));
      i = close;
    } else if (text[i] != '#') {
      // Text after a tag still joins the lemma, so "take<vblex># off" gathers "take off" beside
      // the tag vblex.
      lemma += text[i];
    }
  }
  unit.lemma = squeezed(lemma);
  return unit;
}

std::vector<LexiconPair> readAttLexicon(std::string_view attText) {
  std::vector<LexiconPair> pairs;
  for (const AttTransducer &section : readAttSections(attText))
    forEachPath(section, SIZE_MAX, [&](const std::string &input, const std::string &output) {
      LexiconPair pair{parseLexicalUnit(input), parseLexicalUnit(output)};
      if (!isSkippedUnit(pair.left) && !isSkippedUnit(pair.right))
        pairs.push_back(std::move(pair));
    });
  return pairs;
}

std::string printTransducer(const std::filesystem::path &binary) {
  return runFilter(QStringLiteral("lt-print"), {QString::fromStdString(binary.string())}, {});
}

std::vector<LexicalUnit> readingsOfLine(std::string_view line) {
  line = trimmed(line);
  if (line.starts_with('^'))
    line.remove_prefix(1);
  if (line.ends_with('$'))
    line.remove_suffix(1);
  std::vector<LexicalUnit> readings;
  const auto parts = splitTopLevel(line, "/");
  for (size_t i = 1; i < parts.size(); ++i)
    if (!parts[i].empty() && parts[i].front() != '*' && parts[i].front() != '@' && parts[i].front() != '#')
      readings.push_back(parseLexicalUnit(parts[i]));
  return readings;
}

namespace {

// lt-proc answers each input line with a line; a result per line.
std::vector<std::vector<LexicalUnit>> readingsOfLines(const std::string &output, size_t expected) {
  std::vector<std::vector<LexicalUnit>> result;
  for (auto line : splitLines(output))
    result.push_back(readingsOfLine(line));
  // Callers index the result by query, so too few lines are an error, while lines beyond the
  // expected count are cut off.
  if (result.size() < expected)
    throw std::runtime_error("lt-proc answered fewer lines than it was asked");
  result.resize(expected);
  return result;
}

std::string unitText(const LexicalUnit &unit) {
  std::string text = unit.lemma;
  for (const auto &tag : unit.tags)
    text += "<" + tag + ">";
  return text;
}

} // namespace

std::vector<std::vector<LexicalUnit>> analyseWords(const std::filesystem::path &analyser,
                                                   const std::vector<std::string> &words) {
  std::string input;
  // A word that is not a plain token is sent as "-" to keep its line; leaving it out would shift
  // the answers of the words after it.
  for (const auto &word : words)
    input += (isPlainToken(word) ? word : std::string("-")) + "\n";
  return readingsOfLines(
      runFilter(QStringLiteral("lt-proc"), {QString::fromStdString(analyser.string())}, input), words.size());
}

std::vector<std::vector<LexicalUnit>> translateUnits(const std::filesystem::path &bilingual,
                                                     const std::vector<LexicalUnit> &units) {
  std::string input;
  for (const auto &unit : units)
    input += "^" + (isPlainToken(unit.lemma) ? unitText(unit) : std::string("-")) + "$\n";
  return readingsOfLines(runFilter(QStringLiteral("lt-proc"),
                                   {QStringLiteral("-b"), QString::fromStdString(bilingual.string())}, input),
                         units.size());
}

EkavianConverter apertiumEkavianConverter(const std::filesystem::path &analyser,
                                          const std::filesystem::path &serbianGenerator) {
  return [analyser, serbianGenerator](const std::vector<LexicalUnit> &units) {
    std::unordered_map<std::string, std::string> result;
    // Single words are asked about (lt-proc answers a line with a line).
    std::vector<const LexicalUnit *> asked;
    std::vector<std::string> words;
    for (const auto &unit : units) {
      if (!isPlainToken(unit.lemma) || unit.tags.empty())
        continue;
      // Kept in step with words, so that analyses[i] belongs to asked[i]. The pointers refer into
      // units and are used only during this call.
      asked.push_back(&unit);
      words.push_back(unit.lemma);
    }
    if (asked.empty())
      return result;
    std::vector<std::vector<LexicalUnit>> analyses;
    try {
      analyses = analyseWords(analyser, words);
    } catch (const std::runtime_error &) {
      return result; // lemmas stay as they are
    }
    // Every analysis of the lemma itself with its part of speech is
    // generated: the first may be another form of the word (biti, bijeni).
    std::vector<const LexicalUnit *> generated; // one per generator line
    std::string generatorInput;
    for (size_t i = 0; i < asked.size(); ++i)
      for (const LexicalUnit &reading : analyses[i])
        if (reading.lemma == asked[i]->lemma && !reading.tags.empty() &&
            reading.tags.front() == asked[i]->tags.front()) {
          generated.push_back(asked[i]);
          generatorInput += "^" + unitText(reading) + "$\n";
        }
    if (generated.empty())
      return result;
    const std::string forms =
        runFilter(QStringLiteral("lt-proc"),
                  {QStringLiteral("-g"), QString::fromStdString(serbianGenerator.string())}, generatorInput);
    const auto formLines = splitLines(forms);
    // Forms are assigned by position, so with fewer lines than were asked none can be matched to
    // its lemma with certainty.
    if (formLines.size() < generated.size())
      return result;
    // The map is keyed by lemma alone: the first form accepted for a lemma stands, and its further
    // readings are passed over.
    for (size_t i = 0; i < generated.size(); ++i) {
      // The generator may give both forms ("cvijet/cvet"): the first that
      // differs from the lemma only as the ekavian reflex changes a word.
      if (result.count(generated[i]->lemma))
        continue;
      for (auto form : splitTopLevel(trimmed(formLines[i]), "/")) {
        // isEkavianOf also accepts equal words, hence the separate test: for cvijet the form
        // "cvijet" is passed over and "cvet" is taken.
        if (form != generated[i]->lemma && isEkavianOf(generated[i]->lemma, form)) {
          result.emplace(generated[i]->lemma, std::string(form));
          break;
        }
      }
    }
    return result;
  };
}

EkavianConverter tableEkavianConverter(const std::filesystem::path &table) {
  // The units are ignored and the whole table is returned, whatever was asked. The file is read
  // anew on each call; one that cannot be opened gives an empty map.
  return [table](const std::vector<LexicalUnit> &) {
    std::unordered_map<std::string, std::string> result;
    std::ifstream in(table);
    std::string line;
    while (std::getline(in, line)) {
      const size_t tab = line.find('\t');
      if (tab != std::string::npos && !line.empty() && line[0] != '#')
        result.emplace(line.substr(0, tab), std::string(trimmed(std::string_view(line).substr(tab + 1))));
    }
    return result;
  };
}

} // namespace lumio::server
