// A helper of interfacelanguage_test: the interface language as the program
// chooses it from this process's environment. Makes the application, loads
// the translation as the program's start does, makes the window and prints,
// one per line: "translation=<name>" (empty for English), the main menu's
// items that show ("menu=" and their texts, "|" between them), the tray's tool tip
// ("tray="), the header's title ("title=") and the login window's version
// ("version=").
#include "app/interfacelanguage.h"
#include "app/loginwindow.h"
#include "session/dictionarysession.h"
#include "support/handmadewords.h"
#include "window/headerpainter.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

#include <cstdio>

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString translation = lumio::installSystemTranslation(app);

  lumio::WordModel model;
  lumio::test::HandMadeWords words(model);
  lumio::DictionarySession session(words);
  lumio::MainWindow window(session);
  window.initialize();
  QStringList menu;
  for (const QAction *action : window.mainMenu()->actions())
    if (!action->isSeparator() && action->isVisible())
      menu << action->text();

  const QStringList lines{
      QStringLiteral("translation=") + translation,
      QStringLiteral("menu=") + menu.join(u'|'),
      QStringLiteral("tray=") + window.trayIcon()->toolTip(),
      QStringLiteral("title=") + QCoreApplication::translate(lumio::HeaderTextContext, lumio::TitleText),
      QStringLiteral("version=") + lumio::LoginWindow::versionText(),
  };
  std::fputs(lines.join(u'\n').toUtf8().append('\n').constData(), stdout);
  return 0;
}
