#include "debugtrace.h"

#include "service/wordlookup.h"
#include "session/dictionarysession.h"
#include "window/mainwindow.h"
#include "window/paintbox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <utility>

namespace lumio {

namespace {

// Looks the words up one by one, as a person does: the word is typed, the
// window shows it, and then it is entered with the Enter key. The figures cover the lookups
// alone, from each word entered to its entries painted; the typing before
// them is timed apart (the keystrokes that a person makes seconds earlier).
//
// A lookup ends when its fetch has ended and, if the reply left content to
// show, the content has been painted since the reply arrived. That paint
// comes from the window's update request, or from the window system's
// expose event when the window grew, which can come later.
class WordDriver : public QObject {
public:
  WordDriver(MainWindow &window, WordLookup &lookup, QStringList words)
      : QObject(&window), window_(window), lookup_(lookup), words_(std::move(words)) {
    // Connected after the session: the reply has changed the content when
    // this runs, and its paint is still to come.
    connect(&lookup_, &WordLookup::replyArrived, this, [this] { paintedSinceReply_ = false; });
    connect(&lookup_, &WordLookup::allFetchesDone, this, &WordDriver::stepAfterPaint);
    window.contentCanvas()->installEventFilter(this);
    // A reply whose content is never painted would stop the run: after this
    // long the lookup ends anyway, and the run reports it.
    paintTimeout_.setSingleShot(true);
    paintTimeout_.setInterval(2000);
    connect(&paintTimeout_, &QTimer::timeout, this, [this] {
      ++unpainted_;
      paintedSinceReply_ = true;
      stepAfterPaint();
    });
  }

  void start() { stepAfterPaint(); }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint && entering_) {
      ++paints_;
      paintedSinceReply_ = true;
      stepAfterPaint();
    }
    return false;
  }

  bool event(QEvent *event) override {
    if (event->type() != NextStep)
      return QObject::event(event);
    stepPosted_ = false;
    step();
    return true;
  }

private:
  static constexpr auto NextStep = QEvent::Type(QEvent::User + 1);

  struct Clocks {
    double wall = 0;
    double processor = 0;
  };

  // The window paints on a posted update request of low priority; an event
  // of a lower one is handled after it.
  void stepAfterPaint() {
    if (std::exchange(stepPosted_, true))
      return;
    QCoreApplication::postEvent(this, new QEvent(NextStep), Qt::LowEventPriority - 1);
  }

  void step() {
    if (entering_) {
      if (lookup_.runningFetches() > 0)
        return; // allFetchesDone steps on
      if (!paintedSinceReply_ && showsContent()) {
        if (!paintTimeout_.isActive())
          paintTimeout_.start();
        return; // the content's paint steps on
      }
      paintTimeout_.stop();
      add(looking_, since_);
      entering_ = false;
      ++done_;
    } else if (typing_) {
      add(typed_, since_);
      typing_ = false;
      entering_ = true;
      since_ = now();
      // Entered as a person enters it: with the Enter key.
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      QCoreApplication::sendEvent(window_.keyReceiver(), &enter);
      stepAfterPaint();
      return;
    }
    if (done_ < words_.size()) {
      typing_ = true;
      since_ = now();
      window_.session().setTypedText(words_[done_]);
      stepAfterPaint();
      return;
    }
    if (unpainted_ > 0)
      std::fprintf(stderr, "lumio: %d replies were not painted within 2 s\n", unpainted_);
    std::fprintf(stderr,
                 "lumio: %lld lookups done in %.3f ms, %.3f ms of processor time, %d paints; "
                 "typed in %.3f ms, %.3f ms of processor time\n",
                 static_cast<long long>(words_.size()), looking_.wall * 1000, looking_.processor * 1000,
                 paints_, typed_.wall * 1000, typed_.processor * 1000);
  }

  bool showsContent() const {
    const QWidget *content = window_.contentCanvas();
    return content->isVisible() && content->height() > 0;
  }

  static Clocks now() { return {seconds(CLOCK_MONOTONIC), seconds(CLOCK_PROCESS_CPUTIME_ID)}; }

  static void add(Clocks &sum, const Clocks &since) {
    const Clocks until = now();
    sum.wall += until.wall - since.wall;
    sum.processor += until.processor - since.processor;
  }

  static double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
  }

  MainWindow &window_;
  WordLookup &lookup_;
  QStringList words_;
  qsizetype done_ = 0;
  bool typing_ = false;
  bool entering_ = false;
  bool stepPosted_ = false;
  Clocks since_;
  Clocks looking_; // from each word entered to its entries painted
  Clocks typed_;   // from each word typed to the typed word painted
  int paints_ = 0; // of the content, while the words were entered
  bool paintedSinceReply_ = false;
  QTimer paintTimeout_;
  int unpainted_ = 0; // lookups that ended on the timeout
};

// Writes "lumio: entries painted <seconds>" at the first paint of the
// content after the entered word changed, wherever the word came from.
class EntriesPaintTrace : public QObject {
public:
  explicit EntriesPaintTrace(MainWindow &window) : QObject(&window), window_(window) {
    connect(&window.session(), &DictionarySession::enteredWordChanged, this, [this] { waiting_ = true; });
    window.contentCanvas()->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    const QWidget *content = window_.contentCanvas();
    if (event->type() == QEvent::Paint && waiting_ && content->isVisible() && content->height() > 0 &&
        !window_.session().working()) {
      waiting_ = false;
      traceStartup("entries painted");
    }
    return false;
  }

private:
  MainWindow &window_;
  bool waiting_ = false;
};

class FirstPaintTrace : public QObject {
public:
  FirstPaintTrace(MainWindow &window, WordLookup &lookup, bool traceTime, QStringList words)
      : QObject(&window), window_(window), lookup_(lookup), traceTime_(traceTime), words_(std::move(words)) {
    window.findChild<QWidget *>(QStringLiteral("headerCanvas"))->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Paint)
      return false;
    watched->removeEventFilter(this);
    if (traceTime_)
      traceStartup("header painted");
    if (!words_.isEmpty())
      (new WordDriver(window_, lookup_, words_))->start();
    return false;
  }

private:
  MainWindow &window_;
  WordLookup &lookup_;
  bool traceTime_;
  QStringList words_;
};

QStringList readWords(const QString &fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return {};
  QStringList words;
  for (const QByteArray &line : file.readAll().split('\n')) {
    const QString word = QString::fromUtf8(line).trimmed();
    if (!word.isEmpty())
      words.append(word);
  }
  return words;
}

} // namespace

void traceStartup(const char *moment) {
  static const bool on = qEnvironmentVariableIntValue("LUMIO_TRACE_STARTUP") == 1;
  if (!on)
    return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(stderr, "lumio: %s %lld.%09ld\n", moment, static_cast<long long>(now.tv_sec), now.tv_nsec);
}

void installDebugTrace(MainWindow &window, WordLookup &lookup) {
  const bool traceTime = qEnvironmentVariableIntValue("LUMIO_TRACE_STARTUP") == 1;
  const QString wordFile = qEnvironmentVariable("LUMIO_TRACE_WORDS");
  if (!traceTime && wordFile.isEmpty())
    return;
  if (traceTime)
    new EntriesPaintTrace(window);
  new FirstPaintTrace(window, lookup, traceTime, wordFile.isEmpty() ? QStringList() : readWords(wordFile));
}

} // namespace lumio
