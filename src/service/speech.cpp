/*
 * Names the sound file of a text and fetches its speech from the service. speak claims the file
 * name, builds the address with speakUrl and passes both to downloadToStream, where the transport
 * writes the reply. No state is kept between calls, and a failure comes back in the
 * TransferResult.
 */
#include "speech.h"

#include "busyfiles.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"

#include <QUrl>

namespace lumio {

namespace {

// QUrlQuery leaves "+" as it stands, which services read as a blank: every
// value is encoded here instead.
QString encoded(const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

} // namespace

bool isSpokenLanguage(int language) { return isLanguage(language) && language != Serbian; }

QString soundFile(const QString &dataRoot, int language, QStringView text) {
  // This check also keeps language a valid index for Languages below.
  if (!isSpokenLanguage(language))
    return {};
  const QString key = latinWordKey(text);
  if (key.isEmpty())
    return {};
  return dataRoot + QStringLiteral("wav/") + Languages[language].folder + u'/' + key;
}

QString speakUrl(const SpeechService &service, const QString &text, const QString &language) {
  QUrl url(service.url);
  QString query = url.query(QUrl::FullyEncoded);
  // A query already in the address is kept: "v=1" becomes "v=1&appId=...", while an address
  // without one starts at appId.
  if (!query.isEmpty())
    query += u'&';
  query += QStringLiteral("appId=") + encoded(service.appId) + QStringLiteral("&text=") + encoded(text) +
           QStringLiteral("&language=") + encoded(language);
  url.setQuery(query, QUrl::StrictMode);
  return QString::fromLatin1(url.toEncoded());
}

TransferResult downloadToStream(Transport &transport, const QString &address, const QString &fileName) {
  return transport.getToFile(address, fileName);
}

TransferResult speak(Transport &transport, const SpeechService &service, const QString &fileName,
                     const QString &text, const QString &language) {
  // A named local, so the claim lasts until the download has returned.
  const BusyFileClaim claim = BusyFileClaim::tryClaim(fileName);
  if (!claim.isHeld()) {
    TransferResult busy;
    busy.error = QStringLiteral("%1 is being written already").arg(fileName);
    return busy;
  }
  return downloadToStream(transport, speakUrl(service, text, language), fileName);
}

} // namespace lumio
