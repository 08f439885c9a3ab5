#pragma once

#include "service/searchlist.h"
#include "service/servicetransport.h"
#include "support/searchserver.h"
#include "support/searchwait.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace lumio::test {

// A search list filled by a real search against a stand-in service on
// 127.0.0.1, for the window's tests of what the list shows.
class SearchResults {
public:
  SearchResults() {
    EXPECT_TRUE(server_.start());
    search.setService(server_.url(), QStringLiteral("tester@lumio.local"), QStringLiteral("0123"));
  }

  // Searches text (English, "contains") and gets these terms, then pages on
  // to page (counted from 0).
  void find(const QStringList &terms, const QString &text = QStringLiteral("term"), int page = 0) {
    server_.setReply(SearchServer::termsReply(terms));
    EXPECT_TRUE(findAndWait(search, 1, text, false)) << search.lastError().toStdString();
    for (int p = 0; p < page; ++p)
      search.nextPage();
    EXPECT_EQ(search.page(), page);
  }

  static QStringList terms(int count) {
    QStringList list;
    for (int i = 1; i <= count; ++i)
      list.append(QStringLiteral("term%1").arg(i));
    return list;
  }

private:
  SearchServer server_;
  ServiceTransport transport_;

public:
  SearchList search{transport_};
};

} // namespace lumio::test
