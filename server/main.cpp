// lumio-service: the stand-in dictionary service of Lumio and the importer
// that builds its database from open dictionary data.
#include "http/httpservice.h"
#include "import/importer.h"
#include "store/schema.h"
#include "store/store.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <csignal>
#include <cstring>
#include <iostream>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// Printed by usageError on the error stream and by main on standard output. The defaults named
// here are set separately in serve, import and check, so a change to one has to be made in both
// places.
const char *Usage = R"(usage:
  lumio-service serve [--db FILE] [--port 8720] [--bind 127.0.0.1] [--threads 8] [--speech-app-id ID]
                      [--access-log FILE]
  lumio-service import [--out FILE] [--sources DIR...] [--no-examples] [--account USER:MD5]...
  lumio-service import --fixture [--out FILE]
  lumio-service check [--db FILE]

serve    answers the Lumio protocol from the database (default lumio.db); a new database
         renamed over it is served from the next request on; SIGHUP reads the database
         anew and opens the access log anew
import   builds the database (default lumio.db, lumio-fixture.db with --fixture) from the
         installed data packages, or from the folders given with --sources
check    exits with 0 when the database (default lumio.db) is what this import makes, else
         says why and exits with 1
)";

// Returns 2 for the caller to pass on as the exit code, which keeps a wrong command line apart
// from a failed run or an outdated database, both 1.
int usageError(const std::string &message) {
  std::cerr << "lumio-service: " << message << "\n" << Usage;
  return 2;
}

// Moves i onto the value only on success. A following argument that starts with two dashes counts
// as the next option, so "--db --port 80" leaves --db without a value; the caller's chain of
// conditions then falls through to its usage error.
bool takeValue(const std::vector<std::string> &args, size_t &i, std::string &value) {
  if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
    return false;
  value = args[++i];
  return true;
}

int serve(const std::vector<std::string> &args) {
  std::string db = "lumio.db";
  lumio::server::ServiceConfig config;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (args[i] == "--db" && takeValue(args, i, value))
      db = value;
    else if (args[i] == "--port" && takeValue(args, i, value))
      config.port = std::atoi(value.c_str());
    else if (args[i] == "--bind" && takeValue(args, i, value))
      config.bind = value;
    else if (args[i] == "--threads" && takeValue(args, i, value))
      config.threads = std::atoi(value.c_str());
    else if (args[i] == "--speech-app-id" && takeValue(args, i, value))
      config.speechAppId = value;
    else if (args[i] == "--access-log" && takeValue(args, i, value))
      config.accessLog = value;
    else
      return usageError("unknown or incomplete option " + args[i]);
  }
  // atoi gives 0 for text that is no number, so "--threads many" is refused here by the lower
  // bound.
  if (config.port < 0 || config.port > 65535 || config.threads < 1 || config.threads > 256)
    return usageError("--port must be 0..65535 and --threads 1..256");

  // SIGINT and SIGTERM end the service, SIGHUP reads the database and opens
  // the access log anew; a thread waits for them, so that all of it happens
  // outside a signal handler.
  sigset_t handledSignals;
  sigemptyset(&handledSignals);
  sigaddset(&handledSignals, SIGINT);
  sigaddset(&handledSignals, SIGTERM);
  sigaddset(&handledSignals, SIGHUP);
  // Has to come before the store and the service are made: new threads inherit the signal mask,
  // and a thread with these signals unblocked could receive one and end the process by its default
  // action. sigwait also needs them blocked.
  pthread_sigmask(SIG_BLOCK, &handledSignals, nullptr);

  try {
    lumio::server::Store store(db);
    store.readIndexesInBackground();
    lumio::server::HttpService service(store, config);
    const int port = service.bind();
    // The thread holds references to service and store, so it has to be joined before they go out
    // of scope at the end of the try block.
    std::thread signalWaiter([&service, &store, handledSignals] {
      for (;;) {
        int received = 0;
        sigwait(&handledSignals, &received);
        // SIGINT and SIGTERM stop the service and end this thread; after SIGHUP the loop goes on
        // waiting.
        if (received != SIGHUP)
          return service.stop();
        service.reopenAccessLog();
        store.reopen();
      }
    });
    std::cout << "lumio-service: serving " << db << " on http://" << config.bind << ":" << port
              << "/lumio/json.php" << std::endl;
    // Keeps this thread busy until the service ends, by stop from the waiter or on its own.
    service.listen();
    pthread_kill(signalWaiter.native_handle(), SIGTERM); // ends the waiting thread if listen ended first
    // The waiter's handle stays valid up to this join, so the signal sent above does no harm when
    // the waiter has already returned.
    signalWaiter.join();
  } catch (const std::exception &e) {
    std::cerr << "lumio-service: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

// argc is a reference because QGuiApplication keeps one to it, so the caller's variable has to
// outlive the application object.
int import(int &argc, char **argv, const std::vector<std::string> &args) {
  lumio::server::ImportOptions options;
  std::string out;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (args[i] == "--fixture") {
      options.fixture = true;
    } else if (args[i] == "--no-examples") {
      options.examples = false;
    } else if (args[i] == "--out" && takeValue(args, i, value)) {
      out = value;
    } else if (args[i] == "--account" && takeValue(args, i, value)) {
      // Splitting at the last colon lets a user name contain colons itself: "a:b:" followed by 32
      // characters gives the user "a:b". An empty name is refused.
      const size_t colon = value.rfind(':');
      if (colon == std::string::npos || colon == 0 || value.size() - colon - 1 != 32)
        return usageError("--account takes USER:MD5 with a 32-digit digest");
      options.accounts.push_back({value.substr(0, colon), value.substr(colon + 1)});
    } else if (args[i] == "--sources") {
      // Takes every argument up to the next one starting with two dashes. Folders from a repeated
      // --sources are added to the earlier ones.
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
        options.sourceDirs.emplace_back(args[++i]);
      if (options.sourceDirs.empty())
        return usageError("--sources needs at least one folder");
    } else {
      return usageError("unknown or incomplete option " + args[i]);
    }
  }
  // Folders given with --sources take precedence over the fixture folder, while the fixture option
  // itself stays set.
  if (options.fixture && options.sourceDirs.empty())
    options.sourceDirs = {LUMIO_FIXTURE_DIR};
  options.output = out.empty() ? (options.fixture ? "lumio-fixture.db" : "lumio.db") : out;

  // The glyph sheet is drawn with text, which needs a GUI application; no
  // display is needed for drawing into an image.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt chooses its platform plugin in this constructor, so the variable has to be set before it.
  // The object must also live until runImport has returned.
  QGuiApplication app(argc, argv);
  try {
    lumio::server::runImport(options, std::cout);
  } catch (const std::exception &e) {
    std::cerr << "lumio-service: import failed: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

// Exits with 0 for a current database, 1 with the reason for any other, and 2 for a wrong option,
// so a script can tell the cases apart.
int check(const std::vector<std::string> &args) {
  std::string db = "lumio.db";
  for (size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (args[i] == "--db" && takeValue(args, i, value))
      db = value;
    else
      return usageError("unknown or incomplete option " + args[i]);
  }
  std::string reason;
  if (!lumio::server::isCurrentDatabase(db, reason)) {
    std::cout << "lumio-service: " << db << ": " << reason << std::endl;
    return 1;
  }
  std::cout << "lumio-service: " << db << " is current" << std::endl;
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    std::cout << Usage;
    // A missing command is an error with exit code 2, while asking for help succeeds.
    return args.empty() ? 2 : 0;
  }
  const std::string command = args[0];
  args.erase(args.begin());
  if (command == "serve")
    return serve(args);
  if (command == "check")
    return check(args);
  if (command == "import") {
    // Qt gets to see the program name alone; otherwise it would look through the importer's
    // options for its own.
    int qtArgc = 1;
    return import(qtArgc, argv, args);
  }
  return usageError("unknown command " + command);
}
