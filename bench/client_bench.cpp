// The client's hot paths, measured the way the window runs them, against
// cached replies of 1, 10 and 40 entries (apple, light, run):
//
//   CachedLookup   readWordFile, entry 0 selected (loadTranslations), the
//                  layout measured and drawn, the picture step, the header
//                  repainted, and the window painted
//   ReadParseFloor reading the same file and parsing its JSON, nothing else
//   LayOutAndDraw  one layout and drawing pass of the selected entry's content
//   LayOut         one layout pass of the same
//   KeyPress       a typed character through the repainted header, while
//                  typing and as the first key after a shown word
//   Find/drawList  the term search against the stand-in service over
//                  loopback, and painting its first page
//
// The window is real and shown on the offscreen platform; the stand-in
// service runs in this process on a free port of 127.0.0.1 over the
// database named by LUMIO_BENCH_DB (default: the build's fixture database).
// After Google Benchmark's own report two tables give the median of each
// case and the cached lookup's ratio to its floor: by the wall clock, and by
// the main thread's processor time (the steadier figure on a busy machine).
#include "http/httpservice.h"
#include "store/store.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "service/datafolders.h"
#include "service/glyphset.h"
#include "service/picturedownload.h"
#include "service/searchlist.h"
#include "service/servicetransport.h"
#include "service/wordlookup.h"
#include "session/dictionarysession.h"
#include "window/listpainter.h"
#include "window/lookupwiring.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace lumio;
using Clock = std::chrono::steady_clock;

// The cached replies, by their number of entries.
struct Reply {
  const char *file;
  const char *word;
};
const std::map<int, Reply> Replies = {
    {1, {"en-apple.json", "apple"}}, {10, {"en-light.json", "light"}}, {40, {"en-run.json", "run"}}};

// Every timed iteration, by case name, for the medians at the end.
std::map<std::string, std::vector<double>> &samples() {
  static std::map<std::string, std::vector<double>> all;
  return all;
}

// The same iterations' thread processor times, by the wall-clock list.
std::map<const std::vector<double> *, std::vector<double>> &cpuSamples() {
  static std::map<const std::vector<double> *, std::vector<double>> all;
  return all;
}

// NaN for a case that did not run (left out by --benchmark_filter).
double median(std::vector<double> values) {
  if (values.empty())
    return std::numeric_limits<double>::quiet_NaN();
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// A figure of the tables, right-aligned in width: "n/a" when the case did not run.
std::string cell(double value, int width, int precision = 1) {
  char text[32];
  if (!std::isnan(value))
    std::snprintf(text, sizeof text, "%*.*f", width, precision, value);
  else
    std::snprintf(text, sizeof text, "%*s", width, "n/a");
  return text;
}

// The calling thread's processor time in seconds: on a machine shared with
// other work it shows what the code costs when wall time shows the queue.
double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Times one iteration: the benchmark's manual time (wall clock), and a
// sample of each clock.
template <typename F> void timed(benchmark::State &state, std::vector<double> &into, F &&work) {
  const auto start = Clock::now();
  const double cpuStart = threadSeconds();
  work();
  const double cpu = threadSeconds() - cpuStart;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  state.SetIterationTime(seconds);
  into.push_back(seconds * 1e6);
  cpuSamples()[&into].push_back(cpu * 1e6);
}

void reportMedian(benchmark::State &state, const std::vector<double> &values) {
  if (const double wall = median(values); !std::isnan(wall))
    state.counters["median_us"] = wall;
  if (const double cpu = median(cpuSamples()[&values]); !std::isnan(cpu))
    state.counters["median_cpu_us"] = cpu;
}

// The stand-in service in this process, for the glyph set and the search.
class Service {
public:
  explicit Service(const std::string &db) : store_(db) {
    server::ServiceConfig config;
    config.port = 0;
    config.threads = 2;
    service_ = std::make_unique<server::HttpService>(store_, config);
    port_ = service_->bind();
    thread_ = std::thread([this] { service_->listen(); });
    while (!service_->isRunning())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Service() {
    service_->stop();
    thread_.join();
  }
  QString site() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
  QString url() const { return site() + QStringLiteral("/lumio/json.php"); }

private:
  server::Store store_;
  std::unique_ptr<server::HttpService> service_;
  std::thread thread_;
  int port_ = 0;
};

// The program as the start-up wires it, over a temporary data folder that
// holds the three cached replies.
class Client {
public:
  explicit Client(const std::string &db) : service(db) {
    createStartupFolders(dataRoot);
    createJsonFolders(dataRoot);
    for (const auto &[count, reply] : Replies) {
      const QString name = fileOf(count);
      QFile::remove(name);
      QFile::copy(QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/") + QLatin1String(reply.file), name);
    }
    loadGlyphSet(glyphs, transport, {service.url(), service.site(), {}, {}, dataRoot}, {});
    lookup.setService(service.url(), {}, {});
    search.setService(service.url(), {}, {});
    session.setPictureSource(&pictures, dataRoot, service.site());
    connectWordLookup(window, lookup);
    window.setGlyphSet(&glyphs);
    session.setSearchList(&search);
    window.initialize();
    session.setActiveLanguage(English);
    window.show();
    QApplication::processEvents();
  }

  QString fileOf(int count) const {
    const QString word = QLatin1String(Replies.at(count).word);
    return wordCacheFile(dataRoot, English, wordKeyFor(English, word));
  }

  // The lookup of a cached word as the entered-word rule runs it, after
  // the caption was typed.
  void showWord(int count) {
    const QString word = QLatin1String(Replies.at(count).word);
    session.setTypedText(word);
    session.selectEntry(-1);
    lookup.readWordFile(English, fileOf(count));
    session.selectEntry(0);
    QCoreApplication::sendPostedEvents(); // the window painted
  }

  QTemporaryDir dir;
  const QString dataRoot = dir.path() + QLatin1Char('/');
  Service service;
  ServiceTransport transport;
  GlyphSet glyphs;
  WordLookup lookup{transport, dataRoot};
  SearchList search{transport};
  PictureDownloads pictures{transport};
  DictionarySession session{lookup};
  MainWindow window{session};
};

std::unique_ptr<Client> client;

std::string caseName(const char *name, int count) { return std::string(name) + "/" + std::to_string(count); }

void CachedLookup(benchmark::State &state) {
  const int count = int(state.range(0));
  const QString word = QLatin1String(Replies.at(count).word);
  const QString file = client->fileOf(count);
  DictionarySession &session = client->session;
  session.setTypedText(word);
  auto &into = samples()[caseName("CachedLookup", count)];
  for (auto _ : state) {
    session.selectEntry(-1);
    QCoreApplication::sendPostedEvents();
    timed(state, into, [&] {
      client->lookup.readWordFile(English, file);
      session.selectEntry(0);
      // The content is drawn, and the window painted, as the event loop
      // does next.
      QCoreApplication::sendPostedEvents();
    });
  }
  reportMedian(state, into);
  state.counters["entries"] = double(client->lookup.model().entries.size());
}

void ReadParseFloor(benchmark::State &state) {
  const int count = int(state.range(0));
  const QString file = client->fileOf(count);
  auto &into = samples()[caseName("ReadParseFloor", count)];
  for (auto _ : state) {
    timed(state, into, [&] {
      QFile f(file);
      f.open(QIODevice::ReadOnly);
      const QByteArray bytes = f.readAll();
      nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
      benchmark::DoNotOptimize(document);
    });
  }
  reportMedian(state, into);
}

void LayOutAndDraw(benchmark::State &state) {
  const int count = int(state.range(0));
  client->showWord(count);
  ContentPainter painter;
  painter.setGlyphSet(&client->glyphs);
  const WordModel &model = client->lookup.model();
  ContentState content;
  content.selectedEntry = 0;
  QImage canvas(MainWindow::WindowWidth, painter.layOut(model, content).height(), QImage::Format_RGB32);
  auto &into = samples()[caseName("LayOutAndDraw", count)];
  for (auto _ : state) {
    timed(state, into, [&] {
      const ContentLayout layout = painter.layOut(model, content);
      painter.draw(canvas, layout, layout.blockHeight);
      benchmark::DoNotOptimize(layout.height());
    });
  }
  reportMedian(state, into);
  state.counters["height"] = canvas.height();
}

void LayOut(benchmark::State &state) {
  const int count = int(state.range(0));
  client->showWord(count);
  ContentPainter painter;
  painter.setGlyphSet(&client->glyphs);
  const WordModel &model = client->lookup.model();
  ContentState content;
  content.selectedEntry = 0;
  auto &into = samples()[caseName("LayOut", count)];
  for (auto _ : state)
    timed(state, into, [&] { benchmark::DoNotOptimize(painter.layOut(model, content).blockHeight); });
  reportMedian(state, into);
}

// Arg 0: typing a word into an empty window; arg N: the first key after a
// word of N entries was shown (the content is cleared and the window shrinks).
void KeyPress(benchmark::State &state) {
  const int count = int(state.range(0));
  DictionarySession &session = client->session;
  session.setTypedText(QString());
  auto &into = samples()[caseName("KeyPress", count)];
  for (auto _ : state) {
    state.PauseTiming();
    if (count > 0)
      client->showWord(count);
    else if (session.typedText().size() >= 20)
      session.setTypedText(QString());
    state.ResumeTiming();
    timed(state, into, [&] {
      session.typeCharacter(u'e');
      QCoreApplication::sendPostedEvents(); // the header painted, as the event loop does next
    });
  }
  reportMedian(state, into);
}

const QString SearchTerm = qEnvironmentVariableIsSet("LUMIO_BENCH_TERM")
                               ? qEnvironmentVariable("LUMIO_BENCH_TERM")
                               : QStringLiteral("apple");

// A search from the command to its end, as the window waits for it.
void findAndWait(SearchList &search) {
  QEventLoop loop;
  QObject::connect(&search, &SearchList::searchEnded, &loop, &QEventLoop::quit);
  search.find(English, SearchTerm, false);
  if (search.searching())
    loop.exec();
}

void find(benchmark::State &state) {
  auto &into = samples()["Find"];
  for (auto _ : state)
    timed(state, into, [&] { findAndWait(client->search); });
  reportMedian(state, into);
  state.counters["terms"] = client->search.count();
}

void DrawListPage(benchmark::State &state) {
  findAndWait(client->search);
  ListContent content;
  content.search = &client->search;
  content.typedText = SearchTerm;
  content.activeLanguage = English;
  content.listVisible = true;
  content.listHeight = ListSurfaceHeight;
  QImage listSurface_(ListSurfaceWidth, ListSurfaceHeight, QImage::Format_RGB32);
  auto &into = samples()["DrawList"];
  for (auto _ : state)
    timed(state, into, [&] { benchmark::DoNotOptimize(drawList(listSurface_, content)); });
  reportMedian(state, into);
}

BENCHMARK(CachedLookup)->Arg(1)->Arg(10)->Arg(40)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadParseFloor)->Arg(1)->Arg(10)->Arg(40)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(LayOutAndDraw)->Arg(1)->Arg(10)->Arg(40)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(LayOut)->Arg(1)->Arg(10)->Arg(40)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyPress)->Arg(0)->Arg(1)->Arg(10)->Arg(40)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(find)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawListPage)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One table per clock: wall time, and the main thread's processor time.
// A case that did not run shows "n/a".
void printTable(const char *title, const std::function<double(const std::string &)> &of) {
  std::printf("\nmedians, %s (microseconds)\n", title);
  std::printf("%-8s %10s %10s %7s %12s %12s %10s\n", "entries", "lookup", "floor", "ratio", "LayOutAndDraw",
              "LayOut", "first key");
  for (const auto &[count, reply] : Replies) {
    const double lookup = of(caseName("CachedLookup", count));
    const double floor = of(caseName("ReadParseFloor", count));
    const double ratio = floor > 0 ? lookup / floor : std::numeric_limits<double>::quiet_NaN();
    std::printf("%-8d %s %s %s %s %s %s\n", count, cell(lookup, 10).c_str(), cell(floor, 10).c_str(),
                cell(ratio, 7, 2).c_str(), cell(of(caseName("LayOutAndDraw", count)), 12).c_str(),
                cell(of(caseName("LayOut", count)), 12).c_str(),
                cell(of(caseName("KeyPress", count)), 10).c_str());
  }
  std::printf("keystroke while typing %s, Find \"%s\" %s, DrawList %s\n",
              cell(of(caseName("KeyPress", 0)), 0).c_str(), SearchTerm.toUtf8().constData(),
              cell(of("Find"), 0).c_str(), cell(of("DrawList"), 0).c_str());
}

void printSummary() {
  printTable("wall clock", [](const std::string &name) { return median(samples()[name]); });
  printTable("main thread processor time",
             [](const std::string &name) { return median(cpuSamples()[&samples()[name]]); });
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string db = qEnvironmentVariableIsSet("LUMIO_BENCH_DB")
                             ? qEnvironmentVariable("LUMIO_BENCH_DB").toStdString()
                             : std::string(LUMIO_BINARY_DIR "/server/lumio-fixture.db");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  client = std::make_unique<Client>(db);
  benchmark::RunSpecifiedBenchmarks();
  printSummary();
  client.reset();
  benchmark::Shutdown();
  return 0;
}
