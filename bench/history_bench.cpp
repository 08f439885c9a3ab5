// The history's costs: what recording a lookup costs the window's thread
// (the write itself runs on the history's thread), and reading a long
// history from its database.
#include "dictionary/languages.h"
#include "history/historydatabase.h"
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

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv); // the history's thread runs an event loop
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
