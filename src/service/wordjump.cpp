#include "wordjump.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "protocol/requests.h"
#include "service/busyfiles.h"
#include "service/datafolders.h"
#include "service/wordlookup.h"

#include <QFileInfo>

namespace lumio {

WordJump::WordJump(Transport &transport, WordLookup &lookup) : fTransport(transport), fLookup(lookup) {}

void WordJump::setService(const QString &serviceUrl, const QString &loginUser, const QString &loginPassMd5) {
  fServiceUrl = serviceUrl;
  fLoginUser = loginUser;
  fLoginPassMd5 = loginPassMd5;
}

WordJump::Outcome WordJump::Jump(int language, const QString &name) {
  Outcome outcome;
  if (!isLanguage(language))
    return outcome;
  const QString key = IsKeyText(language, name) ? name : WordKeyFor(language, name);
  if (key.isEmpty())
    return outcome;
  outcome.fileName = WordCacheFile(fLookup.dataRoot(), language, key);

  // A background fetch of the same file finishes first; the transport's
  // time-outs bound the wait.
  WaitWhileClaimed(outcome.fileName);

  if (!QFileInfo::exists(outcome.fileName)) {
    BusyFileClaim claim = BusyFileClaim::tryClaim(outcome.fileName);
    if (claim.isHeld()) {
      outcome.fetched = true;
      const Form form = ExactWordRequest(fLoginUser, fLoginPassMd5, LanguageCodes[size_t(language)], name);
      outcome.transfer = fTransport.postFormToFile(fServiceUrl, form, outcome.fileName);
    }
  }
  // A reply that arrived but does not read is removed by the lookup; why
  // is kept for the user.
  QString rejection;
  const QMetaObject::Connection rejected =
      QObject::connect(&fLookup, &WordLookup::wordFileRejected,
                       [&rejection](const QString &, const QString &why) { rejection = why; });
  outcome.read = fLookup.ReadWordFile(language, outcome.fileName);
  QObject::disconnect(rejected);
  if (outcome.fetched && outcome.transfer.ok() && !outcome.read)
    outcome.unreadable = rejection.isEmpty() ? QStringLiteral("it is no word reply") : rejection;
  return outcome;
}

} // namespace lumio
