#include "debugtrace.h"

#include "service/wordlookup.h"
#include "session/dictionarysession.h"
#include "window/mainwindow.h"
#include "window/paintbox.h"

#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace lumio {

namespace {

// Looks the words up one by one; the next starts when the last one's
// fetches have ended.
class WordDriver : public QObject {
public:
  WordDriver(MainWindow &window, WordLookup &lookup, QStringList words)
      : QObject(&window), window_(window), lookup_(lookup), words_(std::move(words)) {
    connect(&lookup_, &WordLookup::allFetchesDone, this, &WordDriver::scheduleNext);
  }

  void scheduleNext() { QTimer::singleShot(0, this, &WordDriver::next); }

private:
  void next() {
    if (done_ == 0) {
      startWall_ = seconds(CLOCK_MONOTONIC);
      startProcessor_ = seconds(CLOCK_PROCESS_CPUTIME_ID);
    }
    if (done_ >= words_.size()) {
      if (done_++ == words_.size()) {
        const double wall = seconds(CLOCK_MONOTONIC) - startWall_;
        const double processor = seconds(CLOCK_PROCESS_CPUTIME_ID) - startProcessor_;
        std::fprintf(stderr, "lumio: %lld lookups done in %.3f ms, %.3f ms of processor time\n",
                     static_cast<long long>(words_.size()), wall * 1000, processor * 1000);
      }
      return;
    }
    const QString &word = words_[done_++];
    window_.session().setTypedText(word);
    window_.session().enterWord(word);
    if (lookup_.threadCount() == 0)
      scheduleNext();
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
  double startWall_ = 0;
  double startProcessor_ = 0;
};

class FirstPaintTrace : public QObject {
public:
  FirstPaintTrace(MainWindow &window, WordLookup &lookup, bool traceTime, QStringList words)
      : QObject(&window), window_(window), lookup_(lookup), traceTime_(traceTime), words_(std::move(words)) {
    window.headerCanvas()->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Paint)
      return false;
    watched->removeEventFilter(this);
    if (traceTime_)
      traceStartup("header painted");
    if (!words_.isEmpty())
      (new WordDriver(window_, lookup_, words_))->scheduleNext();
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
  new FirstPaintTrace(window, lookup, traceTime, wordFile.isEmpty() ? QStringList() : readWords(wordFile));
}

} // namespace lumio
