/*
 * Checks that a lock built from a name and a folder reports another live holder, becomes free when
 * that holder is destroyed or killed, and reports no holder when the folder cannot be used.
 */
#include "app/singleinstance.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using lumio::SingleInstanceLock;

namespace {

const QString Name = QStringLiteral("Brevant Lumio");

TEST(SingleInstanceLock, SecondHolderIsTurnedAway) {
  QTemporaryDir dir;
  auto first = std::make_unique<SingleInstanceLock>(Name, dir.path());
  EXPECT_FALSE(first->alreadyRunning());
  {
    SingleInstanceLock second(Name, dir.path());
    EXPECT_TRUE(second.alreadyRunning());
  }
  first.reset();
  SingleInstanceLock third(Name, dir.path());
  EXPECT_FALSE(third.alreadyRunning()) << "the lock must be free once its holder is gone";
}

TEST(SingleInstanceLock, KilledHolderNeverBlocks) {
  QTemporaryDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  // The holder has to be a separate process: SIGKILL runs no destructors, so this tests release by
  // process death.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SingleInstanceLock held(Name, dir.path());
    const char c = held.alreadyRunning() ? 'n' : 'y';
    (void)!write(ready[1], &c, 1);
    pause(); // until killed
    _exit(0);
  }
  char c = 0;
  // Waits for the child's byte, so the parent looks only after the child has tried to take the
  // lock.
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  EXPECT_TRUE(SingleInstanceLock(Name, dir.path()).alreadyRunning());
  kill(child, SIGKILL);
  // kill() just sends the signal; waiting makes sure the child has ended before the lock is tried
  // again.
  waitpid(child, nullptr, 0);
  EXPECT_FALSE(SingleInstanceLock(Name, dir.path()).alreadyRunning());
  close(ready[0]);
  close(ready[1]);
}

TEST(SingleInstanceLock, UnusableFolderLetsTheProgramGoOn) {
  SingleInstanceLock lock(Name, QStringLiteral("/nonexistent/folder"));
  EXPECT_FALSE(lock.alreadyRunning());
}

} // namespace
