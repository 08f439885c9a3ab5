#include "wordjump.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "protocol/requests.h"
#include "service/busyfiles.h"
#include "service/datafolders.h"
#include "service/wordlookup.h"

#include <QFileInfo>

namespace lumio {

WordJump::WordJump(Transport &transport, WordLookup &lookup) : transport_(transport), lookup_(lookup) {}

void WordJump::setService(const QString &serviceUrl, const QString &loginUser, const QString &loginPassMd5) {
  serviceUrl_ = serviceUrl;
  loginUser_ = loginUser;
  loginPassMd5_ = loginPassMd5;
}

WordJump::Outcome WordJump::jump(int language, const QString &name) {
  Outcome outcome;
  if (!isLanguage(language))
    return outcome;
  const QString key = isKeyText(language, name) ? name : wordKeyFor(language, name);
  if (key.isEmpty())
    return outcome;
  outcome.fileName = wordCacheFile(lookup_.dataRoot(), language, key);

  // A background fetch of the same file finishes first; the transport's
  // time-outs bound the wait.
  waitWhileClaimed(outcome.fileName);

  if (!QFileInfo::exists(outcome.fileName)) {
    BusyFileClaim claim = BusyFileClaim::tryClaim(outcome.fileName);
    if (claim.isHeld()) {
      outcome.fetched = true;
      const Form form = exactWordRequest(loginUser_, loginPassMd5_, LanguageCodes[size_t(language)], name);
      outcome.transfer = transport_.postFormToFile(serviceUrl_, form, outcome.fileName);
    }
  }
  // A reply that arrived but does not read is removed by the lookup; why
  // is kept for the user.
  QString rejection;
  const QMetaObject::Connection rejected =
      QObject::connect(&lookup_, &WordLookup::wordFileRejected,
                       [&rejection](const QString &, const QString &why) { rejection = why; });
  outcome.read = lookup_.readWordFile(language, outcome.fileName);
  QObject::disconnect(rejected);
  if (outcome.fetched && outcome.transfer.ok() && !outcome.read)
    outcome.unreadable = rejection.isEmpty() ? QStringLiteral("it is no word reply") : rejection;
  return outcome;
}

} // namespace lumio
