/*
 * Parses the plain text of one dictionary article into a headword and its senses. parseArticle
 * goes line by line: the first line with text goes to parseHeadwordLine, lines of translations go
 * to parseTranslationLine, and both leave it to parseItem to part a word from its tags, labels and
 * pronunciations. The lines that follow add notes, examples or definitions to the latest sense, or
 * cross-references to the article. This needs a sense to exist by then, which the
 * expectTranslations flag sees to.
 */
#include "dictarticle.h"

#include "textutil.h"

#include <tuple>

namespace lumio::server {

namespace {

// A pronunciation: "/" at the start or after a blank, not followed by a
// blank, up to the next "/" that ends a word. Returns the position after it,
// or npos when none starts at i.
size_t pronunciationEnd(std::string_view text, size_t i) {
  // The blank or start before the slash keeps and/or from opening a pronunciation.
  if (text[i] != '/' || (i > 0 && text[i - 1] != ' ') || i + 1 >= text.size() || text[i + 1] == ' ')
    return std::string_view::npos;
  const size_t close = text.find('/', i + 1);
  if (close == std::string_view::npos)
    return std::string_view::npos;
  // The closing slash must be followed by the end, a blank, a comma or a closing bracket;
  // otherwise the slashes are left as ordinary text.
  if (close + 1 < text.size() && text[close + 1] != ' ' && text[close + 1] != ',' && text[close + 1] != ')')
    return std::string_view::npos;
  return close + 1;
}

// Returns the position of the bracket that closes the one at open, counting nested pairs: for "[a
// [b] c]" from 0 it is 8, not 5. text[open] must be openChar, or the depth starts wrong. An
// unclosed bracket gives npos.
size_t matching(std::string_view text, size_t open, char openChar, char closeChar) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == openChar)
      ++depth;
    else if (text[i] == closeChar && --depth == 0)
      return i;
  }
  return std::string_view::npos;
}

void addTags(std::vector<std::string> &tags, std::string_view content) {
  for (auto tag : splitTopLevel(content, ","))
    if (auto t = trimmed(tag); !t.empty())
      tags.emplace_back(t);
}

std::string withoutTrailingComma(std::string text) {
  while (!text.empty() && (text.back() == ',' || text.back() == ' '))
    text.pop_back();
  return text;
}

// Reads words, <tags>, [labels] and /pronunciations/ of one item; text after
// the first tag is a glued abbreviation.
ArticleItem parseItem(std::string_view text) {
  ArticleItem item;
  // Text goes to before until the first tag and to after from then on: "Abkürzung <fem>Abk." gives
  // the word Abkürzung, the tag fem and the abbreviation Abk.
  std::string before, after;
  bool seenTag = false;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '<') {
      const size_t close = text.find('>', i);
      // A bracket or slash without its partner falls through to the end of the loop and is kept as
      // a plain character.
      if (close != std::string_view::npos) {
        addTags(item.tags, text.substr(i + 1, close - i - 1));
        seenTag = true;
        i = close + 1;
        before += ' ';
        continue;
      }
    } else if (c == '[') {
      const size_t close = matching(text, i, '[', ']');
      if (close != std::string_view::npos) {
        if (auto label = trimmed(text.substr(i + 1, close - i - 1)); !label.empty())
          item.labels.emplace_back(label);
        // A blank takes the label's place, so that "a[x]b" does not run together as ab.
        i = close + 1;
        (seenTag ? after : before) += ' ';
        continue;
      }
    } else if (c == '/') {
      if (const size_t end = pronunciationEnd(text, i); end != std::string_view::npos) {
        // The pronunciation is passed over and not stored.
        i = end;
        continue;
      }
    }
    (seenTag ? after : before) += c;
    ++i;
  }
  item.word = squeezed(before);
  item.abbreviation = withoutTrailingComma(squeezed(after));
  return item;
}

bool isPronunciationOnly(std::string_view text) {
  text = trimmed(text);
  // The pronunciation has to reach the end of the text: "/a/" counts, "/a/ b" does not.
  return !text.empty() && text.front() == '/' && pronunciationEnd(text, 0) == text.size();
}

// A translation line without WikDict's stray number of the next sense at
// its end ("maison 2.", "cassis 2.").
std::string_view withoutNextSenseNumber(std::string_view line) {
  const size_t blank = line.rfind(' ');
  if (blank != std::string_view::npos && isSenseNumber(line.substr(blank + 1)))
    return trimmed(line.substr(0, blank));
  return line;
}

// "1. banc, banque" (and WikDict's stray "1. maison 2."): the sense's
// translations, or false when the line is no numbered sense.
bool numberedSense(std::string_view line, std::string_view &rest) {
  // For "1. maison 2." the first ". " is at 1, so "1." is tested as the number and maison is left
  // as the rest. In "etc. foo" the part before is no number; the result is false and rest is not
  // touched.
  const size_t dot = line.find(". ");
  if (dot == std::string_view::npos || !isSenseNumber(line.substr(0, dot + 1)))
    return false;
  rest = withoutNextSenseNumber(trimmed(line.substr(dot + 2)));
  return true;
}

void readIndentedLine(std::string_view line, ArticleSense &sense) {
  if (startsWith(line, "Note:")) {
    sense.notes.emplace_back(squeezed(line.substr(5)));
  } else if (!line.empty() && line.front() == '"') {
    // The last closing quote before a hyphen is taken, so quotes inside the source stay in it. The
    // form with two blanks is tried first; skip covers the quote, the blanks and the hyphen. In "a
    // bank"  - eine Bank the quote is at 7, the source is the 6 characters from 1, and the
    // translation starts at 12.
    size_t close = line.rfind("\"  - ");
    size_t skip = 5;
    if (close == std::string_view::npos || close == 0) {
      close = line.rfind("\" - ");
      skip = 4;
    }
    if (close != std::string_view::npos && close > 0) {
      ArticleExample example{squeezed(line.substr(1, close - 1)), squeezed(line.substr(close + skip))};
      // An example is kept only when both halves have text.
      if (!example.source.empty() && !example.translation.empty())
        sense.examples.push_back(std::move(example));
    }
  }
  // Synonyms are not kept; "see:" lines belong to the article (readCrossReferences).
}

void readCrossReferences(std::string_view line, std::vector<std::string> &words) {
  // "{bank}, {banks}" gives both words. Empty braces add nothing, and an unclosed one ends the
  // search, keeping the words found so far.
  for (size_t open = line.find('{'); open != std::string_view::npos; open = line.find('{', open + 1)) {
    const size_t close = line.find('}', open);
    if (close == std::string_view::npos)
      break;
    if (std::string word = squeezed(line.substr(open + 1, close - open - 1)); !word.empty())
      words.push_back(std::move(word));
  }
}

void appendExplanation(ArticleSense &sense, std::string_view line) {
  const std::string text = squeezed(line);
  if (text.empty())
    return;
  if (!sense.explanation.empty())
    sense.explanation += '\n';
  sense.explanation += text;
}

// An untagged item followed by a pronunciation ends with the abbreviation
// that is pronounced, glued to the last word: "waybillH.A.W.B.".
void splitGluedAbbreviation(ArticleItem &item) {
  // With a tag, parseItem has already split off what follows it, so only items without tag and
  // abbreviation are looked at.
  if (!item.tags.empty() || !item.abbreviation.empty())
    return;
  const size_t lastWord = item.word.rfind(' ') + 1; // 0 when there is one word
  // Starts at the last word's second letter, so that before is always in the same word. In
  // "waybillH.A.W.B." the small l meets H at 7: the abbreviation is taken from 7 and the word cut
  // to waybill. Only unaccented letters count as small or capital here.
  for (size_t i = lastWord + 1; i < item.word.size(); ++i) {
    const char before = item.word[i - 1], c = item.word[i];
    if (before >= 'a' && before <= 'z' && c >= 'A' && c <= 'Z') {
      item.abbreviation = item.word.substr(i);
      item.word.resize(i);
      return;
    }
  }
}

} // namespace

std::vector<ArticleItem> parseTranslationLine(std::string_view line) {
  std::vector<ArticleItem> items;
  for (auto part : splitTopLevel(line, ", ")) {
    if (isPronunciationOnly(part)) {
      // A part that is only a pronunciation makes no item of its own; it tells that the item
      // before it may end in a glued abbreviation.
      if (!items.empty())
        splitGluedAbbreviation(items.back());
      continue;
    }
    if (trimmed(part).empty())
      continue;
    ArticleItem item = parseItem(part);
    // With no item before them, such labels and tags are dropped.
    if (item.word.empty()) {
      // Labels or tags standing alone belong to the item before them.
      if (!items.empty()) {
        auto &last = items.back();
        last.labels.insert(last.labels.end(), item.labels.begin(), item.labels.end());
        last.tags.insert(last.tags.end(), item.tags.begin(), item.tags.end());
      }
      continue;
    }
    items.push_back(std::move(item));
  }
  return items;
}

std::pair<ArticleItem, std::vector<std::string>> parseHeadwordLine(std::string_view line) {
  size_t ipa = std::string_view::npos;
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '/' && pronunciationEnd(line, i) != std::string_view::npos) {
      ipa = i;
      break;
    }
  // As a length, npos takes the whole line. So without a pronunciation, text in round brackets
  // stays in the word and no abbreviations are returned.
  ArticleItem head = parseItem(line.substr(0, ipa));
  std::vector<std::string> abbreviations;
  if (ipa == std::string_view::npos)
    return {std::move(head), abbreviations};

  const std::string_view rest = line.substr(ipa);
  for (size_t i = 0; i < rest.size();) {
    const char c = rest[i];
    size_t close = std::string_view::npos;
    if (c == '(' && (close = matching(rest, i, '(', ')')) != std::string_view::npos) {
      // Forms marked with <> are inflections; the others are abbreviations.
      for (auto piece : splitTopLevel(rest.substr(i + 1, close - i - 1), ", ")) {
        if (piece.find('<') != std::string_view::npos)
          continue;
        ArticleItem form = parseItem(piece);
        if (!form.word.empty())
          abbreviations.push_back(form.word);
      }
    } else if (c == '<' && (close = rest.find('>', i)) != std::string_view::npos) {
      addTags(head.tags, rest.substr(i + 1, close - i - 1));
    } else if (c == '[' && (close = matching(rest, i, '[', ']')) != std::string_view::npos) {
      if (auto label = trimmed(rest.substr(i + 1, close - i - 1)); !label.empty())
        head.labels.emplace_back(label);
    } else if (c == '/' && (close = pronunciationEnd(rest, i)) != std::string_view::npos) {
      // pronunciationEnd returns the position after the slash, while the other branches give that
      // of the closing character; one less lets the common step below serve them all.
      close -= 1;
    }
    // Moves behind the group just read, or by one character when there was none, so loose text
    // after the pronunciation is ignored.
    i = close == std::string_view::npos ? i + 1 : close + 1;
  }
  return {std::move(head), abbreviations};
}

Article parseArticle(std::string_view text) {
  Article article;
  const auto lines = splitLines(text);
  size_t n = 0;
  while (n < lines.size() && trimmed(lines[n]).empty())
    ++n;
  if (n == lines.size())
    return article;
  std::tie(article.headword, article.abbreviations) = parseHeadwordLine(trimmed(lines[n++]));

  bool expectTranslations = true; // the line after the headword translates it
  for (; n < lines.size(); ++n) {
    const std::string_view raw = lines[n];
    const std::string_view line = trimmed(raw);
    if (line.empty())
      continue;
    std::string_view senseText;
    // Tested first and on the trimmed line, so a numbered line opens a new sense wherever it
    // stands, indented or not.
    if (numberedSense(line, senseText)) {
      article.senses.push_back({parseTranslationLine(senseText), {}, {}, {}});
      expectTranslations = false;
    } else if (expectTranslations) {
      // The first line after the headword makes a sense even when it has no number, whatever its
      // indent. From then on senses is not empty, which the calls of back() below rely on.
      article.senses.push_back({parseTranslationLine(withoutNextSenseNumber(line)), {}, {}, {}});
      expectTranslations = false;
    } else if (raw.front() == ' ' || raw.front() == '\t') {
      // WikDict's stray sub-sense numbers (" 3.") carry on the definition.
      if (startsWith(line, "see:"))
        readCrossReferences(line.substr(4), article.crossReferences);
      else if (!isSenseNumber(line))
        readIndentedLine(line, article.senses.back());
    } else {
      // A line that is neither numbered nor indented is part of the latest sense's definition.
      appendExplanation(article.senses.back(), line);
    }
  }
  return article;
}

} // namespace lumio::server
