// The term search against a stand-in service on 127.0.0.1: what it sends,
// how it pages, and what is left of the list when a reply fails.
#include "service/searchlist.h"
#include "service/servicetransport.h"

#include "dictionary/languages.h"
#include "support/rawhttppeer.h"
#include "support/searchserver.h"
#include "support/searchwait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::SearchServer;
class SearchListTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    search.setService(server.url(), QStringLiteral("tester@lumio.local"),
                      QStringLiteral("00112233445566778899aabbccddeeff"));
  }

  // The rows of the current page, as the list shows them.
  QStringList page() const {
    QStringList rows;
    for (int i = 0; i < SearchList::PageSize; ++i)
      rows.append(search.getWord(i));
    return rows;
  }

  SearchServer server;
  ServiceTransport transport;
  SearchList search{transport};
};

TEST_F(SearchListTest, ContainsSendsTheKeyOfTheTypedText) {
  server.setReply(SearchServer::termsReply({QStringLiteral("Straße"), QStringLiteral("Straßenbahn")}));
  EXPECT_TRUE(test::findAndWait(search, German, QStringLiteral("Straße"), false));
  EXPECT_EQ(search.capWord(), QStringLiteral("Straße"));
  EXPECT_EQ(search.word(), QStringLiteral("STRASSE"));
  EXPECT_EQ(search.terms(), QStringList({QStringLiteral("Straße"), QStringLiteral("Straßenbahn")}));

  ASSERT_EQ(server.requests().size(), 1u);
  const SearchServer::Fields fields = server.requests()[0];
  EXPECT_EQ(fields.keys(), QStringList({"action", "lang", "passmd5", "up", "user"}));
  EXPECT_EQ(fields["action"].value, "contains");
  EXPECT_EQ(fields["user"].value, "tester@lumio.local");
  EXPECT_EQ(fields["passmd5"].value, "00112233445566778899aabbccddeeff");
  EXPECT_EQ(fields["lang"].value, "DE");
  EXPECT_EQ(fields["up"].value, "STRASSE");
  EXPECT_TRUE(fields["up"].contentType.startsWith("text;")) << fields["up"].contentType.toStdString();
}

TEST_F(SearchListTest, SerbianContainsSendsTheSerbianKey) {
  server.setReply(SearchServer::termsReply({QStringLiteral("konj")}));
  test::findAndWait(search, Serbian, QStringLiteral("konj"), false);
  const SearchServer::Fields fields = server.requests().at(0);
  EXPECT_EQ(fields["lang"].value, "YU");
  EXPECT_EQ(fields["up"].value, QString::fromUtf8("КОЊ"));
}

TEST_F(SearchListTest, FulltextSendsTheTextAsTyped) {
  server.setReply(SearchServer::termsReply({QStringLiteral("ice cream")}));
  test::findAndWait(search, English, QStringLiteral("Ice Cream!"), true);
  const SearchServer::Fields fields = server.requests().at(0);
  EXPECT_EQ(fields.keys(), QStringList({"action", "lang", "passmd5", "user", "word"}));
  EXPECT_EQ(fields["action"].value, "fulltext");
  EXPECT_EQ(fields["lang"].value, "EN");
  EXPECT_EQ(fields["word"].value, "Ice Cream!");
  EXPECT_TRUE(fields["word"].contentType.startsWith("text;"));
  EXPECT_EQ(search.word(), "ICECREAM");
}

TEST_F(SearchListTest, PagesOfFive) {
  struct Case {
    int results;
    int pages;
    QStringList lastPage;
  };
  const Case cases[] = {
      {12, 3, {"term11", "term12", "", "", ""}},
      {5, 1, {"term1", "term2", "term3", "term4", "term5"}},
      {7, 2, {"term6", "term7", "", "", ""}},
      {0, 0, {"", "", "", "", ""}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.results);
    server.setReply(SearchServer::termsReply(c.results));
    search.nextPage(); // a search starts on the first page whatever came before
    EXPECT_TRUE(test::findAndWait(search, English, QStringLiteral("term"), false));
    EXPECT_EQ(search.count(), c.results);
    EXPECT_EQ(search.pages(), c.pages);
    EXPECT_EQ(search.page(), 0);
    EXPECT_EQ(search.getWord(0), c.results > 0 ? "term1" : "");

    search.previousPage();
    EXPECT_EQ(search.page(), 0);
    for (int p = 1; p < c.pages; ++p) {
      search.nextPage();
      EXPECT_EQ(search.page(), p);
      EXPECT_EQ(search.getWord(0), QStringLiteral("term%1").arg(5 * p + 1));
    }
    search.nextPage(); // past the last page: stays
    EXPECT_EQ(search.page(), std::max(c.pages - 1, 0));
    EXPECT_EQ(page(), c.lastPage);
    EXPECT_EQ(search.getWord(-1), "");
    EXPECT_EQ(search.getWord(5), "");
  }
}

TEST_F(SearchListTest, ClearKeepsThePageAndTheText) {
  server.setReply(SearchServer::termsReply(12));
  test::findAndWait(search, English, QStringLiteral("term"), false);
  search.nextPage();
  search.clear();
  EXPECT_EQ(search.count(), 0);
  EXPECT_EQ(search.pages(), 0);
  EXPECT_EQ(search.page(), 1);
  EXPECT_EQ(search.capWord(), "term");
  EXPECT_EQ(page(), QStringList({"", "", "", "", ""}));
}

// Every reply starts from page 2 of 12 earlier results: a failed search
// keeps the page, a read one goes to page 0.
TEST_F(SearchListTest, RepliesThatFailOrAreShort) {
  struct Case {
    const char *name;
    QByteArray body;
    int status;
    QStringList terms;
    bool read;             // the reply was read whole: page 0, no error
    const char *shownText; // the text handed on to be shown, or nullptr
  };
  const QByteArray html = "<!DOCTYPE html><html><body><h1>Service unavailable</h1></body></html>";
  const Case cases[] = {
      {"count beyond the array", R"({"count":3,"word":["a","b"]})", 200, {}, false, nullptr},
      {"no count", R"({"result":"ok","word":["a"]})", 200, {}, false, nullptr},
      {"no word array", R"({"count":2})", 200, {}, false, nullptr},
      {"a term that is no string", R"({"count":3,"word":["a",5,"c"]})", 200, {"a"}, false, nullptr},
      {"count as text", R"({"count":"2","word":["a","b"]})", 200, {}, false, nullptr},
      {"no hits", R"({"result":"ok","count":0})", 200, {}, true, nullptr},
      {"a negative count", R"({"count":-4,"word":[]})", 200, {}, true, nullptr},
      {"more terms than counted", R"({"count":1,"word":["a","b"]})", 200, {"a"}, true, nullptr},
      {"comments", "{/* found */ \"count\":1, // one\n \"word\":[\"a\"]}", 200, {"a"}, true, nullptr},
      {"leading blanks", R"(  {"count":1,"word":["a"]})", 200, {"a"}, true, R"(  {"count":1,"word":["a"]})"},
      {"an HTML page", html, 200, {}, false, html.constData()},
      {"an empty reply", "", 200, {}, false, nullptr}, // no words to show: no empty message box
      {"a server error", R"({"count":1,"word":["a"]})", 500, {}, false, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    server.setReply(SearchServer::termsReply(12));
    ASSERT_TRUE(test::findAndWait(search, English, QStringLiteral("term"), false));
    search.nextPage();

    server.setReply(c.body, c.status);
    QSignalSpy shown(&search, &SearchList::replyTextProblem);
    QSignalSpy ended(&search, &SearchList::searchEnded);
    EXPECT_EQ(test::findAndWait(search, English, QStringLiteral("ab"), false), c.read);
    EXPECT_EQ(search.terms(), c.terms);
    EXPECT_EQ(search.page(), c.read ? 0 : 1);
    EXPECT_EQ(search.lastError().isEmpty(), c.read) << search.lastError().toStdString();
    EXPECT_EQ(search.capWord(), "ab");
    EXPECT_EQ(ended.count(), 1);
    ASSERT_EQ(shown.count(), c.shownText ? 1 : 0);
    if (c.shownText) {
      EXPECT_EQ(shown.at(0).at(0).toString(), QString::fromUtf8(c.shownText));
    }
  }
}

TEST_F(SearchListTest, ALongReplyIsShownCut) {
  const QByteArray page = "<html>" + QByteArray(3000, 'x') + "</html>";
  server.setReply(page, 200, "text/html");
  QSignalSpy shown(&search, &SearchList::replyTextProblem);
  test::findAndWait(search, English, QStringLiteral("ab"), true);
  ASSERT_EQ(shown.count(), 1);
  EXPECT_EQ(shown.at(0).at(0).toString(), QString::fromLatin1(page.left(1000)));
}

TEST_F(SearchListTest, NoServiceLeavesTheListEmpty) {
  server.setReply(SearchServer::termsReply(7));
  test::findAndWait(search, English, QStringLiteral("term"), false);
  search.nextPage();
  search.setService(QStringLiteral("http://127.0.0.1:%1/lumio/json.php").arg(test::RawHttpPeer::closedPort()),
                    {}, {});
  QSignalSpy shown(&search, &SearchList::replyTextProblem);
  QSignalSpy ended(&search, &SearchList::searchEnded);
  EXPECT_FALSE(test::findAndWait(search, French, QStringLiteral("ab"), false));
  EXPECT_EQ(search.count(), 0);
  EXPECT_EQ(search.page(), 1);
  EXPECT_FALSE(search.lastError().isEmpty());
  EXPECT_EQ(shown.count(), 0);
  EXPECT_EQ(ended.count(), 1);
}

} // namespace
} // namespace lumio
