// The main of every test program: a Qt application on the offscreen
// platform (set here too, since test discovery runs the binaries without the
// tests' environment), then every test. The tests read the English texts of
// the source whatever the developer's language: the locale is pinned to C
// (LANGUAGE, which Qt reads first, is removed), for the programs the tests
// start too.
#include <QtGlobal>
#ifdef LUMIO_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("LANGUAGE");
  qunsetenv("LC_MESSAGES");
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANG", "C.UTF-8");
  ::testing::InitGoogleTest(&argc, argv);
  TestApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
