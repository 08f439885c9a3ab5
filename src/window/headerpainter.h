#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace lumio {

struct Theme;

// The header band's surface (headerSurface_) and its place in the window (headerCanvas).
inline constexpr QRect HeaderRect(0, 0, 264, 44);

// The title and the hint, in English; the header shows them translated
// (QCoreApplication::translate in the context HeaderTextContext).
inline constexpr char HeaderTextContext[] = "lumio::HeaderPainter";
inline constexpr char TitleText[] = QT_TRANSLATE_NOOP("lumio::HeaderPainter", "Lumio Dictionary By Brevant");
inline constexpr char HintText[] = QT_TRANSLATE_NOOP(
    "lumio::HeaderPainter",
    "Type word to start (ESC to clear); Left, Right - switch terms; Up, Down translation select");

// What the header shows.
struct HeaderText {
  QString typedText;
  QString enteredWord;
  bool hasEntries = false;    // the current word has entries
  bool entrySelected = false; // and one of them is selected
  bool onWordList = false;    // the selected entry is on the word list
};

// Where the word list's star is drawn, under the caption's last line.
inline constexpr QRect WordListMarkRect(232, 29, 11, 11);

// Paints the header onto headerSurface_ in a theme: the gradient; the caption
// (in text colour when it is the word whose entries are shown, dimmed when
// the entries belong to another word), or with no word and no caption the
// title and the hint; a gold star when the selected entry is on the word
// list; the frame over everything.
void paintHeader(QImage &headerSurface_, const HeaderText &text, const Theme &theme);

} // namespace lumio
