// The reply to "contains" and "fulltext": read on its own, then as a search
// reads it and the search list takes it and pages through it. Pages hold at most five terms
// and every term read can be reached.
#include "cannedtransport.h"

#include "protocol/replies.h"
#include "service/searchlist.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace lumio;

namespace {

void require(bool condition, const char *what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_searchreply: %s\n", what);
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static CannedTransport transport;
  static SearchList list(transport);
  const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));

  const SearchReply reply = readSearchReply(QString::fromUtf8(body));
  require(reply.ok() || !reply.error.isEmpty(), "a failed reply without its reason");

  transport.setBody(body);
  const TermSearch search = searchTerms(transport, QStringLiteral("http://canned/"), {}, {}, int(size % 4),
                                        QStringLiteral("kuća"), size % 2 == 0);
  list.takeResults(search);
  const bool read = search.error.isEmpty();
  require(read == reply.ok(), "the search list and the reader disagree");
  require(list.terms() == reply.words, "the search list holds other terms than the reply");
  // Page through to the end and back, as the page keys do.
  const int pages = list.pages();
  for (int page = 0; page < pages; ++page) {
    if (read)
      require(list.page() == page, "paging forward skipped a page");
    for (int row = 0; row < SearchList::PageSize; ++row)
      (void)list.getWord(row);
    list.nextPage();
  }
  for (int page = 0; page < pages; ++page)
    list.previousPage();
  require(list.getWord(SearchList::PageSize).isEmpty(), "a row beyond the page");
  return 0;
}
