#pragma once

#include "service/wordlookup.h"
#include "session/dictionarysession.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumio::test {

// A reply of the service kept under tests/data/replies.
inline QByteArray replyFixture(const char *name) {
  QFile file(QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// The session's jump under way, if any, then the lookup's fetches have
// ended (a test failure after 20 s).
inline void waitForFetches(DictionarySession &session, WordLookup &lookup) {
  if (session.jumping()) {
    QSignalSpy ended(&session, &DictionarySession::jumpEnded);
    ASSERT_TRUE(ended.wait(20000));
  }
  if (lookup.runningFetches() == 0)
    return;
  QSignalSpy done(&lookup, &WordLookup::allFetchesDone);
  ASSERT_TRUE(done.wait(20000));
}

} // namespace lumio::test
