#include "sourceimport.h"

#include "dictdfile.h"
#include "dictionary/languages.h"
#include "labels.h"
#include "serbianvariants.h"
#include "store/serbianscript.h"
#include "store/typecodes.h"
#include "textutil.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace lumio::server {

namespace {

// Serbian in Latin script and in Serbian's own words (FreeDict's Serbian
// mixes in Croatian and ijekavian ones: ljekar, vrijeme).
std::string inScript(std::uint8_t language, const std::string &text) {
  if (language != Serbian)
    return text;
  std::string latin = serbianLatin(text);
  if (auto serbian = serbianWordFor(latin))
    return std::string(serbian->word);
  return latin;
}

Marks itemMarks(const ArticleItem &item) {
  Marks marks;
  for (const auto &label : item.labels)
    marks.addLabel(label);
  return marks;
}

char headwordType(const Article &article, const ArticleSense &sense, const FreeDictOptions &options,
                  const std::string &word) {
  // Ding tags a compound's first part like the word ("Wasser…" <adj>).
  if (isAffix(word))
    return '-';
  if (char code = typeCodeFromTags(article.headword.tags, options.from))
    return code;
  std::vector<char> codes;
  for (const auto &item : sense.translations)
    codes.push_back(typeCodeFromTags(item.tags, options.to));
  if (char code = typeCodeByVote(codes, options.from))
    return code;
  return typeCodeFromWord(word, options.from);
}

void addPendingTranslations(Lexicon &lexicon, std::uint32_t from, char fromType, const ArticleSense &sense,
                            const FreeDictOptions &options) {
  std::uint8_t rank = 0;
  for (const auto &item : sense.translations) {
    const std::string word = inScript(options.to, item.word);
    char type = isAffix(word) ? '-' : typeCodeFromTags(item.tags, options.to);
    if (!type)
      type = typeCodeCarriedOver(fromType, options.to);
    if (!type)
      type = typeCodeFromWord(word, options.to);
    const Marks marks = itemMarks(item);
    lexicon.addTranslation(
        {from, word, marks.notes(), marks.glyphs(), options.source, options.to, type, rank});
    rank = std::uint8_t(std::min(rank + 1, 99));
    if (!item.abbreviation.empty()) {
      lexicon.addTranslation({from, inScript(options.to, item.abbreviation), marks.notes(), marks.glyphs(),
                              options.source, options.to, '.', rank});
      rank = std::uint8_t(std::min(rank + 1, 99));
    }
  }
}

// The lemma in ekavian: as a whole, else word by word ("odabrano vrijeme").
std::string ekavianWords(const std::string &lemma,
                         const std::unordered_map<std::string, std::string> &ekavian) {
  if (auto whole = ekavian.find(lemma); whole != ekavian.end())
    return whole->second;
  if (lemma.find(' ') == std::string::npos)
    return lemma;
  std::string words;
  for (auto word : splitTopLevel(lemma, " ")) {
    if (!words.empty())
      words += ' ';
    auto converted = ekavian.find(std::string(word));
    words += converted == ekavian.end() ? std::string(word) : converted->second;
  }
  return words;
}

std::uint32_t colourSeed(const std::string &text) { return std::uint32_t(std::hash<std::string>{}(text)); }

} // namespace

size_t importArticle(Lexicon &lexicon, const Article &article, const FreeDictOptions &options) {
  const std::string word = inScript(options.from, article.headword.word);
  if (word.empty())
    return 0;
  size_t added = 0;
  for (const auto &sense : article.senses) {
    if (sense.translations.empty())
      continue;
    Marks marks;
    for (const auto &label : article.headword.labels)
      marks.addLabel(label);
    // Subject labels are written after the last translation but mark the
    // whole sense; register and region labels stay with their translation.
    for (const auto &item : sense.translations)
      for (const auto &label : item.labels)
        if (classifyLabel(label).glyph == 0)
          marks.addLabel(label);
    for (const auto &note : sense.notes)
      marks.addNote(note);

    LexEntry entry;
    entry.word = word;
    entry.type = headwordType(article, sense, options, word);
    entry.notes = marks.notes();
    entry.glyphs = marks.glyphs();
    entry.explanation = sense.explanation;
    entry.language = options.from;
    entry.source = options.source;
    entry.domain = std::int8_t(marks.firstDomain());
    const char type = entry.type;
    const std::uint32_t id = lexicon.addEntry(entry);
    addPendingTranslations(lexicon, id, type, sense, options);
    ++added;

    for (const auto &abbreviation : article.abbreviations) {
      LexEntry shortForm = entry;
      shortForm.word = inScript(options.from, abbreviation);
      shortForm.type = '.';
      shortForm.explanation = word;
      const std::uint32_t shortId = lexicon.addEntry(std::move(shortForm));
      addPendingTranslations(lexicon, shortId, type, sense, options);
      ++added;
    }

    if (options.examples) {
      for (const auto &example : sense.examples) {
        const std::uint32_t a =
            lexicon.exampleEntry(options.from, inScript(options.from, example.source), options.source);
        const std::uint32_t b =
            lexicon.exampleEntry(options.to, inScript(options.to, example.translation), options.source);
        lexicon.addLink(a, b, options.source, 0);
        lexicon.addLink(b, a, options.source, 0);
      }
    }
  }
  return added;
}

size_t importFreeDict(Lexicon &lexicon, const DictdFile &dictionary, const FreeDictOptions &options,
                      const ArticleVisitor &visit) {
  size_t added = 0;
  for (size_t i = 0; i < dictionary.size(); ++i) {
    const Article article = parseArticle(dictionary.article(i));
    added += importArticle(lexicon, article, options);
    if (visit)
      visit(article);
  }
  return added;
}

std::string serbianLemma(const std::string &lemma,
                         const std::unordered_map<std::string, std::string> &ekavian) {
  std::string word = ekavianWords(lemma, ekavian);
  if (auto serbian = serbianWordFor(word))
    return std::string(serbian->word);
  return word;
}

size_t importApertium(Lexicon &lexicon, const std::vector<LexiconPair> &pairs,
                      const std::unordered_map<std::string, std::string> &ekavian, std::uint16_t source) {
  // The Serbian word and type of each pair: ekavian, in Serbian's own words.
  struct SerbianSide {
    std::string word;
    char type;
  };
  std::vector<SerbianSide> sides;
  sides.reserve(pairs.size());
  std::unordered_map<std::string, char> typeOfWord; // a noun's gender, where a pair gives it
  for (const auto &pair : pairs) {
    const LexicalUnit &lemma = pair.left;
    SerbianSide side{ekavianWords(lemma.lemma, ekavian), typeCodeFromTags(lemma.tags, Serbian)};
    if (auto serbian = serbianWordFor(side.word))
      side = {std::string(serbian->word), serbian->type};
    if (!side.type)
      side.type = typeCodeFromWord(side.word, Serbian);
    if (side.type != '*')
      typeOfWord.try_emplace(side.word, side.type);
    sides.push_back(std::move(side));
  }
  // One entry per Serbian word and type, in the order first met; a pair
  // without gender ("kuća<n>") joins the word's entry that has one.
  std::vector<std::string> order;
  std::unordered_map<std::string, std::vector<size_t>> groups;
  for (size_t i = 0; i < pairs.size(); ++i) {
    SerbianSide &side = sides[i];
    if (side.type == '*')
      if (auto it = typeOfWord.find(side.word); it != typeOfWord.end())
        side.type = it->second;
    std::string key = side.word + '\t' + side.type;
    auto &group = groups[key];
    if (group.empty())
      order.push_back(key);
    group.push_back(i);
  }
  for (const auto &key : order) {
    const auto &group = groups[key];
    LexEntry entry;
    entry.word = sides[group.front()].word;
    entry.type = sides[group.front()].type;
    entry.language = Serbian;
    entry.source = source;
    const std::uint32_t id = lexicon.addEntry(entry);
    std::uint8_t rank = 0;
    std::vector<std::string> seen;
    for (size_t i : group) {
      const LexicalUnit &english = pairs[i].right;
      if (std::find(seen.begin(), seen.end(), english.lemma) != seen.end())
        continue;
      seen.push_back(english.lemma);
      char type = typeCodeFromTags(english.tags, English);
      if (!type)
        type = typeCodeFromWord(english.lemma, English);
      lexicon.addLexiconPair({id, english.lemma, {}, {}, source, English, type, rank});
      rank = std::uint8_t(std::min(rank + 1, 99));
    }
  }
  return order.size();
}

PngPicture drawnPicture(const std::string &seed) {
  constexpr int Size = 48;
  const std::uint32_t hash = colourSeed(seed);
  QImage image(Size, Size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.setBrush(QColor::fromHsv(int(hash % 360), 160, 230));
    painter.drawEllipse(QRectF(3, 3, Size - 6, Size - 6));
    painter.setBrush(QColor::fromHsv(int((hash / 360) % 360), 200, 140));
    painter.drawRect(QRectF(Size / 3.0, Size / 3.0, Size / 3.0, Size / 3.0));
  }
  PngPicture png;
  QBuffer buffer(&png.data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  png.width = Size;
  png.height = Size;
  return png;
}

size_t importCldr(Lexicon &lexicon, const CldrInput &input, std::vector<StoredPicture> &pictures) {
  size_t concepts = 0;
  for (const auto &[emoji, englishName] : input.names[English]) {
    std::array<const std::string *, 4> names{};
    bool everywhere = true;
    for (int language = 0; language < 4; ++language) {
      auto it = input.names[size_t(language)].find(emoji);
      everywhere = everywhere && it != input.names[size_t(language)].end();
      names[size_t(language)] = everywhere ? &it->second : nullptr;
    }
    if (!everywhere)
      continue;

    std::uint32_t pictureId = 0;
    std::optional<PngPicture> png =
        input.font ? input.font->picture(QString::fromStdString(emoji)) : std::optional(drawnPicture(emoji));
    if (png) {
      pictures.push_back({std::move(*png), input.font ? input.pictureSource : input.source});
      pictureId = std::uint32_t(pictures.size());
    }

    std::array<std::uint32_t, 4> ids{};
    for (std::uint8_t language = 0; language < 4; ++language) {
      LexEntry entry;
      entry.word = *names[language];
      if (entry.word.find(' ') != std::string::npos) {
        entry.type = 'e';
      } else if (std::uint32_t same = lexicon.firstEntryOf(language, entry.word)) {
        entry.type = lexicon.entry(same).type;
      } else {
        entry.type = language == English ? 'n' : '*';
      }
      entry.language = language;
      entry.source = input.source;
      entry.pictureId = pictureId;
      ids[language] = lexicon.addEntry(std::move(entry));
    }
    for (size_t a = 0; a < 4; ++a)
      for (size_t b = 0; b < 4; ++b)
        if (a != b)
          lexicon.addLink(ids[a], ids[b], input.source, 0);
    ++concepts;
  }
  return concepts;
}

} // namespace lumio::server
