/*
 * Gives assistive technology a tree of parts for a window whose content is painted, and reports
 * what changes in it. A factory hands Qt one interface for the window, which owns two lists and
 * two texts, and another for the control that takes the keys. These read the session through
 * callbacks whenever they are asked. WindowAccessibility keeps a copy of what it last reported,
 * compares it with the session on each of the session's signals and sends events for the
 * differences. It stays silent until accessibility is active or the window has been queried.
 */
#include "windowaccessibility.h"

#include "service/searchlist.h"
#include "session/dictionarysession.h"
#include "session/spokentext.h"
#include "window/buttonpanel.h"
#include "window/mainwindow.h"
#include "window/paintbox.h"
#include "window/quickpick.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>

#include <functional>

namespace lumio {

namespace {

// The program's own words here; lupdate finds them by this context.
QString spoken(const char *text) { return QCoreApplication::translate("Accessibility", text); }

// What a list shows: its rows' names, the selected row (-1 for none) and
// the selected row's description.
struct ListSource {
  // Has no default and must be set: it is called again for each row count, each row name and each
  // comparison in follow(), and calling an empty std::function throws.
  std::function<QStringList()> names;
  std::function<int()> selected = [] { return -1; };
  std::function<QString(int row)> description = [](int) { return QString(); };
};

class DictionaryWindowInterface;

// A part of the window that has no widget of its own: it reads the window's
// session each time it is asked, so it never shows an old state.
class PaintedPart : public QAccessibleInterface {
public:
  PaintedPart(MainWindow *window, QAccessibleInterface *parent) : window_(window), parent_(parent) {}

  // The QPointer turns null when the window is destroyed, so a part that outlives it reports
  // itself invalid and the other methods return empty values.
  bool isValid() const override { return !window_.isNull(); }
  // Without a QObject Qt cannot find the part through an object, which is why parts are registered
  // by hand and their ids kept for deletion.
  QObject *object() const override { return nullptr; }
  QWindow *window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QAccessibleInterface *parent() const override { return parent_; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  void setText(QAccessible::Text, const QString &) override {}
  // The whole canvas in screen coordinates. Parts without a narrower area of their own all report
  // this one.
  QRect rect() const override {
    if (!window_)
      return {};
    const QWidget *canvas = window_->contentCanvas();
    return QRect(canvas->mapToGlobal(QPoint(0, 0)), canvas->size());
  }
  QAccessible::State state() const override;

protected:
  QPointer<MainWindow> window_;
  QAccessibleInterface *parent_;
};

// The selected entry's translations or its explanation.
class TextPart : public PaintedPart {
public:
  // Keeps the label as a bare pointer, so it must be a string that lives as long as the part, such
  // as a literal. It is translated on each request, not here.
  TextPart(MainWindow *window, QAccessibleInterface *parent, const char *label, std::function<QString()> text)
      : PaintedPart(window, parent), label_(label), text_(std::move(text)) {}

  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QString text(QAccessible::Text t) const override {
    if (!window_)
      return {};
    switch (t) {
    // The content itself is the name, so that a reader speaks it when the part takes the focus;
    // the label is left for the description.
    case QAccessible::Name:
    case QAccessible::Value: return text_();
    case QAccessible::Description: return spoken(label_);
    default: return {};
    }
  }

private:
  const char *label_;
  std::function<QString()> text_;
};

class ListPart;

// One row of a list.
class ListRow : public PaintedPart {
public:
  ListRow(MainWindow *window, ListPart *list, int row);
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QRect rect() const override;

private:
  ListPart *list_;
  int row_;
};

// The entries, or the suggestions and search results under them. Its rows
// are made when first asked for and kept while the list has them, so that
// a row keeps its identity for assistive technology.
class ListPart : public PaintedPart {
public:
  ListPart(MainWindow *window, QAccessibleInterface *parent, std::function<QString()> name, ListSource source)
      : PaintedPart(window, parent), name_(std::move(name)), source_(std::move(source)) {}
  // Gone with the window's tree: nothing is reported, and the window, which
  // may be half destroyed, is not touched.
  ~ListPart() override {
    // child() registered these rows, so the list has to give them back: deleting by id removes a
    // row from Qt's registry and destroys it.
    for (const QAccessible::Id id : std::as_const(rows_))
      QAccessible::deleteAccessibleInterface(id);
  }

  QAccessible::Role role() const override { return QAccessible::List; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && window_ ? name_() : QString();
  }
  int childCount() const override { return window_ ? int(source_.names().size()) : 0; }
  // Makes the rows up to the index in order, so that a row's place in rows_ equals its number.
  // Asking an empty cache for row 3 makes rows 0 to 3; asking for row 1 afterwards makes none. An
  // index outside the present names gives null, even if a row for it is still cached.
  QAccessibleInterface *child(int index) const override {
    if (index < 0 || index >= childCount())
      return nullptr;
    while (rows_.size() <= index)
      rows_.append(QAccessible::registerAccessibleInterface(
          new ListRow(window_, const_cast<ListPart *>(this), int(rows_.size()))));
    return QAccessible::accessibleInterface(rows_[index]);
  }
  // Looks the child up by id among the rows made so far; an interface that is not one of them
  // gives -1.
  int indexOfChild(const QAccessibleInterface *child) const override {
    return int(rows_.indexOf(QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child))));
  }
  // Forgets the rows from count on (reporting them gone).
  void trim(int count) {
    // Takes rows from the end, so those that stay keep their numbers: with four rows and a count
    // of 2, row 3 goes first, then row 2.
    while (rows_.size() > count) {
      const QAccessible::Id id = rows_.takeLast();
      // The event refers to the interface, so it has to go out before the row is deleted.
      if (QAccessibleInterface *row = QAccessible::accessibleInterface(id); row && window_) {
        QAccessibleEvent gone(row, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
      }
      QAccessible::deleteAccessibleInterface(id);
    }
  }
  const ListSource &source() const { return source_; }

private:
  std::function<QString()> name_;
  ListSource source_;
  // The id at position i belongs to row i. Mutable because child() is const in Qt's interface but
  // fills this cache.
  mutable QList<QAccessible::Id> rows_;
};

// Defined after ListPart, since passing the list on as the parent interface needs the complete
// type.
ListRow::ListRow(MainWindow *window, ListPart *list, int row)
    : PaintedPart(window, list), list_(list), row_(row) {}

QString ListRow::text(QAccessible::Text t) const {
  if (!window_)
    return {};
  // The names may have become fewer since this row was made and before trim() removed it, hence
  // the range check below.
  const QStringList names = list_->source().names();
  if (t == QAccessible::Name)
    return row_ < names.size() ? names[row_] : QString();
  if (t == QAccessible::Description)
    return list_->source().description(row_);
  return {};
}

QRect ListRow::rect() const {
  if (!window_)
    return {};
  // An entry's strips, where the list is the entries; else the list's area.
  QRect area;
  // Child 1 is Entries in DictionaryWindowInterface::Part; the two must stay in step, or entries
  // lose their own areas.
  if (list_ == list_->parent()->child(1)) {
    for (const ClickStrip &strip : window_->contentLayout().strips) {
      // An entry may lie on several strips, and the result is the rectangle round them all. Strips
      // from 10 to 50 at top 0 and from 0 to 30 at top 20 give 50 x 36 pixels at (0, 0).
      if (strip.kind == 0 && strip.index == row_)
        area |= QRect(strip.left, strip.top, strip.right - strip.left, 16);
    }
  }
  // Rows of the other list arrive here with no area, as do entries without a strip in the present
  // layout; both fall back to the canvas.
  if (area.isEmpty())
    return PaintedPart::rect();
  return area.translated(window_->contentCanvas()->mapToGlobal(QPoint(0, 0)));
}

// The dictionary window: the typed text, the entries, the translations, the
// explanation, the suggestions and the button panel (the menu button), in
// this order.
class DictionaryWindowInterface : public QAccessibleWidget {
public:
  // The values are the child indexes that child() and indexOfChild() use. PartCount has to stay
  // last, because it is the number of children.
  enum Part { TypedText, Entries, Translations, Explanation, Suggestions, Menu, PartCount };

  explicit DictionaryWindowInterface(MainWindow *window)
      : QAccessibleWidget(window, QAccessible::Window,
                          QCoreApplication::translate("Accessibility", "Lumio dictionary")),
        window_(window) {
    // The callbacks below hold this plain pointer, so the parts test window_ before they call
    // them.
    DictionarySession *session = &window->session();
    entries_ = new ListPart(window, this,
                            [session] {
                              return session->enteredWord().isEmpty()
                                         ? QCoreApplication::translate("Accessibility", "Entries")
                                         : QCoreApplication::translate("Accessibility", "Entries of %1")
                                               .arg(session->enteredWord());
                            },
                            {[session] {
                               QStringList names;
                               for (const WordEntry &entry : session->model().entries)
                                 names.append(spokenWord(entry.word));
                               return names;
                             },
                             [session] { return session->selectedEntry(); },
                             [session](int row) {
                               // spokenTranslations takes the model and no row, so its text is
                               // given for the selected entry and every other row stays without a
                               // description.
                               return row == session->selectedEntry() ? spokenTranslations(session->model())
                                                                      : QString();
                             }});
    translations_ = new TextPart(window, this, QT_TRANSLATE_NOOP("Accessibility", "Translations"), [session] {
      // The translation the keys selected comes first, then all of them.
      const QString selected =
          spokenTranslation(session->model(), session->translationRow(), session->translationIndex());
      const QString all = spokenTranslations(session->model());
      // With "house" selected and "home, house" as the whole, the part reads "house. home, house".
      // Moving the selection thus changes the name even though the translations are the same.
      return selected.isEmpty() ? all : selected + QStringLiteral(". ") + all;
    });
    explanation_ = new TextPart(window, this, QT_TRANSLATE_NOOP("Accessibility", "Explanation"), [session] {
      const QList<WordEntry> &entries = session->model().entries;
      const int entry = session->selectedEntry();
      // The selection can be -1 or point past the entries, and both give an empty explanation.
      return entry >= 0 && entry < entries.size() ? spokenExplanation(entries[entry].word.detail) : QString();
    });
    // This list has no selection, hence the constant -1. Its rows are described by their key
    // instead: row 0 as F1, row 4 as F5.
    suggestions_ = new ListPart(window, this,
                                [window] {
                                  return window->session().searchResultCount() > 0
                                             ? QCoreApplication::translate("Accessibility", "Search results")
                                             : QCoreApplication::translate("Accessibility", "Suggestions");
                                },
                                {[window] { return suggestionWords(window); }, [] { return -1; },
                                 // The key that picks the row.
                                 [](int row) { return QStringLiteral("F%1").arg(row + 1); }});
    // The element type is spelled out because the four pointers are of two classes. Registering
    // hands each part to Qt, and the ids are what the destructor needs to delete them again.
    for (QAccessibleInterface *part :
         std::initializer_list<QAccessibleInterface *>{entries_, translations_, explanation_, suggestions_})
      ids_.append(QAccessible::registerAccessibleInterface(part));
  }

  ~DictionaryWindowInterface() override {
    // Deleting a list also deletes its rows, through ~ListPart.
    for (QAccessible::Id id : ids_)
      QAccessible::deleteAccessibleInterface(id);
  }

  // Asks quickPickFor for the five tags, so the list names the same words as the F1 to F5
  // commands. A hidden list gives no words and therefore no rows.
  static QStringList suggestionWords(MainWindow *window) {
    QStringList words;
    if (!window->listVisible())
      return words;
    for (int tag = 0; tag < 5; ++tag) {
      const QuickPick pick = quickPickFor(window->session().searchList(), window->model().startingWords,
                                          window->session().activeLanguage(), tag, window->keptList());
      if (pick.available)
        words.append(pick.word);
    }
    return words;
  }

  int childCount() const override { return PartCount; }
  // The typed text and the menu are real widgets, whose interfaces Qt looks up on each call; the
  // other four are the parts made in the constructor. Once the window is gone there are no
  // children.
  QAccessibleInterface *child(int index) const override {
    if (!window_)
      return nullptr;
    switch (index) {
    case TypedText: return QAccessible::queryAccessibleInterface(window_->keyReceiver());
    case Entries: return entries_;
    case Translations: return translations_;
    case Explanation: return explanation_;
    case Suggestions: return suggestions_;
    case Menu: return QAccessible::queryAccessibleInterface(window_->buttonPanel());
    default: return nullptr;
    }
  }
  // Compares pointers, which works because child() returns the same interface for a part each
  // time.
  int indexOfChild(const QAccessibleInterface *part) const override {
    for (int i = 0; i < PartCount; ++i) {
      if (child(i) == part)
        return i;
    }
    return -1;
  }
  // Reports the painted part the keys act on, which Qt cannot know from widget focus; without one,
  // Qt's own answer stands.
  QAccessibleInterface *focusChild() const override {
    if (QAccessibleInterface *part = focusedPart())
      return part;
    return QAccessibleWidget::focusChild();
  }

  // What the keys act on, while the window holds the keyboard focus: the
  // selected translation, the selected entry, or the typed text.
  QAccessibleInterface *focusedPart() const {
    if (!window_ || !window_->keyReceiver()->hasFocus())
      return nullptr;
    const DictionarySession &session = window_->session();
    // Tested before the entry, because an entry can be selected at the same time and the
    // translation is the narrower choice. An empty text means that no translation is selected.
    if (!spokenTranslation(session.model(), session.translationRow(), session.translationIndex()).isEmpty())
      return translations_;
    // A selection past the present entries is passed over, and the focus then falls to the typed
    // text.
    if (session.selectedEntry() >= 0 && session.selectedEntry() < session.model().entries.size())
      return entries_->child(session.selectedEntry());
    return child(TypedText);
  }

  ListPart *entries() const { return entries_; }
  TextPart *translations() const { return translations_; }
  TextPart *explanation() const { return explanation_; }
  ListPart *suggestions() const { return suggestions_; }

private:
  QPointer<MainWindow> window_;
  ListPart *entries_ = nullptr;
  TextPart *translations_ = nullptr;
  TextPart *explanation_ = nullptr;
  ListPart *suggestions_ = nullptr;
  QList<QAccessible::Id> ids_;
};

// The unchecked cast relies on windowInterfaceFactory making this type for a MainWindow, so the
// factory has to be installed before the window's interface is first asked for.
DictionaryWindowInterface *windowInterface(MainWindow *window) {
  return static_cast<DictionaryWindowInterface *>(QAccessible::queryAccessibleInterface(window));
}

bool isFocusedPart(const QAccessibleInterface *part, MainWindow *window) {
  return window && windowInterface(window)->focusedPart() == part;
}

// Stands below DictionaryWindowInterface because isFocusedPart needs that class complete. While
// the window is hidden, invisible is the one flag set here. The texts and the rows can take the
// focus; the lists around them cannot.
QAccessible::State PaintedPart::state() const {
  QAccessible::State s;
  if (!window_ || !window_->isVisible()) {
    s.invisible = true;
    return s;
  }
  s.readOnly = true;
  if (role() == QAccessible::StaticText || role() == QAccessible::ListItem) {
    s.focusable = true;
    s.focused = isFocusedPart(this, window_);
  }
  return s;
}

QAccessible::State ListRow::state() const {
  QAccessible::State s = PaintedPart::state();
  s.selectable = true;
  // Never true for a suggestion: that list reports -1, and rows count from 0.
  s.selected = window_ && list_->source().selected() == row_;
  return s;
}

// The typed text: the text of the control that takes the keys (it holds
// none itself), read-only to assistive technology.
class TypedTextInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit TypedTextInterface(QLineEdit *receiver, MainWindow *window)
      : QAccessibleWidget(receiver, QAccessible::EditableText), window_(window) {}

  // Qt finds the text methods through this cast; without it a reader would get the name and the
  // value but no text, cursor or length.
  void *interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                              : QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
    case QAccessible::Name: return QCoreApplication::translate("Accessibility", "Typed word");
    case QAccessible::Value: return typed();
    default: return QAccessibleWidget::text(t);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    // Replaces the widget's own flag. The control holds the keyboard focus even while the keys act
    // on an entry or a translation, and two parts would then claim the focus at once.
    s.focused = isFocusedPart(this, window_);
    return s;
  }

  // QAccessibleTextInterface: the whole text, the cursor at its end.
  void selection(int, int *start, int *end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return characterCount(); }
  void setCursorPosition(int) override {}
  // The end is exclusive: 1 to 3 of "abcd" gives "bc".
  QString text(int start, int end) const override { return typed().mid(start, end - start); }
  int characterCount() const override { return int(typed().size()); }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint &) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // An empty range and no attributes: the text has no formatting to report.
  QString attributes(int offset, int *start, int *end) const override {
    *start = *end = offset;
    return {};
  }

private:
  QString typed() const { return window_ ? window_->session().typedText() : QString(); }
  QPointer<MainWindow> window_;
};

// Qt calls this for objects of any kind; null leaves the object to Qt's other factories. It must
// therefore match narrowly, and the line edit counts only if it is its parent window's key
// receiver.
QAccessibleInterface *windowInterfaceFactory(const QString &, QObject *object) {
  if (auto *window = qobject_cast<MainWindow *>(object)) {
    // Qt asks for the interface itself whenever it shows the window, screen
    // reader or not; a question while accessibility is off comes from no reader.
    auto *follower = window->findChild<WindowAccessibility *>(QString(), Qt::FindDirectChildrenOnly);
    if (follower && QAccessible::isActive())
      follower->setQueried();
    return new DictionaryWindowInterface(window);
  }
  if (auto *receiver = qobject_cast<QLineEdit *>(object)) {
    auto *window = qobject_cast<MainWindow *>(receiver->parent());
    if (window && window->keyReceiver() == receiver)
      return new TypedTextInterface(receiver, window);
  }
  return nullptr;
}

} // namespace

// A null part, such as a row that child() refuses, is skipped without an event.
void WindowAccessibility::send(QAccessibleInterface *part, QAccessible::Event type) {
  if (!part)
    return;
  QAccessibleEvent event(part, type);
  send(&event);
}

WindowAccessibility::WindowAccessibility(MainWindow &window) : QObject(&window), window_(window) {
  // A function static, so the factory is installed once per process however many windows are made;
  // the returned value merely gives the static something to hold.
  static const bool installed = [] {
    QAccessible::installFactory(windowInterfaceFactory);
    return true;
  }();
  Q_UNUSED(installed);
  queried_ = QAccessible::isActive();
  // The starting point for the first comparison: text already there is not reported as inserted.
  typedText_ = window.session().typedText();
  // The window took the keys: the part they act on takes the focus once
  // the control's own focus event has gone out.
  window.keyReceiver()->installEventFilter(this);

  DictionarySession *session = &window.session();
  // Direct, and after the window's own connections: the window is laid out
  // before its parts are read.
  const auto direct = Qt::DirectConnection;
  connect(session, &DictionarySession::typedTextChanged, this, &WindowAccessibility::typedTextChanged,
          direct);
  // The loop needs one pointer type for its elements, so a signal added to this list must have the
  // same signature as the others.
  for (auto signal : {&DictionarySession::selectionChanged, &DictionarySession::contentChanged,
                      &DictionarySession::contentCleared})
    connect(session, signal, this, &WindowAccessibility::follow, direct);
  connect(session, &DictionarySession::enteredWordChanged, this, &WindowAccessibility::follow, direct);
}

bool WindowAccessibility::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn && watched == window_.keyReceiver()) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Zero is follow()'s id for no focused part. Clearing it makes the next follow()
          // announce the focus even when the same part has it again after the window was left.
          focused_ = 0;
          follow();
        },
        Qt::QueuedConnection);
  }
  // The event is watched, not consumed, so the control still handles it.
  return QObject::eventFilter(watched, event);
}

// Reports a change as one removal and one insertion after the common beginning. From "abcd" to
// "abxd" the common part is 2: "cd" is removed at 2, "xd" inserted at 2, and the cursor is at 4.
// The removal goes first, because the insertion's position counts in the text that is left.
void WindowAccessibility::typedTextChanged() {
  const QString typed = window_.session().typedText();
  if (queried_ || QAccessible::isActive()) {
    // Stays set from here on, so later changes are reported even if isActive() turns false.
    queried_ = true;
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(window_.keyReceiver());
    // The common beginning stays; the rest of the old text goes, the rest
    // of the new one comes.
    qsizetype common = 0;
    while (common < typed.size() && common < typedText_.size() && typed[common] == typedText_[common])
      ++common;
    if (common < typedText_.size()) {
      QAccessibleTextRemoveEvent removed(text, int(common), typedText_.mid(common));
      send(&removed);
    }
    if (common < typed.size()) {
      QAccessibleTextInsertEvent inserted(text, int(common), typed.mid(common));
      send(&inserted);
    }
    QAccessibleTextCursorEvent cursor(text, int(typed.size()));
    send(&cursor);
  }
  // Updated even when nothing was reported; otherwise the first report after a reader starts would
  // compare with outdated text.
  typedText_ = typed;
  follow();
}

// Compares each remembered value with the present one, stores the new value and then sends the
// event, so calling it again without a change sends nothing. The order matters at the end: entries
// are brought up to date before a row is selected, and the selection before the focus.
void WindowAccessibility::follow() {
  if (!queried_ && !QAccessible::isActive())
    return;
  queried_ = true;
  DictionaryWindowInterface *tree = windowInterface(&window_);
  const DictionarySession &session = window_.session();

  if (session.enteredWord() != enteredWord_) {
    enteredWord_ = session.enteredWord();
    send(tree->entries(), QAccessible::NameChanged);
  }
  const QStringList entries = tree->entries()->source().names();
  if (entries != entries_) {
    entries_ = entries;
    // Trimmed before the reorder is sent, so the rows that went are reported gone first and a
    // reader that asks anew finds no leftovers.
    tree->entries()->trim(int(entries.size()));
    send(tree->entries(), QAccessible::ObjectReorder);
  }
  const QString translations = spokenTranslations(session.model());
  // Worked out before the two fields are overwritten, as it is needed again for the focus below.
  const bool translationMoved =
      session.translationRow() != translationRow_ || session.translationIndex() != translationIndex_;
  translationRow_ = session.translationRow();
  translationIndex_ = session.translationIndex();
  if (translations != translations_ || translationMoved) {
    translations_ = translations;
    send(tree->translations(), QAccessible::NameChanged);
  }
  // Read through the part rather than the session, so the comparison covers exactly what a reader
  // would hear.
  const QString explanation = tree->explanation()->text(QAccessible::Name);
  if (explanation != explanation_) {
    explanation_ = explanation;
    send(tree->explanation(), QAccessible::NameChanged);
  }
  const QStringList listWords = tree->suggestions()->source().names();
  if (listWords != listWords_) {
    listWords_ = listWords;
    tree->suggestions()->trim(int(listWords.size()));
    send(tree->suggestions(), QAccessible::ObjectReorder);
  }

  // An index past the entries counts as no selection; a negative one is passed on as it is.
  const int selected = session.selectedEntry() < entries.size() ? session.selectedEntry() : -1;
  const bool selectionMoved = selected != selectedEntry_;
  selectedEntry_ = selected;
  // Losing the selection sends no event here but is remembered, so choosing the same row again is
  // reported.
  if (selectionMoved && selected >= 0) {
    QAccessibleInterface *row = tree->entries()->child(selected);
    // The row has just gained its description, since only the selected row has one.
    send(row, QAccessible::DescriptionChanged);
    send(row, QAccessible::Selection);
    send(tree->entries(), QAccessible::SelectionWithin);
  }

  // The focus moves with what the keys act on; a new selection in the same
  // part is announced as a new focus too.
  QAccessibleInterface *focused = tree->focusedPart();
  const QAccessible::Id focusedId = focused ? QAccessible::uniqueId(focused) : 0;
  // Moving between translations stays in one part and keeps its id, so translationMoved is what
  // gets that step announced.
  const bool moved = focusedId != focused_ || (focused == tree->translations() && translationMoved) ||
                     (focused && focused->role() == QAccessible::ListItem && selectionMoved);
  // Stored even when it is 0, so that the next part to take the focus counts as a move.
  focused_ = focusedId;
  if (focused && moved)
    send(focused, QAccessible::Focus);
}

} // namespace lumio
