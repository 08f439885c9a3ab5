#pragma once

#include "history/historylist.h"
#include "window/theme.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumio {

class SearchList;

// What the list under the content shows: the current page of the history or
// the word list when one is shown, else of the search results when there
// are any, otherwise the words that begin with the looked-up text
// (startingWords).
struct ListContent {
  const HistoryList *keptWords = nullptr; // the history or the word list
  QString keptCaption;                    // its name, in the header line
  const SearchList *search = nullptr;
  QStringList startingWords;
  QString typedText; // highlighted in startingWords; the search's own text is highlighted in its results
  int activeLanguage = 1;
  int windowWidth = 300;
  bool listVisible = false;
  int listHeight = 0;
  Theme::Kind theme = Theme::Kind::Light;

  bool operator==(const ListContent &) const = default;
};

// Everything a drawing of the list depends on, the search's current page
// included: equal pictures draw the same pixels, so a list unchanged since
// its last drawing need not be drawn again.
struct ListPicture {
  ListContent content;
  QStringList terms;
  int page = 0;
  QString capWord;
  QList<ListedWord> keptRows;
  int keptCount = 0;
  QString keptFilter;

  bool operator==(const ListPicture &) const = default;
};

ListPicture listPictureOf(const ListContent &content);

// One text the list drew, where, and in which colour.
struct ListPiece {
  QString text;
  int x = 0;
  int y = 0; // the top of the text
  int width = 0;
  QColor colour;
};

inline constexpr int ListSurfaceWidth = 300;
inline constexpr int ListSurfaceHeight = 100;

// The first row's top: under the header line with search results, else 8.
// Rows are 15 pixels apart.
inline constexpr int ListRowPitch = 15;
int listFirstRowTop(bool withResults);

// Paints the list surface (listSurface_, 300 x 100) in the content's theme:
// a box (cream in the light theme) with a frame, listHeight high; with search results a header line (the
// arrows of the pages before and after, the searched text, "total N, page P of M" right-aligned); then up to
// five rows, each a row mark (F1 to F5) and the word with its part that matches the pattern in text colour,
// the rest dimmed. The history and the word list are drawn as search results are, with their caption for the
// searched text, each word's type after it and its language's flag at the row's end. Nothing is drawn when
// the list is not visible. Returns the texts drawn, in drawing order.
QList<ListPiece> drawList(QImage &listSurface_, const ListContent &content);

} // namespace lumio
