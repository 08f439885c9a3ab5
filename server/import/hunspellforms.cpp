/*
 * Builds the inflected forms of a Hunspell dictionary's words by applying the affix rules itself,
 * then has the Hunspell library confirm each form. The affix file is parsed first, because it
 * decides how the flags in the word list are split. Rules are applied to UTF-32 text, so that
 * stripping and matching count characters, and the results go back to UTF-8. Apart from that, two
 * functions wrap a Hunspell instance as a callable, and one guesses Serbian adjective spellings.
 */
#include "hunspellforms.h"

#include "textutil.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace lumio::server {

namespace {

// Expects UTF-8 and takes the length of a character from its first byte: C4 8D becomes (0x04 << 6)
// | 0x0D = 0x10D. A character cut off at the end of the text gives the bits there are, without
// reading past it.
std::u32string decoded(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < length && i + k < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(code);
    i += length;
  }
  return out;
}

// The reverse of decoded: 0x10D is split into 0xC0 | 4 and 0x80 | 0x0D, which are C4 8D again.
std::string encoded(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() + 4);
  for (char32_t c : text) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Runs of separators count as one and no field is empty. The fields are views into the line, so
// its text must outlive them.
std::vector<std::string_view> fieldsOf(std::string_view line, std::string_view separators) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < line.size()) {
    const size_t start = line.find_first_not_of(separators, i);
    if (start == std::string_view::npos)
      break;
    // The last field has no separator after it; min turns that npos into the end of the line.
    const size_t end = std::min(line.find_first_of(separators, start), line.size());
    fields.push_back(line.substr(start, end - start));
    i = end;
  }
  return fields;
}

// How the dictionary writes its flags (the affix file's FLAG).
enum class FlagMode { Byte, Long, Number, Utf8 };

// Flags become strings in all four modes, so that those in the word list can be looked up among
// the affix file's. "AbCd" is four flags as Byte but Ab and Cd as Long, where an odd last
// character is ignored; "12,7" as Number is 12 and 7.
std::vector<std::string> flagsOf(std::string_view text, FlagMode mode) {
  std::vector<std::string> flags;
  switch (mode) {
  case FlagMode::Byte:
    for (char c : text)
      flags.emplace_back(1, c);
    break;
  case FlagMode::Long:
    for (size_t i = 0; i + 1 < text.size(); i += 2)
      flags.emplace_back(text.substr(i, 2));
    break;
  case FlagMode::Number:
    for (auto flag : fieldsOf(text, ","))
      flags.emplace_back(flag);
    break;
  case FlagMode::Utf8:
    for (char32_t c : decoded(text))
      flags.push_back(encoded(std::u32string(1, c)));
    break;
  }
  return flags;
}

// A suffix rule's condition on the end of a word: letters and [classes].
class Condition {
public:
  // Makes one element for each character the condition covers, so "[^aeiou]y" becomes two: a
  // negated class and the letter y.
  explicit Condition(std::string_view pattern) {
    const std::u32string text = decoded(pattern);
    for (size_t i = 0; i < text.size(); ++i) {
      Element element;
      if (text[i] == U'.') {
        element.any = true;
      } else if (text[i] == U'[') {
        size_t end = text.find(U']', i);
        // A class that is never closed takes the rest of the pattern.
        if (end == std::u32string::npos)
          end = text.size();
        size_t from = i + 1;
        if (from < end && text[from] == U'^') {
          element.negated = true;
          ++from;
        }
        element.letters = text.substr(from, end - from);
        i = end;
      } else {
        element.letters = text.substr(i, 1);
      }
      elements_.push_back(std::move(element));
    }
  }

  // Lines the elements up with the last characters of the word. For "[^aeiou]y", party passes, as
  // t is not listed, while play fails on its a.
  bool matchesEndOf(std::u32string_view word) const {
    if (word.size() < elements_.size())
      return false;
    const size_t start = word.size() - elements_.size();
    for (size_t k = 0; k < elements_.size(); ++k) {
      const Element &e = elements_[k];
      if (e.any)
        continue;
      const bool listed = e.letters.find(word[start + k]) != std::u32string::npos;
      // Fails for a listed letter in a negated class and for an unlisted one in a plain class.
      if (listed == e.negated)
        return false;
    }
    return true;
  }

private:
  struct Element {
    std::u32string letters;
    bool negated = false;
    bool any = false;
  };
  std::vector<Element> elements_;
};

// strip is cut from the end of the word before add is appended; the condition is tested on the
// word as it was before that.
struct SuffixRule {
  std::u32string strip;
  std::u32string add;
  Condition condition;
};

struct AffixRules {
  FlagMode mode = FlagMode::Byte;
  std::string onlyInCompound;
  std::unordered_map<std::string, std::vector<SuffixRule>> suffixes; // by flag
  // The prefixes that are added to any word, as ne- to Serbian adjectives
  // (PFX 19 0 ne .), by flag, for those that combine with suffixes.
  std::unordered_map<std::string, std::vector<std::string>> prefixes;
};

// A header and its rules start with the same name, so the counts of rules still to come tell them
// apart. The file is read in one pass: FLAG and CIRCUMFIX act only on the suffix rules below them.
AffixRules readAffixRules(const std::string &text) {
  AffixRules rules;
  std::string circumfix;
  std::string pendingFlag; // of a SFX header whose rules follow
  int pendingRules = 0;
  std::string prefixFlag; // of a PFX header that combines with suffixes
  int prefixRules = 0;
  for (auto line : splitLines(text)) {
    const auto fields = fieldsOf(line, " \t\r");
    if (fields.size() < 2)
      continue;
    const std::string_view name = fields[0];
    if (name == "FLAG") {
      rules.mode = fields[1] == "long"    ? FlagMode::Long
                   : fields[1] == "num"   ? FlagMode::Number
                   : fields[1] == "UTF-8" ? FlagMode::Utf8
                                          : FlagMode::Byte;
    } else if (name == "ONLYINCOMPOUND") {
      rules.onlyInCompound = std::string(fields[1]);
    } else if (name == "CIRCUMFIX") {
      circumfix = std::string(fields[1]);
    } else if (name == "PFX" && fields.size() >= 4 && prefixRules == 0) {
      // Without "Y" the flag stays empty. The rules that follow are then still counted down, but
      // match no flag and are not kept.
      prefixFlag = fields[2] == "Y" ? std::string(fields[1]) : std::string();
      prefixRules = std::atoi(std::string(fields[3]).c_str());
    } else if (name == "PFX" && fields.size() >= 4 && prefixRules > 0) {
      --prefixRules;
      const bool anyWord = fields.size() <= 4 || fields[4] == ".";
      // Keeps a prefix only if it strips nothing, adds something, carries no flags of its own and
      // has no condition. "PFX 19 0 ne ." meets all four and stores ne under 19.
      if (fields[1] == prefixFlag && fields[2] == "0" && fields[3] != "0" &&
          fields[3].find('/') == std::string_view::npos && anyWord)
        rules.prefixes[prefixFlag].emplace_back(fields[3]);
    } else if (name == "SFX" && fields.size() >= 4 && pendingRules == 0) {
      // "SFX A Y 2" makes the next two SFX lines of flag A rules; the SFX line after those is a
      // header again.
      pendingFlag = std::string(fields[1]);
      pendingRules = std::atoi(std::string(fields[3]).c_str());
    } else if (name == "SFX" && fields.size() >= 4 && fields[1] == pendingFlag) {
      // Counted before the rule can be dropped below, or the next header would be taken for a
      // rule.
      --pendingRules;
      // "0" stands for nothing, here and in the added part.
      const std::string_view strip = fields[2] == "0" ? std::string_view() : fields[2];
      std::string_view add = fields[3];
      std::string_view continuation;
      // What follows the slash are flags, not letters: "en/Xy" adds only en. They serve just for
      // the circumfix test; no second suffix is built from them.
      if (const size_t slash = add.find('/'); slash != std::string_view::npos) {
        continuation = add.substr(slash + 1);
        add = add.substr(0, slash);
      }
      if (add == "0")
        add = {};
      // A suffix that needs a prefix around the word (ge...t) is not a form alone.
      const auto continued = flagsOf(continuation, rules.mode);
      if (!circumfix.empty() && std::find(continued.begin(), continued.end(), circumfix) != continued.end())
        continue;
      // A rule without a condition gets ".", which any word of at least one character meets.
      rules.suffixes[pendingFlag].push_back(
          {decoded(strip), decoded(add), Condition(fields.size() > 4 ? fields[4] : ".")});
    }
  }
  return rules;
}

std::string fileText(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// For each flagged word, makes its suffixed forms once, finds the headwords they belong under,
// alone and with each prefix, and passes the combinations to add, which decides what is kept.
// Forms come out in the order of the dictionary file.
std::vector<WordForm> readHunspellForms(const std::filesystem::path &affix,
                                        const std::filesystem::path &dictionary,
                                        const HunspellLemmaTest &isLemma, bool leaveOutOwnWords,
                                        const HunspellHeadwords &headwordsOf) {
  const AffixRules rules = readAffixRules(fileText(affix));
  Hunspell hunspell(affix.c_str(), dictionary.c_str());
  std::vector<WordForm> forms;
  // Keyed by form and lemma together, so one form may stand under several lemmas but only once
  // under each.
  std::unordered_set<std::string> seen;
  const std::string words = fileText(dictionary);
  bool first = true;
  // A form is the lemma's where Hunspell's stemming gives the lemma back, or
  // takes the form for the lemma's prefix and its stem: it gives
  // nepoznato the stem poznat, not nepoznat.
  std::unordered_set<std::string> prefixes;
  // Gathers the prefixes of all flags, since a stem Hunspell returns does not tell which flag was
  // used.
  for (const auto &[flag, added] : rules.prefixes)
    prefixes.insert(added.begin(), added.end());
  auto confirmed = [&](const std::vector<std::string> &stems, const std::string &lemma) {
    if (std::find(stems.begin(), stems.end(), lemma) != stems.end())
      return true;
    // For the lemma nepoznat and the stem poznat, cutting ne off the lemma gives the stem, so the
    // form counts as confirmed.
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string &prefix) {
      return lemma.size() > prefix.size() && lemma.starts_with(prefix) &&
             std::find(stems.begin(), stems.end(), lemma.substr(prefix.size())) != stems.end();
    });
  };
  // A form of the dictionary's word, found under the headword.
  auto add = [&](std::string form, const std::string &word, const std::string &lemma) {
    // The pair is recorded before Hunspell is asked, so a refused one is not stemmed again.
    if (form == lemma || !seen.insert(form + '\t' + lemma).second)
      return;
    const auto stems = hunspell.stem(form);
    if (!confirmed(stems, word))
      return;
    // Drops a form only if it is both a stem of itself and a headword, as such a word has an entry
    // of its own.
    if (leaveOutOwnWords && std::find(stems.begin(), stems.end(), form) != stems.end() && isLemma(form))
      return;
    forms.push_back({std::move(form), lemma, ""});
  };
  for (auto line : splitLines(words)) {
    if (first) { // the word count
      first = false;
      continue;
    }
    if (line.empty() || line.front() == '\t' || line.front() == '#')
      continue;
    const size_t end = line.find_first_of(" \t");
    const std::string_view entry = line.substr(0, end);
    const size_t slash = entry.find('/');
    // A word without flags has no rules to apply, and a slash at the start leaves no word.
    if (slash == std::string_view::npos || slash == 0)
      continue;
    const std::string word(entry.substr(0, slash));
    const auto flags = flagsOf(entry.substr(slash + 1), rules.mode);
    // Without ONLYINCOMPOUND the string is empty and matches nothing, since flagsOf never returns
    // an empty flag.
    if (std::find(flags.begin(), flags.end(), rules.onlyInCompound) != flags.end())
      continue;
    const std::u32string root = decoded(word);
    std::vector<std::string> suffixed; // the forms the word's suffix rules make
    for (const std::string &flag : flags) {
      const auto found = rules.suffixes.find(flag);
      if (found == rules.suffixes.end())
        continue;
      // The rule "y ies [^aeiou]y" turns party into part + ies. The size of the strip is at most
      // that of the root, so the subtraction cannot wrap.
      for (const SuffixRule &rule : found->second)
        if (root.size() >= rule.strip.size() && root.ends_with(rule.strip) &&
            rule.condition.matchesEndOf(root))
          suffixed.push_back(encoded(root.substr(0, root.size() - rule.strip.size()) + rule.add));
    }
    // The headword the word's forms are found under, with a prefix or none:
    // the word itself, else one of headwordsOf it that is a form of it
    // Hunspell stems to it, or "".
    auto lemmaWith = [&](const std::string &prefix) -> std::string {
      // The word itself takes precedence; other headwords are looked for only when it is none.
      if (isLemma(prefix + word))
        return prefix + word;
      // The callback may be empty. A candidate has to pass three tests: it is a headword, it is
      // among the suffixed forms once the prefix's length is cut off, and Hunspell stems it back
      // to the prefixed word.
      if (headwordsOf)
        for (const std::string &headword : headwordsOf(prefix + word))
          if (isLemma(headword) &&
              std::find(suffixed.begin(), suffixed.end(), headword.substr(prefix.size())) != suffixed.end() &&
              confirmed(hunspell.stem(headword), prefix + word))
            return headword;
      return {};
    };
    // The word's own forms, and those of the words its prefixes make that
    // are headwords (neispravan of ispravan: neispravna).
    std::vector<std::pair<std::string, std::string>> lemmas; // prefix, headword
    // Looked up apart from the prefixes, so a prefixed word can have its forms listed even if the
    // bare word has no headword.
    if (std::string lemma = lemmaWith(""); !lemma.empty())
      lemmas.emplace_back("", std::move(lemma));
    for (const std::string &flag : flags)
      if (const auto found = rules.prefixes.find(flag); found != rules.prefixes.end())
        for (const std::string &prefix : found->second)
          if (std::string lemma = lemmaWith(prefix); !lemma.empty())
            lemmas.emplace_back(prefix, std::move(lemma));
    for (const auto &[prefix, lemma] : lemmas) {
      // Adds nothing in the usual case, as add returns at once when form and lemma are equal.
      add(prefix + word, prefix + word, lemma); // where the word is no headword itself
      for (const std::string &form : suffixed)
        add(prefix + form, prefix + word, lemma);
    }
  }
  return forms;
}

// Returns guesses for the caller to test, the one with the inserted a first: dobri has the stem
// dobr and gives dobar, then dobr. Words under four bytes or not ending in i give none.
std::vector<std::string> serbianIndefiniteAdjectives(const std::string &definite) {
  std::vector<std::string> indefinite;
  if (definite.size() < 4 || !definite.ends_with('i'))
    return indefinite;
  const std::string stem = definite.substr(0, definite.size() - 1);
  // A fleeting a before the last consonant (sigurni: siguran; dobri: dobar).
  size_t last = stem.size() - 1;
  // Steps back over UTF-8 continuation bytes, so that the a is not put inside a two-byte letter
  // such as š.
  while (last > 0 && (static_cast<unsigned char>(stem[last]) & 0xc0) == 0x80)
    --last; // the first byte of the last letter
  // At least two bytes must stand before the last letter; otherwise only the bare stem is offered.
  if (last >= 2)
    indefinite.push_back(stem.substr(0, last) + 'a' + stem.substr(last));
  indefinite.push_back(stem);
  return indefinite;
}

// The returned test accepts a word when Hunspell lists it among its own stems, which tells a
// dictionary form from an inflected one.
HunspellLemmaTest hunspellDictionaryForms(const std::filesystem::path &affix,
                                          const std::filesystem::path &dictionary) {
  // Checked here because Hunspell's constructor does not throw for a missing file; the test would
  // then just refuse words without a reason.
  if (!std::filesystem::is_regular_file(affix) || !std::filesystem::is_regular_file(dictionary))
    throw std::runtime_error("cannot read " + affix.string() + " and " + dictionary.string());
  // Shared, so that the instance outlives this call and copies of the returned function use the
  // same loaded dictionary.
  auto hunspell = std::make_shared<Hunspell>(affix.c_str(), dictionary.c_str());
  return [hunspell](const std::string &word) {
    const auto stems = hunspell->stem(word);
    return std::find(stems.begin(), stems.end(), word) != stems.end();
  };
}

// Gives the stems as Hunspell returns them, leaving the choice to the caller; a word it does not
// know has an empty list.
HunspellStems hunspellStems(const std::filesystem::path &affix, const std::filesystem::path &dictionary) {
  if (!std::filesystem::is_regular_file(affix) || !std::filesystem::is_regular_file(dictionary))
    throw std::runtime_error("cannot read " + affix.string() + " and " + dictionary.string());
  auto hunspell = std::make_shared<Hunspell>(affix.c_str(), dictionary.c_str());
  return [hunspell](const std::string &word) { return hunspell->stem(word); };
}

} // namespace lumio::server
