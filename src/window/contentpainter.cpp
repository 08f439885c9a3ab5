#include "contentpainter.h"

#include "dictionary/wordtypes.h"
#include "service/glyphset.h"
#include "window/fonts.h"
#include "window/gradient.h"
#include "window/pictures.h"
#include "window/textpieces.h"
#include "window/theme.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPolygon>
#include <QStaticText>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace lumio {

namespace {

// Entry text, every glyph and every picture mark: a piece that would reach
// x = 290 or beyond starts a new line. Translation text: one that would
// reach beyond 298.
enum class Wrap { Entry, Translation };
constexpr int EntryLimit = 290;
constexpr int TranslationLimit = 298;

bool pastLimit(int end, Wrap wrap) {
  return wrap == Wrap::Entry ? end >= EntryLimit : end > TranslationLimit;
}

enum class TextSize { Word, Small }; // 8 and 7 points

constexpr int GlyphAdvance = 16;
constexpr int PictureMarkAdvance = 8;
constexpr int RowGap = 20;           // from the top of the last line above to a translation row
constexpr int FlagLeft = 2;          // a row's flag
constexpr int RowTextLeft = 20;      // a row's first translation
constexpr int BlockMargin = 4;       // below the separator lines
constexpr int ExplanationLeft = 6;   // the explanation's box ...
constexpr int ExplanationEnd = 2000; // ... and how far down it reaches

const WordEntry *selectedEntry(const WordModel &model, const ContentState &state) {
  if (state.selectedEntry < 0 || state.selectedEntry >= model.entries.size())
    return nullptr;
  return &model.entries[state.selectedEntry];
}

// True when any single character of a occurs anywhere in b.
bool sharesCharacter(const QByteArray &a, const QByteArray &b) {
  return std::any_of(a.begin(), a.end(), [&](char c) { return b.contains(c); });
}

// The fonts and metrics of the passes, with the widths of the texts they
// measured: shaping a text is the dearest step of a pass, and the same
// words come back with every pass over a word. Used on the window's thread
// only.
class PassFonts {
  const QPaintDevice *device_; // the fonts are for its resolution

public:
  explicit PassFonts(const QPaintDevice *device)
      : device_(device), word(verdanaFont(8)), underlined(verdanaFont(8)), small(verdanaFont(7)),
        explanation(tahomaFont(8)), wordMetrics(word, device), smallMetrics(small, device),
        explanationMetrics(explanation, device) {
    underlined.setUnderline(true);
  }
  QFont word;
  QFont underlined;
  QFont small;
  QFont explanation;
  QFontMetrics wordMetrics;
  QFontMetrics smallMetrics;
  QFontMetrics explanationMetrics;

  int width(const QString &text, TextSize size) const {
    const bool isWord = size == TextSize::Word;
    QHash<QString, int> &widths = isWord ? wordWidths_ : smallWidths_;
    if (const auto known = widths.constFind(text); known != widths.cend())
      return *known;
    if (widths.size() >= MaxRemembered)
      widths.clear();
    const int measured = (isWord ? wordMetrics : smallMetrics).horizontalAdvance(text);
    widths.insert(text, measured);
    return measured;
  }

  enum class TextStyle { Word, Underlined, Small, count };

  // An explanation word-wrapped to a width once, as drawText and
  // boundingRect with Qt::TextWordWrap lay it out: lines on whole pixels one
  // leading apart, tabs and carriage returns as spaces, line feeds as line
  // breaks. Null for a text those rules do not cover (empty, or with length
  // variants): that text goes through drawText.
  struct Wrapped {
    QTextLayout layout;
    int height = 0; // as boundingRect reports it
  };
  const Wrapped *wrapped(const QString &text, int width) const {
    if (text.isEmpty() || text.contains(QChar(0x9c)))
      return nullptr;
    if (const auto known = wrapped_.constFind(text); known != wrapped_.cend() && (*known)->width == width)
      return &(*known)->wrapped;
    if (wrapped_.size() >= MaxWrapped)
      wrapped_.clear();
    QString lines = text;
    for (QChar &c : lines) {
      if (c == u'\r' || c == u'\t')
        c = u' ';
      else if (c == u'\n')
        c = QChar::LineSeparator;
    }
    const auto known = std::make_shared<WrappedAt>();
    wrapped_.insert(text, known);
    known->width = width;
    QTextLayout &layout = known->wrapped.layout;
    layout.setText(lines);
    layout.setFont(QFont(explanation, device_));
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(explanation, device_).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      height = std::ceil(height + leading);
      line.setPosition(QPointF(0, height));
      height += line.ascent() + line.descent();
    }
    layout.endLayout();
    known->wrapped.height = int(std::ceil(height));
    return &known->wrapped;
  }

  // The text laid out once in its font: drawing it again draws its glyphs
  // without shaping them again.
  const QStaticText &shaped(const QString &text, const QFont &font, TextStyle style) const {
    QHash<QString, QStaticText> &texts = shapedTexts_[size_t(style)];
    if (const auto known = texts.constFind(text); known != texts.cend())
      return *known;
    if (texts.size() >= MaxRemembered)
      texts.clear();
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font);
    return *texts.insert(text, laidOut);
  }

private:
  static constexpr qsizetype MaxRemembered = 4096;
  mutable QHash<QString, int> wordWidths_;
  mutable QHash<QString, int> smallWidths_;
  mutable std::array<QHash<QString, QStaticText>, size_t(TextStyle::count)> shapedTexts_;
  struct WrappedAt {
    int width = 0;
    Wrapped wrapped;
  };
  static constexpr qsizetype MaxWrapped = 256;
  mutable QHash<QString, std::shared_ptr<WrappedAt>> wrapped_;
};

// Measuring needs a device of the surfaces' resolution for its metrics.
const QPaintDevice *measuringDevice() {
  static const QImage device(1, 1, QImage::Format_RGB32);
  return &device;
}

// The fonts of every pass on a device of the surfaces' resolution, made
// once; a device of another resolution gets fonts of its own.
const PassFonts &fontsFor(const QPaintDevice *device, std::optional<PassFonts> &own) {
  static const PassFonts shared(measuringDevice());
  const QPaintDevice *usual = measuringDevice();
  if (device->logicalDpiX() == usual->logicalDpiX() && device->logicalDpiY() == usual->logicalDpiY())
    return shared;
  return own.emplace(device);
}

// A glyph code's index and picture; nothing for a code the set does not
// hold or holds no picture for.
std::optional<std::pair<int, const QImage *>> glyphOf(const GlyphSet *glyphs, const QString &code) {
  if (!glyphs)
    return std::nullopt;
  const std::optional<int> index = glyphs->findGlyph(code);
  if (!index)
    return std::nullopt;
  const QImage *image = glyphs->glyphImage(*index);
  if (!image)
    return std::nullopt;
  return std::make_pair(*index, image);
}

// The selected entry's explanation box: from (6, top) to (300, 2000).
QRect explanationBox(int top) {
  return QRect(QPoint(ExplanationLeft, top), QPoint(ContentPainter::ContentWidth - 1, ExplanationEnd - 1));
}

// One pass of the layout rules over the content: it moves the position
// along the lines and records what goes where into a layout.
class FlowPass {
public:
  FlowPass(const WordModel &model, const ContentState &state, const GlyphSet *glyphs, const Theme &theme,
           ContentLayout &layout)
      : model_(model), state_(state), glyphs_(glyphs), theme_(theme),
        fonts_(fontsFor(measuringDevice(), ownFonts_)), layout_(layout),
        selected_(selectedEntry(model, state)) {}

  // The entries and translation rows with their separator lines; returns
  // the block height (the bottom line plus the margin below it).
  int block() {
    moveTo(0, 1);
    for (int i = 0; i < model_.entries.size(); ++i)
      entryItem(i);
    std::array<int, 4> lines{};
    lines[0] = y_ + LinePitch;
    for (int k = 0; k < 3; ++k) {
      if (!model_.translations[k].isEmpty() && !state_.working) {
        moveTo(0, y_ + RowGap);
        translationRow(k);
        lines[k + 1] = y_ + LinePitch;
      } else {
        lines[k + 1] = lines[k];
      }
    }
    layout_.separators = lines;
    return lines[3] + BlockMargin;
  }

  // The selected entry's explanation, word-wrapped in the box from
  // (6, top) to (300, 2000); returns the height it takes there.
  int explanation(int top) {
    const QRect box = explanationBox(top);
    if (!selected_ || box.height() <= 0)
      return 0;
    const QString &text = selected_->word.detail;
    layout_.explanation = text;
    const PassFonts::Wrapped *wrapped = fonts_.wrapped(text, box.width());
    if (!wrapped || wrapped->height > box.height()) {
      // Qt's own path, which also clips what overflows the box.
      return std::min(fonts_.explanationMetrics.boundingRect(box, Qt::TextWordWrap, text).height(),
                      box.height());
    }
    return wrapped->height;
  }

private:
  static constexpr int LinePitch = ContentPainter::LinePitch;

  void place(const PlacedItem &item) { layout_.items.append(item); }

  void moveTo(int x, int y) {
    x_ = x;
    y_ = y;
  }
  void newLine() { moveTo(0, y_ + LinePitch); }

  void drawPiece(const QString &text, TextSize size, int gap, const QColor &colour, Wrap wrap) {
    const int width = fonts_.width(text, size);
    int left = x_ + gap;
    if (pastLimit(x_ + width + gap, wrap)) {
      newLine();
      left = 0;
    }
    place({PlacedItem::Text, text, left, y_, width, colour, size == TextSize::Small,
           size == TextSize::Word && underline_});
    x_ = left + width;
  }

  void drawPieces(QStringView text, TextSize size, int gap, const QColor &colour, Wrap wrap) {
    for (const QString &piece : splitPieces(text))
      drawPiece(piece, size, gap, colour, wrap);
  }

  void drawGlyph(const QString &code) {
    if (pastLimit(x_ + GlyphAdvance, Wrap::Entry))
      newLine();
    place({PlacedItem::Glyph, code, x_, y_, GlyphAdvance, {}, false, false});
    x_ += GlyphAdvance;
  }

  void drawPictureMark(const QColor &colour) {
    if (pastLimit(x_ + PictureMarkAdvance, Wrap::Entry))
      newLine();
    place({PlacedItem::PictureMark, {}, x_, y_, PictureMarkAdvance, colour, false, false});
    x_ += PictureMarkAdvance;
  }

  // One strip for an item on one line; two for one that runs over a break:
  // its start to the right edge, and the left edge to its end.
  void addStrips(StripKind kind, int index, int x0, int y0) {
    QList<ClickStrip> &strips = layout_.strips;
    if (y_ == y0) {
      strips.append({x0, x_, y0, kind, index});
    } else {
      strips.append({x0, ContentPainter::ContentWidth, y0, kind, index});
      strips.append({0, x_, y_, kind, index});
    }
  }

  void entryItem(int i) {
    const WordEntry &entry = model_.entries[i];
    const int x0 = x_;
    const int y0 = y_;

    QString word = entry.word.text;
    if (!state_.enteredWord.isEmpty())
      word.replace(state_.enteredWord, QStringLiteral("~"), Qt::CaseSensitive);
    drawPieces(word, TextSize::Word, 2, entry.word.detail.isEmpty() ? theme_.dimText : theme_.text,
               Wrap::Entry);
    drawPiece(wordTypeAbbreviation(entry.word.type), TextSize::Small, 1, theme_.dimText, Wrap::Entry);
    if (entry.pictureId > 0)
      drawPictureMark(theme_.dimText);
    drawPieces(entry.word.notes, TextSize::Small, 1, theme_.dimText, Wrap::Entry);
    for (const QString &code : splitGlyphCodes(QString::fromLatin1(entry.word.glyphs))) {
      if (glyphOf(glyphs_, code))
        drawGlyph(code);
    }
    const bool last = i == model_.entries.size() - 1;
    drawPiece(last ? QStringLiteral(".") : QStringLiteral(";"), TextSize::Word, 0,
              last ? theme_.accent : theme_.text, Wrap::Entry);

    addStrips(0, i, x0, y0);
    if (i == state_.selectedEntry) {
      if (y_ == y0) {
        place({PlacedItem::Outline, {}, x0, y0, x_ - x0, theme_.dimText, false, false});
      } else {
        place({PlacedItem::Outline,
               {},
               x0,
               y0,
               ContentPainter::ContentWidth - x0,
               theme_.dimText,
               false,
               false});
        place({PlacedItem::Outline, {}, 0, y_, x_, theme_.dimText, false, false});
      }
    }
  }

  void translationRow(int k) {
    const WordList &list = model_.translations[k];
    const int language = model_.translationLanguages[k];
    place({PlacedItem::Flag, QString::number(language), FlagLeft, y_, FlagWidth, {}, false, false});
    moveTo(RowTextLeft, y_);
    const QByteArray entryCodes = selected_ ? selected_->word.glyphs : QByteArray();
    const QString entryCodeText = QString::fromLatin1(entryCodes);

    for (int j = 0; j < list.size(); ++j) {
      const Word &tr = list[j];
      const int x0 = x_;
      const int y0 = y_;

      underline_ = state_.translationRow == k && state_.translationIndex == j;
      drawPieces(tr.text, TextSize::Word, 2, tr.detail.startsWith(u'Y') ? theme_.text : theme_.dimText,
                 Wrap::Translation);
      underline_ = false;
      if (tr.detail.size() == 2 && (tr.detail[1] == u'Y' || tr.detail[1] == u'y'))
        drawPictureMark(tr.detail[1] == u'Y' ? theme_.dimText : theme_.text);

      // Type and notes are black when the translation shares a usage mark
      // with the selected entry.
      const QColor &marks = sharesCharacter(tr.glyphs, entryCodes) ? theme_.text : theme_.dimText;
      drawPiece(wordTypeAbbreviation(tr.type), TextSize::Small, 1, marks, Wrap::Translation);
      drawPieces(tr.notes, TextSize::Small, 1, marks, Wrap::Translation);
      // Glyphs the entry shows already, and the entry's domain label, are
      // not repeated.
      for (const QString &code : splitGlyphCodes(QString::fromLatin1(tr.glyphs))) {
        if (entryCodeText.contains(code))
          continue;
        if (const auto found = glyphOf(glyphs_, code); found && found->first != model_.glyphId)
          drawGlyph(code);
      }
      const bool last = j == list.size() - 1;
      drawPiece(last ? QStringLiteral(".") : QStringLiteral(";"), TextSize::Word, 0,
                last ? theme_.accent : theme_.text, Wrap::Translation);

      addStrips(StripKind(k + 1), j, x0, y0);
    }
  }

  const WordModel &model_;
  const ContentState &state_;
  const GlyphSet *glyphs_;
  const Theme &theme_;
  std::optional<PassFonts> ownFonts_;
  const PassFonts &fonts_;
  ContentLayout &layout_;
  const WordEntry *selected_;
  int x_ = 0;
  int y_ = 0;
  bool underline_ = false;
};

void drawItem(QPainter &painter, const PassFonts &fonts, const GlyphSet *glyphs, const PlacedItem &item) {
  switch (item.kind) {
  case PlacedItem::Text: {
    using Style = PassFonts::TextStyle;
    const Style style = item.small ? Style::Small : item.underline ? Style::Underlined : Style::Word;
    const QFont &font = style == Style::Small        ? fonts.small
                        : style == Style::Underlined ? fonts.underlined
                                                     : fonts.word;
    painter.setFont(font);
    painter.setPen(item.colour);
    // Placed by its top: the baseline falls one ascent below, as drawText's.
    painter.drawStaticText(QPoint(item.x, item.y), fonts.shaped(item.text, font, style));
    break;
  }
  case PlacedItem::Glyph:
    if (const auto found = glyphOf(glyphs, item.text))
      painter.drawImage(item.x, item.y, *found->second);
    break;
  case PlacedItem::PictureMark: {
    painter.setPen(QPen(item.colour, 1));
    const int x = item.x;
    const int y = item.y;
    const QPolygon square({QPoint(x + 3, y + 2), QPoint(x + 3, y + 5), QPoint(x + 6, y + 5),
                           QPoint(x + 6, y + 2), QPoint(x + 3, y + 2)});
    painter.drawPolyline(square);
    break;
  }
  case PlacedItem::Flag:
    painter.drawImage(item.x, item.y, languageFlag(item.text.toInt(), painter.device()->devicePixelRatioF()));
    break;
  case PlacedItem::Outline: {
    QPen dotted(item.colour, 1, Qt::CustomDashLine);
    dotted.setDashPattern({1, 1});
    painter.setPen(dotted);
    outlineRect(painter, item.x, item.y, item.x + item.width, item.y + ContentPainter::LinePitch);
    break;
  }
  }
}

void drawSeparators(QPainter &painter, const std::array<int, 4> &lines, const QColor &colour) {
  const int right = ContentPainter::ContentWidth - 1;
  painter.setPen(QPen(colour, 1));
  painter.drawLine(0, lines[0], right, lines[0]);
  QPen dotted(colour, 1, Qt::CustomDashLine);
  dotted.setDashPattern({1, 1});
  painter.setPen(dotted);
  for (int k = 1; k < 4; ++k)
    painter.drawLine(0, lines[k], right, lines[k]);
}

void drawExplanation(QPainter &painter, const PassFonts &fonts, const QString &text, int top,
                     const QColor &colour) {
  const QRect box = explanationBox(top);
  if (box.height() <= 0)
    return;
  painter.setFont(fonts.explanation);
  painter.setPen(colour);
  const PassFonts::Wrapped *wrapped = fonts.wrapped(text, box.width());
  if (!wrapped || wrapped->height > box.height()) {
    // Qt's own path, which also clips what overflows the box.
    painter.drawText(box, Qt::TextWordWrap, text);
    return;
  }
  for (int i = 0; i < wrapped->layout.lineCount(); ++i)
    wrapped->layout.lineAt(i).draw(&painter, box.topLeft());
}

} // namespace

ContentLayout ContentPainter::layOut(const WordModel &model, const ContentState &state) const {
  ContentLayout layout;
  if (!selectedEntry(model, state))
    return layout;
  FlowPass pass(model, state, glyphs_, *theme_, layout);
  layout.blockHeight = pass.block();
  layout.explanationHeight = pass.explanation(layout.blockHeight);
  return layout;
}

void ContentPainter::draw(QImage &canvas, const ContentLayout &layout, int gradientHeight) const {
  // A surface of no height (picture mode) and an empty layout get nothing.
  if (canvas.isNull() || layout.items.isEmpty())
    return;
  QPainter painter(&canvas);
  // The glyph pictures come at one size: on a surface of finer pixels they
  // are scaled smoothly.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, canvas.devicePixelRatio() != 1);
  drawGradient(painter, gradientHeight, *theme_);
  if (canvas.height() > gradientHeight)
    painter.fillRect(QRect(0, std::max(gradientHeight, 0), canvas.width(), canvas.height()),
                     theme_->background);
  std::optional<PassFonts> ownFonts;
  const PassFonts &fonts = fontsFor(&canvas, ownFonts);
  for (const PlacedItem &item : layout.items)
    drawItem(painter, fonts, glyphs_, item);
  drawSeparators(painter, layout.separators, theme_->line);
  drawExplanation(painter, fonts, layout.explanation, layout.blockHeight, theme_->dimText);
  painter.setPen(QPen(theme_->frame, 1));
  outlineRect(painter, 0, 0, ContentWidth, layout.height());
}

} // namespace lumio
