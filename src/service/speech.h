#pragma once

#include "protocol/transport.h"

#include <QString>
#include <QStringView>

namespace lumio {

// The text-to-speech service: its Speak address and the program's
// application identifier, sent with every request.
struct SpeechService {
  QString url;   // SpeechUrl, for example "http://127.0.0.1:8720/v2/Http.svc/Speak"
  QString appId; // SpeechAppId
};

// English, German and French are spoken; Serbian is not.
bool isSpokenLanguage(int language);

// The sound file of a text: dataRoot + "wav/<language folder>/" + the text's
// Latin word key, so texts that differ only in case or accents share one
// file. Empty when the language is not spoken or the key is empty (a text of
// punctuation only would otherwise name the folder itself).
QString soundFile(const QString &dataRoot, int language, QStringView text);

// The request address: url with appId, text and language appended as query
// parameters in that order, each value UTF-8 and percent-encoded except for
// the unreserved characters, so "+", "&", "'" and "%" reach the service as
// themselves.
QString speakUrl(const SpeechService &service, const QString &text, const QString &language);

// GETs address into fileName. The file appears only when the reply was
// complete, 2xx and not empty, so a failure leaves nothing behind.
TransferResult downloadToStream(Transport &transport, const QString &address, const QString &fileName);

// Asks the service to speak text in language (a lower-case code: "en", "de",
// "fr") and stores the reply body in fileName as it arrives, all or nothing.
// Fails without a request while another writer of this process writes
// fileName.
TransferResult speak(Transport &transport, const SpeechService &service, const QString &fileName,
                     const QString &text, const QString &language);

} // namespace lumio
