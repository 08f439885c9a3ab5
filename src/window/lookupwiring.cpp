#include "lookupwiring.h"

#include "service/wordlookup.h"
#include "window/mainform.h"

namespace lumio {

void ConnectWordLookup(TMainForm &window, WordLookup &lookup) {
  const auto direct = Qt::DirectConnection;
  QObject::connect(&lookup, &WordLookup::busyChanged, &window, &TMainForm::setBusy, direct);
  QObject::connect(&lookup, &WordLookup::replyTextProblem, &window, &TMainForm::ShowMessage, direct);
  // A word the service could not give is reported once; the lookup does not
  // fetch it again by itself until it is entered again or refreshed.
  QObject::connect(
      &lookup, &WordLookup::fetchFailed, &window,
      [&window](const QString &word, const QString &reason) {
        window.ShowMessage(
            QStringLiteral("\"%1\" could not be had from the dictionary service:\n%2").arg(word, reason));
      },
      direct);

  // The lookup carries out the cache commands.
  QObject::connect(&window, &TMainForm::refreshWordRequested, &lookup, &WordLookup::RefreshWord, direct);
  QObject::connect(&window, &TMainForm::clearCacheRequested, &lookup, &WordLookup::ClearCache, direct);
}

} // namespace lumio
