// The history's costs: what recording a lookup costs the window's thread
// (the write itself runs on the history's thread), reading a long history
// from its database, and what a key typed while a long history is shown
// costs the window's thread (the list is narrowed; its keys were made where
// it was read).
#include "dictionary/languages.h"
#include "history/historydatabase.h"
#include "history/historylist.h"
#include "history/historystore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace lumio;

void recordLookup(benchmark::State &state) {
  QTemporaryDir folder;
  HistoryStore store(folder.filePath(QStringLiteral("lumio.sqlite")));
  store.flush(); // opened
  const QString word = QStringLiteral("light");
  for (auto _ : state)
    store.recordLookup(English, word);
  store.flush(); // after the timed loop
}
BENCHMARK(recordLookup)->Unit(benchmark::kMicrosecond);

void readHistory(benchmark::State &state) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("lumio.sqlite"));
  {
    HistoryStore store(file);
    for (int i = 0; i < state.range(0); ++i)
      store.recordLookup(i % LanguageCount, QStringLiteral("word%1").arg(i));
  }
  HistoryDatabase db;
  db.open(file);
  for (auto _ : state)
    benchmark::DoNotOptimize(db.history());
}
BENCHMARK(readHistory)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A history of 100,000 words, shown: each key of "house" typed and erased
// narrows or widens it, as the window does on every key.
void filterHistory(benchmark::State &state) {
  QList<HistoryEntry> history;
  for (int i = 0; i < state.range(0); ++i)
    history.append({i % LanguageCount, QStringLiteral("word%1house").arg(i * 7919 % 100003), i, 1});
  HistoryList list = HistoryList::ofHistory(history);
  const QStringList typed{QStringLiteral("h"),     QStringLiteral("ho"),
                          QStringLiteral("hou"),   QStringLiteral("hous"),
                          QStringLiteral("house"), QStringLiteral("hous"),
                          QStringLiteral("hou"),   QStringLiteral("ho"),
                          QStringLiteral("h"),     QString()};
  qsizetype key = 0;
  for (auto _ : state) {
    list.setFilter(typed[key++ % typed.size()]);
    benchmark::DoNotOptimize(list.pageRows());
  }
}
BENCHMARK(filterHistory)->Arg(100000)->Unit(benchmark::kMillisecond);

// Building the shown list of 100,000 words (on the history's thread).
void listHistory(benchmark::State &state) {
  QList<HistoryEntry> history;
  for (int i = 0; i < state.range(0); ++i)
    history.append({i % LanguageCount, QStringLiteral("word%1").arg(i), i, 1});
  for (auto _ : state)
    benchmark::DoNotOptimize(HistoryList::ofHistory(history));
}
BENCHMARK(listHistory)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv); // the history's thread runs an event loop
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
