#include "contentpainter.h"

#include "dictionary/wordtypes.h"
#include "service/glyphset.h"
#include "window/fonts.h"
#include "window/gradient.h"
#include "window/pictures.h"
#include "window/textpieces.h"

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

// One layout of the content. With a painter it draws and records strips;
// without one it only moves the position, so measuring and drawing share
// every rule.
class FlowPass {
public:
  FlowPass(const WordModel &model, const ContentState &state, const GlyphSet *glyphs,
           const QPaintDevice *metricsDevice, QPainter *painter = nullptr,
           QList<ClickStrip> *strips = nullptr, QList<PlacedItem> *placed = nullptr)
      : model_(model), state_(state), glyphs_(glyphs), fonts_(fontsFor(metricsDevice, ownFonts_)),
        painter_(painter), strips_(strips), placed_(placed), selected_(selectedEntry(model, state)) {}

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
    if (painter_)
      drawSeparators(lines);
    return lines[3] + BlockMargin;
  }

  // The selected entry's explanation, word-wrapped in the box from
  // (6, top) to (300, 2000); returns the height it takes there.
  int explanation(int top) {
    const QRect box(QPoint(ExplanationLeft, top),
                    QPoint(ContentPainter::ContentWidth - 1, ExplanationEnd - 1));
    if (!selected_ || box.height() <= 0)
      return 0;
    const QString &text = selected_->word.detail;
    const PassFonts::Wrapped *wrapped = fonts_.wrapped(text, box.width());
    if (!wrapped || wrapped->height > box.height()) {
      // Qt's own path, which also clips what overflows the box.
      const int height = std::min(
          fonts_.explanationMetrics.boundingRect(box, Qt::TextWordWrap, text).height(), box.height());
      if (painter_) {
        painter_->setFont(fonts_.explanation);
        painter_->setPen(TextGray);
        painter_->drawText(box, Qt::TextWordWrap, text);
      }
      return height;
    }
    if (painter_) {
      painter_->setFont(fonts_.explanation);
      painter_->setPen(TextGray);
      for (int i = 0; i < wrapped->layout.lineCount(); ++i)
        wrapped->layout.lineAt(i).draw(painter_, box.topLeft());
    }
    return wrapped->height;
  }

private:
  static constexpr int LinePitch = ContentPainter::LinePitch;

  void place(const PlacedItem &item) {
    if (placed_)
      placed_->append(item);
  }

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
    if (painter_) {
      using Style = PassFonts::TextStyle;
      const Style style = size == TextSize::Small ? Style::Small
                          : underline_            ? Style::Underlined
                                                  : Style::Word;
      const QFont &font = style == Style::Small        ? fonts_.small
                          : style == Style::Underlined ? fonts_.underlined
                                                       : fonts_.word;
      painter_->setFont(font);
      painter_->setPen(colour);
      // Placed by its top: the baseline falls one ascent below, as drawText's.
      painter_->drawStaticText(QPoint(left, y_), fonts_.shaped(text, font, style));
    }
    place({PlacedItem::Text, text, left, y_, width, colour, size == TextSize::Small,
           size == TextSize::Word && underline_});
    x_ = left + width;
  }

  void drawPieces(QStringView text, TextSize size, int gap, const QColor &colour, Wrap wrap) {
    for (const QString &piece : splitPieces(text))
      drawPiece(piece, size, gap, colour, wrap);
  }

  void drawGlyph(const QString &code, const QImage &image) {
    if (pastLimit(x_ + GlyphAdvance, Wrap::Entry))
      newLine();
    if (painter_)
      painter_->drawImage(x_, y_, image);
    place({PlacedItem::Glyph, code, x_, y_, GlyphAdvance, {}, false, false});
    x_ += GlyphAdvance;
  }

  void drawPictureMark(const QColor &colour) {
    if (pastLimit(x_ + PictureMarkAdvance, Wrap::Entry))
      newLine();
    if (painter_) {
      painter_->setPen(QPen(colour, 1));
      const QPolygon square({QPoint(x_ + 3, y_ + 2), QPoint(x_ + 3, y_ + 5), QPoint(x_ + 6, y_ + 5),
                             QPoint(x_ + 6, y_ + 2), QPoint(x_ + 3, y_ + 2)});
      painter_->drawPolyline(square);
    }
    place({PlacedItem::PictureMark, {}, x_, y_, PictureMarkAdvance, colour, false, false});
    x_ += PictureMarkAdvance;
  }

  // A glyph code's index and picture; nothing for a code the set does not
  // hold or holds no picture for.
  std::optional<std::pair<int, const QImage *>> glyph(const QString &code) const {
    if (!glyphs_)
      return std::nullopt;
    const std::optional<int> index = glyphs_->findGlyph(code);
    if (!index)
      return std::nullopt;
    const QImage *image = glyphs_->glyphImage(*index);
    if (!image)
      return std::nullopt;
    return std::make_pair(*index, image);
  }

  // One strip for an item on one line; two for one that runs over a break:
  // its start to the right edge, and the left edge to its end.
  void addStrips(StripKind t, int i, int x0, int y0) {
    if (!strips_)
      return;
    if (y_ == y0) {
      strips_->append({x0, x_, y0, t, i});
    } else {
      strips_->append({x0, ContentPainter::ContentWidth, y0, t, i});
      strips_->append({0, x_, y_, t, i});
    }
  }

  void entryItem(int i) {
    const WordEntry &entry = model_.entries[i];
    const int x0 = x_;
    const int y0 = y_;

    QString word = entry.word.text;
    if (!state_.enteredWord.isEmpty())
      word.replace(state_.enteredWord, QStringLiteral("~"), Qt::CaseSensitive);
    drawPieces(word, TextSize::Word, 2, entry.word.detail.isEmpty() ? TextGray : TextBlack, Wrap::Entry);
    drawPiece(wordTypeAbbreviation(entry.word.type), TextSize::Small, 1, TextGray, Wrap::Entry);
    if (entry.pictureId > 0)
      drawPictureMark(TextGray);
    drawPieces(entry.word.notes, TextSize::Small, 1, TextGray, Wrap::Entry);
    for (const QString &code : splitGlyphCodes(QString::fromLatin1(entry.word.glyphs))) {
      if (const auto found = glyph(code))
        drawGlyph(code, *found->second);
    }
    const bool last = i == model_.entries.size() - 1;
    drawPiece(last ? QStringLiteral(".") : QStringLiteral(";"), TextSize::Word, 0,
              last ? TextBlue : TextBlack, Wrap::Entry);

    addStrips(0, i, x0, y0);
    if (painter_ && i == state_.selectedEntry) {
      QPen dotted(TextGray, 1, Qt::CustomDashLine);
      dotted.setDashPattern({1, 1});
      painter_->setPen(dotted);
      if (y_ == y0) {
        outlineRect(*painter_, x0, y0, x_, y0 + LinePitch);
      } else {
        outlineRect(*painter_, x0, y0, ContentPainter::ContentWidth, y0 + LinePitch);
        outlineRect(*painter_, 0, y_, x_, y_ + LinePitch);
      }
    }
  }

  void translationRow(int k) {
    const WordList &list = model_.translations[k];
    const int language = model_.translationLanguages[k];
    if (painter_)
      painter_->drawImage(FlagLeft, y_, languageFlag(language));
    place({PlacedItem::Flag, QString::number(language), FlagLeft, y_, FlagWidth, {}, false, false});
    moveTo(RowTextLeft, y_);
    const QByteArray entryCodes = selected_ ? selected_->word.glyphs : QByteArray();
    const QString entryCodeText = QString::fromLatin1(entryCodes);

    for (int j = 0; j < list.size(); ++j) {
      const Word &tr = list[j];
      const int x0 = x_;
      const int y0 = y_;

      underline_ = state_.translationRow == k && state_.translationIndex == j;
      drawPieces(tr.text, TextSize::Word, 2, tr.detail.startsWith(u'Y') ? TextBlack : TextGray,
                 Wrap::Translation);
      underline_ = false;
      if (tr.detail.size() == 2 && (tr.detail[1] == u'Y' || tr.detail[1] == u'y'))
        drawPictureMark(tr.detail[1] == u'Y' ? TextGray : TextBlack);

      // Type and notes are black when the translation shares a usage mark
      // with the selected entry.
      const QColor &marks = sharesCharacter(tr.glyphs, entryCodes) ? TextBlack : TextGray;
      drawPiece(wordTypeAbbreviation(tr.type), TextSize::Small, 1, marks, Wrap::Translation);
      drawPieces(tr.notes, TextSize::Small, 1, marks, Wrap::Translation);
      // Glyphs the entry shows already, and the entry's domain label, are
      // not repeated.
      for (const QString &code : splitGlyphCodes(QString::fromLatin1(tr.glyphs))) {
        if (entryCodeText.contains(code))
          continue;
        if (const auto found = glyph(code); found && found->first != model_.glyphId)
          drawGlyph(code, *found->second);
      }
      const bool last = j == list.size() - 1;
      drawPiece(last ? QStringLiteral(".") : QStringLiteral(";"), TextSize::Word, 0,
                last ? TextBlue : TextBlack, Wrap::Translation);

      addStrips(StripKind(k + 1), j, x0, y0);
    }
  }

  void drawSeparators(const std::array<int, 4> &lines) {
    const int right = ContentPainter::ContentWidth - 1;
    painter_->setPen(QPen(LineGreen, 1));
    painter_->drawLine(0, lines[0], right, lines[0]);
    QPen dotted(LineGreen, 1, Qt::CustomDashLine);
    dotted.setDashPattern({1, 1});
    painter_->setPen(dotted);
    for (int k = 1; k < 4; ++k)
      painter_->drawLine(0, lines[k], right, lines[k]);
  }

  const WordModel &model_;
  const ContentState &state_;
  const GlyphSet *glyphs_;
  std::optional<PassFonts> ownFonts_;
  const PassFonts &fonts_;
  QPainter *painter_;
  QList<ClickStrip> *strips_;
  QList<PlacedItem> *placed_;
  const WordEntry *selected_;
  int x_ = 0;
  int y_ = 0;
  bool underline_ = false;
};

} // namespace

ContentLayout ContentPainter::layOut(const WordModel &model, const ContentState &state) const {
  ContentLayout layout;
  if (!selectedEntry(model, state))
    return layout;
  FlowPass pass(model, state, glyphs_, measuringDevice(), nullptr, &layout.strips);
  layout.blockHeight = pass.block();
  layout.explanationHeight = pass.explanation(layout.blockHeight);
  return layout;
}

int ContentPainter::measureBlock(const WordModel &model, const ContentState &state) const {
  if (!selectedEntry(model, state))
    return 0;
  return FlowPass(model, state, glyphs_, measuringDevice()).block();
}

int ContentPainter::measureExplanation(const WordModel &model, const ContentState &state,
                                       int blockHeight) const {
  if (!selectedEntry(model, state))
    return 0;
  return FlowPass(model, state, glyphs_, measuringDevice()).explanation(blockHeight);
}

void ContentPainter::drawContent(QImage &canvas, const WordModel &model, const ContentState &state,
                                 int &blockHeight, int &contentHeight) {
  clearStrips();
  placed_.clear();
  if (!selectedEntry(model, state))
    return;
  // A surface of no height (picture mode) is laid out but not painted on.
  std::optional<QPainter> painter;
  if (!canvas.isNull()) {
    painter.emplace(&canvas);
    drawGradient(*painter, blockHeight);
    if (canvas.height() > blockHeight)
      painter->fillRect(QRect(0, std::max(blockHeight, 0), canvas.width(), canvas.height()), Qt::white);
  }
  const QPaintDevice *device = painter ? static_cast<const QPaintDevice *>(&canvas) : measuringDevice();
  FlowPass pass(model, state, glyphs_, device, painter ? &*painter : nullptr, &strips_, &placed_);
  const int block = pass.block();
  const int explanation = pass.explanation(block);
  if (painter) {
    painter->setPen(QPen(FrameSilver, 1));
    outlineRect(*painter, 0, 0, ContentWidth, block + explanation);
  }
  blockHeight = block;
  contentHeight = block + explanation;
}

} // namespace lumio
