// The lookup against a real service peer on 127.0.0.1: cache misses fetched
// in the background, cache hits, failures, the busy count, numbers.
#include "dictionary/languages.h"
#include "service/busyfiles.h"
#include "service/datafolders.h"
#include "service/servicetransport.h"
#include "service/wordlookup.h"
#include "support/fixtureserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <thread>

using namespace lumio;
using lumio::test::FixtureServer;

namespace {
// The first test checks that both values arrive unchanged in the service request.
const QString User = QStringLiteral("guest@lumio.local");
const QString PassMd5 = QStringLiteral("0a4f3c5e8d9b1a2c3d4e5f60718293a4");

// LUMIO_TEST_DATA_DIR must expand to a string literal, because it is joined to "/replies/" while
// compiling.
QString fixturePath(const char *name) {
  return QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/") + QLatin1String(name);
}

// EXPECT_TRUE is used because the ASSERT macros need a function that returns void. When the file
// does not open, the failure is recorded and an empty array comes back.
QByteArray fixture(const char *name) {
  QFile file(fixturePath(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// Runs the event loop until done() holds (false after 20 s).
bool waitUntil(const std::function<bool()> &done) {
  // done() is asked before any event is processed, so a condition that already holds returns at
  // once. It is asked again after the loop, so one met in the last round still counts as success.
  const QDeadlineTimer deadline(20000);
  while (!done() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  return done();
}

// What the caller of the lookup is told, and its answer to selections: the
// entry's translations are loaded.
struct CallerRecord {
  QList<int> selections;
  QList<bool> busy;
  QStringList replyTexts;
  QStringList failures;
  QStringList lastWords;
  // Texts returned in a LookupOutcome by the call itself, as opposed to failures, which collects
  // what the fetchFailed signal reports later.
  QStringList errors;
  int layouts = 0;
  int fetchesDone = 0;
};

// Plays the part of the session around a WordLookup. enter() starts a lookup and handles its
// immediate outcome through take(); the replyArrived handler from SetUp() finishes a cache miss
// once the event loop runs. Both paths write into record, which tests compare with exact
// sequences, so an extra or missing select() call breaks them.
class LookupTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The trailing slash is needed because paths below the root are made by plain appending, as in
    // cacheFile().
    dataRoot = dir.path() + u'/';
    // Several tests copy files straight into json/en, so the language folders must exist before
    // the test body starts.
    createStartupFolders(dataRoot);
    ASSERT_TRUE(server.start());
    lookup = std::make_unique<WordLookup>(transport, dataRoot);
    lookup->setService(server.url(), User, PassMd5);
    lookup->setLanguage(English);
    // The lookup is both sender and context object of the connections, so they end with it.
    WordLookup *l = lookup.get();
    // What the session does with the outcomes: a word without entries drops
    // the selection; a reply that arrived for the entered word is shown with
    // its first entry selected.
    QObject::connect(l, &WordLookup::replyArrived, l, [this](const ArrivedReply &arrived) {
      // One reply can stand for several entered spellings that share a cache key. The comparison
      // is exact: a reply for "lime" is ignored here once entered has become "other", although its
      // file is already in the cache.
      if (!arrived.words.contains(entered))
        return;
      take(lookup->showArrivedReply(entered, arrived));
      // The old selection is dropped before entry 0 is chosen, so a shown reply with entries adds
      // -1 and 0 to the record, and one without entries adds just -1.
      select(-1);
      if (!lookup->model().entries.isEmpty())
        select(0);
    });
    QObject::connect(l, &WordLookup::busyChanged, l, [this](bool busy) { record.busy.append(busy); });
    QObject::connect(l, &WordLookup::replyTextProblem, l,
                     [this](const QString &t) { record.replyTexts.append(t); });
    QObject::connect(l, &WordLookup::fetchFailed, l, [this](const QString &word, const QString &why) {
      record.failures.append(word + ": " + why);
    });
    QObject::connect(l, &WordLookup::lastWordChanged, l, [this](int language, const QString &word) {
      record.lastWords.append(LanguageCodes[language] + u'=' + word);
    });
    QObject::connect(l, &WordLookup::allFetchesDone, l, [this] { ++record.fetchesDone; });
  }

  // The entered-word rule of the session: look the word up, select entry 0.
  void enter(const QString &word, int language = English) {
    // Set before lookUp() so that the replyArrived handler compares a later reply with this word
    // and not with the previous one.
    entered = word;
    take(lookup->lookUp(language, word));
    // Entries are present here after a cache hit or a spelt number. After a miss the model is
    // empty, and the replyArrived handler makes the selection later.
    if (!lookup->model().entries.isEmpty())
      select(0);
  }

  // Entries and failure are handled independently, since one outcome can carry both: a number that
  // cannot be spelt still gets an entry and also reports an error.
  void take(const LookupOutcome &outcome) {
    if (outcome.entries == LookupOutcome::Entries::Read)
      ++record.layouts;
    else if (outcome.entries == LookupOutcome::Entries::Cleared)
      select(-1);
    if (outcome.failure)
      record.errors.append(*outcome.failure);
  }

  // A negative index means no selection. It is recorded like the others but loads no translations.
  void select(int entry) {
    record.selections.append(entry);
    if (entry >= 0)
      lookup->loadTranslations(entry);
  }

  // Returns at once when nothing is running. Otherwise it runs the event loop, which also lets the
  // signal handlers fill record before the test looks at it.
  bool waitForFetches() {
    return waitUntil([this] { return lookup->runningFetches() == 0; });
  }

  // The folder is the lower-case language code and the file name is the key without an extension,
  // so "en" and "LIME" give json/en/LIME below the data root.
  QString cacheFile(const char *lang, const QString &key) const {
    return dataRoot + QLatin1String("json/") + QLatin1String(lang) + u'/' + key;
  }

  // Hidden entries are listed too, so a leftover temporary file would show up in the comparison.
  // QDir sorts by name by default, which is why the expected lists are in alphabetical order.
  QStringList cacheFolder(const char *lang) const {
    return QDir(dataRoot + QLatin1String("json/") + QLatin1String(lang))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  // The order of these members matters. They are destroyed in reverse, so the lookup goes before
  // the transport it was given and the server it talks to, and the folder is removed after all of
  // them.
  QTemporaryDir dir;
  QString dataRoot;
  FixtureServer server;
  ServiceTransport transport;
  std::unique_ptr<WordLookup> lookup;
  QString entered;
  CallerRecord record;
};

TEST_F(LookupTest, CacheMissFetchesOnceThenTheCacheAnswers) {
  server.setReplyFile("EN", "lime", fixturePath("ok-entries.json"));
  enter("lime");
  // The event loop has not run since enter(), so this shows the state right after a miss: an empty
  // model, one running fetch and one busy report.
  EXPECT_TRUE(lookup->model().entries.isEmpty());
  EXPECT_EQ(lookup->runningFetches(), 1);
  EXPECT_EQ(record.busy, QList<bool>({true}));
  ASSERT_TRUE(waitForFetches());

  ASSERT_EQ(server.requestCount(), 1);
  const FixtureServer::Request request = server.requests()[0];
  EXPECT_EQ(request.action, "equal");
  EXPECT_EQ(request.user, User);
  EXPECT_EQ(request.passmd5, PassMd5);
  EXPECT_EQ(request.lang, "EN");
  EXPECT_EQ(request.word, "lime");
  EXPECT_EQ(cacheFolder("en"), QStringList({"LIME"}));

  // The completion showed the word with its first entry selected.
  EXPECT_EQ(record.busy, QList<bool>({true, false}));
  // The first -1 comes from the cleared outcome of the miss in enter(). The second -1 and the 0
  // come from the replyArrived handler.
  EXPECT_EQ(record.selections, QList<int>({-1, -1, 0}));
  EXPECT_EQ(record.lastWords, QStringList({"EN=lime"}));
  EXPECT_EQ(record.fetchesDone, 1);
  const WordModel &model = lookup->model();
  ASSERT_EQ(model.entries.size(), 2);
  EXPECT_EQ(model.previousWord, "LILY");
  EXPECT_EQ(model.nextWord, "LIMERICK");
  EXPECT_EQ(model.startingWords.size(), 3);
  // The translation fields are filled because selecting entry 0 called loadTranslations(0).
  EXPECT_EQ(model.translatedWord, "lime");
  EXPECT_EQ(model.translatedId, 501);
  EXPECT_EQ(model.glyphId, 4); // "[bot.]"
  for (const WordList &list : model.translations)
    EXPECT_EQ(list.size(), 2);
  EXPECT_TRUE(record.failures.isEmpty());
  EXPECT_TRUE(record.replyTexts.isEmpty());

  // Again: read from the cache, no request, no fetch.
  record = {};
  enter("lime");
  EXPECT_EQ(server.requestCount(), 1);
  EXPECT_EQ(lookup->runningFetches(), 0);
  EXPECT_TRUE(record.busy.isEmpty());
  EXPECT_EQ(lookup->model().entries.size(), 2);
  // A cache hit reports its entries as read, not cleared, so no -1 comes before the selection.
  EXPECT_EQ(record.selections, QList<int>({0}));
  EXPECT_EQ(record.lastWords, QStringList({"EN=lime"}));
}

TEST_F(LookupTest, TwoFetchesAtOnceKeepTheBusyCount) {
  server.setReplyFile("EN", "lime", fixturePath("ok-entries.json"));
  server.setReplyFile("EN", "cat", fixturePath("pict-null-no-size.json"));
  // Holding the replies keeps both fetches open together. Without it the first could finish before
  // the second starts, and busy would change four times instead of twice.
  server.holdReplies();
  enter("lime");
  enter("cat");
  ASSERT_TRUE(server.waitForHeld(2));
  EXPECT_EQ(lookup->runningFetches(), 2);
  // Busy is reported when the count leaves zero and when it returns to zero, so the second fetch
  // adds no report.
  EXPECT_EQ(record.busy, QList<bool>({true}));
  server.releaseReplies();
  ASSERT_TRUE(waitForFetches());

  EXPECT_EQ(record.busy, QList<bool>({true, false}));
  EXPECT_EQ(record.fetchesDone, 1);
  EXPECT_EQ(server.requestCount(), 2);
  EXPECT_EQ(cacheFolder("en"), QStringList({"CAT", "LIME"}));
  // Only the word still entered is shown; the other one waits in the cache.
  ASSERT_EQ(lookup->model().entries.size(), 1);
  EXPECT_EQ(lookup->model().entries[0].word.text, "cat");
  EXPECT_EQ(record.lastWords, QStringList({"EN=cat"}));
  // The reply that was not shown earlier is now read from its file, so the request count stays at
  // 2.
  enter("lime");
  EXPECT_EQ(lookup->model().entries.size(), 2);
  EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(LookupTest, OneFetchPerCacheFile) {
  // Šuma and šuma share a key but are not the same entered word: the one
  // entered last is shown when the single fetch completes.
  server.setReply("YU", QString::fromUtf8("Šuma"), fixture("pict-null-no-size.json"));
  lookup->setLanguage(Serbian);
  server.holdReplies();
  enter(QString::fromUtf8("Šuma"), Serbian);
  enter(QString::fromUtf8("šuma"), Serbian);
  // A refresh normally fetches even when a file exists, but here it joins the fetch already
  // running for the same key. A third spelling therefore still causes no second request.
  lookup->refreshWord(Serbian, QString::fromUtf8("ŠUMA"));
  ASSERT_TRUE(server.waitForHeld(1));
  EXPECT_EQ(lookup->runningFetches(), 1);
  // The key is the upper-case Cyrillic form, so the Latin spellings Šuma, šuma and ŠUMA lead to
  // one file. The claim on it lasts as long as the fetch.
  EXPECT_TRUE(isFileClaimed(cacheFile("yu", QString::fromUtf8("ШУМА"))));
  server.releaseReplies();
  ASSERT_TRUE(waitForFetches());
  EXPECT_EQ(server.requestCount(), 1);
  EXPECT_FALSE(isFileClaimed(cacheFile("yu", QString::fromUtf8("ШУМА"))));
  EXPECT_EQ(lookup->model().entries.size(), 1);
  EXPECT_EQ(record.lastWords, QStringList({QString::fromUtf8("YU=šuma")}));
}

TEST_F(LookupTest, ASecondWordBeforeTheFirstCompletes) {
  server.setReplyFile("EN", "lime", fixturePath("ok-entries.json"));
  server.holdReplies();
  enter("lime");
  ASSERT_TRUE(server.waitForHeld(1));
  // Changes the entered word without a lookup, so the only thing under test is that the reply for
  // "lime" is not shown.
  entered = "other";
  server.releaseReplies();
  ASSERT_TRUE(waitForFetches());
  EXPECT_TRUE(lookup->model().entries.isEmpty());
  // This -1 is from the miss in enter(). The handler returned before its own select(-1).
  EXPECT_EQ(record.selections, QList<int>({-1}));
  EXPECT_TRUE(record.lastWords.isEmpty());
  // A refresh of the entered word shows it when it arrives.
  record = {};
  entered = "lime";
  lookup->refreshWord(English, "lime");
  ASSERT_TRUE(waitForFetches());
  EXPECT_EQ(lookup->model().entries.size(), 2);
  // refreshWord() bypasses enter(), so both selections come from the replyArrived handler.
  EXPECT_EQ(record.selections, QList<int>({-1, 0}));
}

struct FailureCase {
  const char *name;
  FixtureServer::Failure failure;
  bool serverDown;
  // Text that the reported failure has to contain after the "lime: " prefix.
  const char *reason;
};

TEST_F(LookupTest, AFailedFetchLeavesNoFileAndIsTriedOnceMore) {
  const FailureCase cases[] = {
      {"server error", FixtureServer::Failure::ServerError, false, "500"},
      {"empty reply", FixtureServer::Failure::EmptyReply, false, "empty"},
      {"HTML page", FixtureServer::Failure::HtmlPage, false, "unreadable"},
      {"service down", FixtureServer::Failure::None, true, ""},
  };
  // Starting and stopping a second server yields a well-formed local URL on which nothing listens
  // any more, while the main server stays up for the other cases.
  FixtureServer down;
  ASSERT_TRUE(down.start());
  const QString downUrl = down.url();
  down.stop();

  for (const FailureCase &c : cases) {
    SCOPED_TRACE(c.name);
    record = {};
    server.setFailure(c.failure);
    lookup->setService(c.serverDown ? downUrl : server.url(), User, PassMd5);
    // The server counts over the whole test, so each case compares with the count before it.
    const int before = server.requestCount();
    enter("lime");
    ASSERT_TRUE(waitForFetches());
    // Let any completion that might still follow run.
    QCoreApplication::processEvents();

    // One lookup makes two requests: the first try and one retry. With the service down, the main
    // server sees neither.
    EXPECT_EQ(server.requestCount() - before, c.serverDown ? 0 : 2);
    // The retry stays invisible to the caller: two failed tries give a single report.
    ASSERT_EQ(record.failures.size(), 1);
    EXPECT_TRUE(record.failures[0].startsWith("lime: "));
    EXPECT_TRUE(record.failures[0].contains(QLatin1String(c.reason))) << record.failures[0].toStdString();
    EXPECT_TRUE(cacheFolder("en").isEmpty()) << cacheFolder("en").join(' ').toStdString();
    EXPECT_EQ(lookup->runningFetches(), 0);
    EXPECT_EQ(record.busy.last(), false);
    EXPECT_TRUE(lookup->model().entries.isEmpty());
    EXPECT_TRUE(record.replyTexts.isEmpty()); // nothing unreadable reached the cache
  }

  // Entering the word again tries again, and now it works.
  record = {};
  server.setFailure(FixtureServer::Failure::None);
  server.setReplyFile("EN", "lime", fixturePath("ok-entries.json"));
  // The last failure case left the lookup pointing at the stopped server, so the address has to be
  // set again.
  lookup->setService(server.url(), User, PassMd5);
  enter("lime");
  ASSERT_TRUE(waitForFetches());
  EXPECT_TRUE(record.failures.isEmpty());
  EXPECT_EQ(lookup->model().entries.size(), 2);
}

TEST_F(LookupTest, RefreshReplacesTheCachedReplyOnlyWithOneThatReads) {
  server.setReplyFile("EN", "lime", fixturePath("ok-entries.json"));
  enter("lime");
  ASSERT_TRUE(waitForFetches());
  const QByteArray first = fixture("ok-entries.json");

  // A refresh that fails keeps the reply there was.
  server.setFailure(FixtureServer::Failure::HtmlPage);
  lookup->refreshWord(English, "lime");
  ASSERT_TRUE(waitForFetches());
  // The same QFile is opened again after the second refresh. It is closed in between so that the
  // later open() reads the replaced file and not the old one.
  QFile cached(cacheFile("en", "LIME"));
  ASSERT_TRUE(cached.open(QIODevice::ReadOnly));
  // The comparison is byte for byte: the cache holds the reply as it was sent, not a rewritten
  // form.
  EXPECT_EQ(cached.readAll(), first);
  cached.close();
  EXPECT_EQ(cacheFolder("en"), QStringList({"LIME"}));

  // A refresh that works replaces it and shows the new reply.
  server.setFailure(FixtureServer::Failure::None);
  server.setReplyFile("EN", "lime", fixturePath("count0-starts.json"));
  record = {};
  lookup->refreshWord(English, "lime");
  ASSERT_TRUE(waitForFetches());
  ASSERT_TRUE(cached.open(QIODevice::ReadOnly));
  EXPECT_EQ(cached.readAll(), fixture("count0-starts.json"));
  // This reply has starting words but no entries. It counts as readable, so it replaces the cached
  // file and empties the entry list.
  EXPECT_TRUE(lookup->model().entries.isEmpty());
  EXPECT_EQ(lookup->model().startingWords, QStringList({"household", "householder"}));
  EXPECT_EQ(record.selections, QList<int>({-1}));
}

TEST_F(LookupTest, ClearCacheEmptiesTheCacheButNotTheModel) {
  server.setReplyFile("EN", "lime", fixturePath("ok-entries.json"));
  enter("lime");
  ASSERT_TRUE(waitForFetches());
  lookup->clearCache();
  for (const char *lang : {"en", "de", "fr", "yu"}) {
    EXPECT_TRUE(QFileInfo(dataRoot + "json/" + lang).isDir()) << lang;
    EXPECT_TRUE(cacheFolder(lang).isEmpty()) << lang;
  }
  EXPECT_EQ(lookup->model().entries.size(), 2);
  enter("lime");
  ASSERT_TRUE(waitForFetches());
  // The second request proves that the file was gone: with a cached reply the count would have
  // stayed at 1.
  EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(LookupTest, IdKeysAreStoredButNotShown) {
  server.setReplyFile("EN", "1234567890", fixturePath("pict-null-no-size.json"));
  enter("1234567890");
  ASSERT_TRUE(waitForFetches());
  ASSERT_EQ(server.requestCount(), 1);
  // A key of ten digits is requested with "search" instead of "equal".
  EXPECT_EQ(server.requests()[0].action, "search");
  EXPECT_EQ(server.requests()[0].word, "1234567890");
  EXPECT_TRUE(lookup->model().entries.isEmpty());
  EXPECT_EQ(record.selections, QList<int>({-1}));
  EXPECT_EQ(cacheFolder("en"), QStringList({"1234567890"}));
  // The first time, the reply was stored without being shown. Entering the same id again finds the
  // file and shows its entry without another request.
  enter("1234567890");
  EXPECT_EQ(lookup->model().entries.size(), 1);
  EXPECT_EQ(server.requestCount(), 1);

  // "xa" is no id: fetched with "equal" under XA and shown.
  enter("xa");
  ASSERT_TRUE(waitForFetches());
  EXPECT_EQ(server.requests().back().action, "equal");
  EXPECT_EQ(server.requests().back().word, "xa");
  EXPECT_TRUE(QFile::exists(cacheFile("en", "XA")));
}

TEST_F(LookupTest, WordsWithoutKeyHaveNoEntries) {
  server.setReplyFile("EN", "lime", fixturePath("ok-entries.json"));
  enter("lime");
  ASSERT_TRUE(waitForFetches());
  // None of these gives a cache key. The lookup must still clear the entries and translations left
  // by "lime", but start no fetch and report no last word.
  for (const char *word : {"   ", "---", ""}) {
    SCOPED_TRACE(word);
    enter(word);
    EXPECT_TRUE(lookup->model().entries.isEmpty());
    for (const WordList &list : lookup->model().translations)
      EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(lookup->runningFetches(), 0);
  }
  EXPECT_EQ(server.requestCount(), 1);
  EXPECT_EQ(record.lastWords, QStringList({"EN=lime"}));
}

struct NumberCase {
  const char *lang;
  const char *word;
  // The text the number entry should show, which may differ from the input: "012" becomes "12".
  const char *entry;       // nullptr: looked up as a word
  const char *explanation; // UTF-8
  // One text for each of the other three languages, in the order of the model's lists. A slot is
  // not tied to a language: slot 1 is German when looking up from EN but English from FR.
  const char *translations[3];
};

TEST_F(LookupTest, NumbersAreSpeltNotFetched) {
  const NumberCase cases[] = {
      {"EN", "42", "42", "forty two", {"četrdeset dva", "zweiundvierzig", "quarante-deux"}},
      {"EN", "012", "12", "twelve", {"dvanaest", "zwölf", "douze"}},
      {"EN", "-5", "-5", "Minus five", {"Minus pet", "minus fünf", "moins cinq"}},
      {"FR", "-5", "-5", "moins cinq", {"Minus pet", "Minus five", "minus fünf"}},
      {"EN", "x12", nullptr, nullptr, {}},
      {"EN", "X12", nullptr, nullptr, {}},
      {"EN", "1000000000", nullptr, nullptr, {}},
  };
  for (const NumberCase &c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.word);
    record = {};
    // A number is added after the entries already shown, so without this the check for exactly one
    // entry would fail from the second number on.
    lookup->clearWord();
    const int language = languageIndexOf(QString::fromLatin1(c.lang));
    lookup->setLanguage(language);
    const int before = server.requestCount();
    enter(QLatin1String(c.word), language);
    if (!c.entry) {
      // A word: fetched (X12 finds the reply x12 left under the same key).
      ASSERT_TRUE(waitForFetches());
      for (const WordEntry &entry : lookup->model().entries)
        EXPECT_NE(entry.word.glyphs, "38");
      continue;
    }
    EXPECT_EQ(lookup->runningFetches(), 0);
    EXPECT_EQ(server.requestCount(), before);
    EXPECT_TRUE(record.lastWords.isEmpty());
    const WordModel &model = lookup->model();
    ASSERT_EQ(model.entries.size(), 1);
    EXPECT_EQ(model.entries[0].word.text, QLatin1String(c.entry));
    EXPECT_EQ(model.entries[0].word.detail, QString::fromUtf8(c.explanation));
    EXPECT_EQ(model.entries[0].word.glyphs, "38");
    // A spelt number has no service id, and its translatedId is 0. That differs from -1, which
    // stands for no valid entry.
    EXPECT_EQ(model.translatedId, 0);
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(model.translations[k].size(), 1);
      EXPECT_EQ(model.translations[k][0].text, QString::fromUtf8(c.translations[k])) << k;
      EXPECT_EQ(model.translations[k][0].detail, "Y");
    }
  }
  // Spelt numbers leave no file. "1000000000" has ten digits and is treated as an id, and x12 and
  // X12 share one key, so seven cases end in two files and two requests.
  EXPECT_EQ(cacheFolder("en"), QStringList({"1000000000", "X12"}));
  EXPECT_EQ(server.requestCount("equal", "x12"), 1);
  EXPECT_EQ(server.requestCount("search", "1000000000"), 1);
  EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(LookupTest, ANumberGoesAfterTheEntriesShown) {
  server.setReplyFile("EN", "lime", fixturePath("ok-entries.json"));
  enter("lime");
  ASSERT_TRUE(waitForFetches());
  // Calls lookUp() directly and leaves the outcome alone, since the test is about the model: the
  // two entries of "lime" stay and the number becomes index 2.
  lookup->lookUp(English, "7");
  ASSERT_EQ(lookup->model().entries.size(), 3);
  EXPECT_EQ(lookup->model().entries[2].word.text, "7");
  EXPECT_EQ(lookup->model().entries[2].word.detail, "seven");
}

// With the minus sign the value takes the number path, whereas "1000000000" is fetched as an id.
// The entry is still added, but without an explanation, and the error text comes back in the
// outcome.
TEST_F(LookupTest, ANumberTheSpellerRefuses) {
  enter("-1000000000");
  ASSERT_EQ(lookup->model().entries.size(), 1);
  EXPECT_EQ(lookup->model().entries[0].word.text, "-1000000000");
  EXPECT_TRUE(lookup->model().entries[0].word.detail.isEmpty());
  ASSERT_EQ(record.errors.size(), 1);
  EXPECT_EQ(record.errors[0], "Can't express more than 999,999,999 in words");
  EXPECT_EQ(server.requestCount(), 0);
  // Its translations read ERROR where the language cannot spell it.
  EXPECT_EQ(lookup->model().translations[0][0].text, "ERROR");
}

// Expected result of reading one file. In the cases below, a file that does not read is deleted
// and the model keeps its earlier entries, while a file that reads stays in place.
struct ReadCase {
  const char *file;
  bool read;
  bool kept;
  int replyTexts;
  int entries; // the model afterwards (lime's 2 entries are there before)
};

TEST_F(LookupTest, ReadWordFileOnCacheFiles) {
  const ReadCase cases[] = {
      {"ok-entries.json", true, true, 0, 2},
      {"count0-starts.json", true, true, 0, 0},
      {"result-not-ok.json", true, true, 0, 2},
      {"trailing-text.json", true, true, 0, 1},
      {"leading-blanks.json", true, true, 1, 0},
      {"pict-without-ext.json", false, false, 0, 2},
      {"count-over-array.json", false, false, 0, 2},
      {"empty-type.json", false, false, 0, 2},
      {"non-object.json", false, false, 1, 2},
      {"html-page.json", false, false, 1, 2},
      {"empty.json", false, false, 1, 2},
      {"huge-count.json", false, false, 0, 2},
      {"missing-translation.json", false, false, 0, 2},
  };
  const QString name = cacheFile("en", "WORD");
  for (const ReadCase &c : cases) {
    SCOPED_TRACE(c.file);
    // QFile::copy() does not overwrite and returns false when the target exists, so the file is
    // removed before each copy.
    QFile::remove(name);
    ASSERT_TRUE(QFile::copy(fixturePath("ok-entries.json"), name));
    // Gives the model two known entries first, so that a failed read which touched them would be
    // noticed.
    ASSERT_TRUE(lookup->readWordFile(English, name));
    QFile::remove(name);
    ASSERT_TRUE(QFile::copy(fixturePath(c.file), name));
    record = {};
    const bool read = lookup->readWordFile(English, name);
    // readWordFile() is called without take(), so the layout count is kept by hand.
    record.layouts += read ? 1 : 0;
    EXPECT_EQ(read, c.read);
    EXPECT_EQ(QFile::exists(name), c.kept);
    EXPECT_EQ(record.replyTexts.size(), c.replyTexts);
    EXPECT_EQ(lookup->model().entries.size(), c.entries);
    EXPECT_EQ(record.layouts, c.read ? 1 : 0);
    if (c.read) {
      // Comparing with a std::string compares the characters. Two const char pointers would
      // compare addresses.
      EXPECT_EQ(lookup->lastResult(), c.file == std::string("result-not-ok.json") ? "not found" : "ok");
    }
  }
  // No file, or a folder: false, and nothing happens.
  record = {};
  for (const QString &none : {cacheFile("en", "NONE"), dataRoot + "json/en"}) {
    const bool read = lookup->readWordFile(English, none);
    record.layouts += read ? 1 : 0;
    EXPECT_FALSE(read);
  }
  // A file that does not read is deleted, but a folder passed by mistake must survive.
  EXPECT_TRUE(QFileInfo(dataRoot + "json/en").isDir());
  EXPECT_EQ(record.layouts, 0);
}

TEST_F(LookupTest, ReadersWaitWhileTheFileIsWritten) {
  const QString name = cacheFile("en", "LIME");
  ASSERT_TRUE(QFile::copy(fixturePath("result-not-ok.json"), name));
  BusyFileClaim claim = BusyFileClaim::tryClaim(name);
  ASSERT_TRUE(claim.isHeld());
  // The claim is exclusive even within one thread: a second attempt fails instead of waiting.
  EXPECT_FALSE(BusyFileClaim::tryClaim(name).isHeld());
  EXPECT_TRUE(isFileBusy(name));
  EXPECT_FALSE(isFileBusy(cacheFile("en", "OTHER"))); // claimed or not, it does not exist
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Writers put a complete file in place in one step.
    QFile::copy(fixturePath("ok-entries.json"), name + ".part");
    // std::rename() replaces an existing target on POSIX systems, whereas QFile::rename() refuses
    // to. The claim is released after this step, so the waiting reader finds the new file.
    std::rename(QFile::encodeName(name + ".part").constData(), QFile::encodeName(name).constData());
    claim.release();
  });
  // Must stay an EXPECT: an ASSERT would leave the function before join(), and destroying a
  // joinable std::thread ends the program.
  EXPECT_TRUE(lookup->readWordFile(English, name));
  writer.join();
  EXPECT_EQ(lookup->model().entries.size(), 2);
}

TEST_F(LookupTest, LoadTranslationsOfEachEntry) {
  server.setReplyFile("EN", "lime", fixturePath("ok-entries.json"));
  enter("lime");
  ASSERT_TRUE(waitForFetches());
  lookup->loadTranslations(1);
  const WordModel &model = lookup->model();
  EXPECT_EQ(model.translatedId, 502);
  EXPECT_EQ(model.glyphId, 15); // "[chem.]"
  EXPECT_EQ(model.translations[0].size(), 1);
  EXPECT_EQ(model.translations[0][0].text, QString::fromUtf8("kreč"));
  EXPECT_EQ(model.translations[2].size(), 0);

  // A translation document that does not read: the entry's id file goes,
  // the lists keep what was read.
  const QString idFile = cacheFile("en", "502");
  QFile file(idFile);
  // Creates an empty file under the entry's id, so that the test can see it being removed.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // The count t1c says 1 but the array t1 is empty, so the document does not read. The part before
  // the equals sign is the id of the entry it belongs to.
  lookup->model().translationTexts[1] = R"(502={"t1c":1,"t1":[],"t2c":0,"t3c":0})";
  lookup->loadTranslations(1);
  EXPECT_FALSE(QFile::exists(idFile));
  ASSERT_EQ(model.translations[0].size(), 1); // the lists loaded before stay
  EXPECT_EQ(model.translations[0][0].text, QString::fromUtf8("kreč"));
  EXPECT_EQ(model.translatedId, 502);

  // The model has two entries, so index 5 is out of range and translatedId becomes -1.
  lookup->loadTranslations(5);
  EXPECT_EQ(model.translatedId, -1);
}

// The label "[law]" has five characters. After 45 blanks it ends exactly at the 50th and is found;
// after 46 it ends at the 51st and gives -1.
TEST_F(LookupTest, GlyphIdFromTheFirst50CharactersOfTheNotes) {
  struct Case {
    QString notes;
    int glyphId;
  };
  const Case cases[] = {
      {"[bot.] leaf", 4},
      {"[chem.] and [mil.]", 0}, // the label first in the table, not in the notes
      {QString(45, u' ') + "[law]", 28},
      {QString(46, u' ') + "[law]", -1}, // ends after the 50th character
      {"", -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.notes.toStdString());
    WordEntry entry;
    entry.word.text = "word";
    entry.word.notes = c.notes;
    entry.word.id = 9;
    // The model is filled by hand, without service or cache. entries and translationTexts belong
    // together by index, and the id 9 has to match the number at the start of the text.
    lookup->model().entries = {entry};
    lookup->model().translationTexts = {R"(9={"t1c":0,"t2c":0,"t3c":0})"};
    lookup->loadTranslations(0);
    EXPECT_EQ(lookup->model().glyphId, c.glyphId);
    EXPECT_EQ(lookup->model().translatedId, 9);
    EXPECT_EQ(lookup->model().translatedWord, "word");
  }
  EXPECT_TRUE(record.replyTexts.isEmpty());
}

TEST_F(LookupTest, ShutdownCancelsAStalledFetchAndLeavesNoReply) {
  server.setReplyFile("EN", "lime", fixturePath("ok-entries.json"));
  server.holdReplies(); // the service never answers while the program closes
  enter("lime");
  ASSERT_TRUE(server.waitForHeld(1));
  QElapsedTimer closing;
  closing.start();
  lookup->shutdown();
  const qint64 closeMs = closing.elapsed();
  // Released only after the time was taken, so shutdown() cannot have been helped by an answer.
  server.releaseReplies();
  // Waiting the fetch out would take the 30 s stall time; the cancelled
  // transfer ends at its next progress check, about a second.
  EXPECT_LT(closeMs, 5000) << "the close waited for the stalled service";
  EXPECT_EQ(lookup->runningFetches(), 0);
  // Busy still goes back to false on shutdown, although allFetchesDone is not reported, as the
  // last check shows after pending events have run.
  EXPECT_EQ(record.busy, QList<bool>({true, false}));
  for (const char *lang : {"en", "de", "fr", "yu"})
    EXPECT_TRUE(cacheFolder(lang).isEmpty()) << lang;
  QCoreApplication::processEvents();
  EXPECT_EQ(record.fetchesDone, 0);
}

// The cancelled fetch interrupted the thread it ran on; a lookup after the
// cancellation runs on a thread of its own and is not cut short, however
// long the service takes.
TEST_F(LookupTest, AFetchAfterACancellingShutdownCompletes) {
  server.setReplyFile("EN", "lime", fixturePath("ok-entries.json"));
  server.holdReplies();
  enter("lime");
  ASSERT_TRUE(server.waitForHeld(1));
  lookup->shutdown();
  server.releaseReplies();
  // Whatever of the cancelled fetch might still run has ended by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  // The earlier release ended the holding, so it is switched on again to keep the second fetch
  // open through the wait below.
  server.holdReplies();
  enter("lime");
  ASSERT_TRUE(server.waitForHeld(1));
  // Past the transport's quarter-second checks for an interruption.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  server.releaseReplies();
  ASSERT_TRUE(waitForFetches());
  EXPECT_TRUE(record.failures.isEmpty()) << record.failures.join(u'\n').toStdString();
  EXPECT_TRUE(QFile::exists(cacheFile("en", "LIME")));
  EXPECT_FALSE(lookup->model().entries.isEmpty());
}

} // namespace
