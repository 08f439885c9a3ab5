#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace lumio {

class MainWindow;

// Makes the dictionary window readable by screen readers. Everything the
// window shows is painted, so its accessible tree is made here: the typed
// text as the focused text field, the word's entries as a list whose items
// read "word, type, notes" (the selected one with its translations as its
// description), the selected entry's translations and explanation as
// texts, and the list of suggestions or search results. The accessibility
// object follows the window's session and reports each change as the
// matching event; the focus follows what the keys act on: a selected
// translation, else the selected entry, else the typed text.
class WindowAccessibility : public QObject {
  Q_OBJECT
public:
  // Installs the interface factory once for the program.
  explicit WindowAccessibility(MainWindow &window);

  // The window's accessible tree was asked for: from now on every change is
  // reported (before, nobody listens and nothing is built).
  void setQueried() { queried_ = true; }

  // Where the events go; by default to the platform's accessibility (which
  // drops them unless a screen reader listens). Tests record them here.
  using EventSink = std::function<void(QAccessibleEvent *event)>;
  void setEventSink(EventSink sink) { sink_ = std::move(sink); }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void typedTextChanged();
  void follow();
  void send(QAccessibleInterface *part, QAccessible::Event type);
  void send(QAccessibleEvent *event) { sink_(event); }

  MainWindow &window_;
  bool queried_ = false;
  EventSink sink_ = &QAccessible::updateAccessibility;
  // What was last reported.
  QString typedText_;
  QString enteredWord_;
  QStringList entries_;
  QString translations_;
  QString explanation_;
  QStringList listWords_;
  int selectedEntry_ = -1;
  int translationRow_ = -1;
  int translationIndex_ = -1;
  QAccessible::Id focused_ = 0; // the part last reported focused, 0 for none
};

} // namespace lumio
