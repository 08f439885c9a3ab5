#include "lookupwiring.h"

#include "service/wordlookup.h"
#include "window/mainform.h"

namespace lumio {

void ConnectWordLookup(TMainForm &window, WordLookup &lookup) {
  window.setWordModel(&lookup.model());
  window.setLoadTranslations([&lookup](int entry) { lookup.LoadTranslations(entry); });
  window.setClearWord([&lookup] { lookup.ClearModel(); });
  window.setLookupWord(
      [&lookup](const QString &lang, const QString &word) { lookup.LookupWord(lang, word); });

  const auto direct = Qt::DirectConnection;
  QObject::connect(&lookup, &WordLookup::busyChanged, &window, &TMainForm::setBusy, direct);
  QObject::connect(&lookup, &WordLookup::layoutRequested, &window, &TMainForm::UpdateLayout, direct);
  QObject::connect(&lookup, &WordLookup::selectWordRequested, &window, &TMainForm::setSelectWord, direct);
  QObject::connect(
      &lookup, &WordLookup::translationSelectionReset, &window,
      [&window] { window.SetTranslationSelection(-1, -1); }, direct);
  QObject::connect(&lookup, &WordLookup::pictureUpdateRequested, &window, &TMainForm::UpdatePicture, direct);
  QObject::connect(&lookup, &WordLookup::lookupError, &window, &TMainForm::lookupFailed, direct);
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

  // The lookup follows the window's entered word and active language, and
  // carries out the cache commands.
  QObject::connect(&window, &TMainForm::wordEnteredChanged, &lookup, &WordLookup::setWordEntered, direct);
  QObject::connect(&window, &TMainForm::activeLanguageChanged, &lookup, &WordLookup::setActiveLanguage,
                   direct);
  QObject::connect(&window, &TMainForm::refreshWordRequested, &lookup, &WordLookup::RefreshWord, direct);
  QObject::connect(&window, &TMainForm::clearCacheRequested, &lookup, &WordLookup::ClearCache, direct);
}

} // namespace lumio
