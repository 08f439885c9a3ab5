#include "lookupwiring.h"

#include "service/wordlookup.h"
#include "window/mainwindow.h"

#include <QCoreApplication>

namespace lumio {

void connectWordLookup(MainWindow &window, WordLookup &lookup) {
  const auto direct = Qt::DirectConnection;
  QObject::connect(&lookup, &WordLookup::busyChanged, &window, &MainWindow::setBusy, direct);
  QObject::connect(&lookup, &WordLookup::replyTextProblem, &window, &MainWindow::showMessage, direct);
  // A word the service could not give is reported once; the lookup does not
  // fetch it again by itself until it is entered again or refreshed.
  QObject::connect(
      &lookup, &WordLookup::fetchFailed, &window,
      [&window](const QString &word, const QString &reason) {
        window.showMessage(
            QCoreApplication::translate("lumio::LookupWiring",
                                        "\"%1\" could not be had from the dictionary service:\n%2")
                .arg(word, reason));
      },
      direct);
}

} // namespace lumio
