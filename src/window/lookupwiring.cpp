#include "lookupwiring.h"

#include "service/wordlookup.h"
#include "window/mainform.h"

namespace lumio {

void ConnectWordLookup(TMainForm &window, WordLookup &lookup) {
  window.setWordModel(&lookup.model());
  window.setLoadTranslations([&lookup](int entry) { lookup.LoadTranslations(entry); });
  window.setClearWord([&lookup] { lookup.ClearModel(); });

  const auto direct = Qt::DirectConnection;
  QObject::connect(&lookup, &WordLookup::busyChanged, &window, &TMainForm::setBusy, direct);
  QObject::connect(&lookup, &WordLookup::layoutRequested, &window, &TMainForm::UpdateLayout, direct);
  QObject::connect(&lookup, &WordLookup::selectWordRequested, &window, &TMainForm::setSelectWord, direct);
  QObject::connect(
      &lookup, &WordLookup::translationSelectionReset, &window,
      [&window] { window.SetTranslationSelection(-1, -1); }, direct);
  QObject::connect(&lookup, &WordLookup::pictureUpdateRequested, &window, &TMainForm::UpdatePicture, direct);
}

} // namespace lumio
