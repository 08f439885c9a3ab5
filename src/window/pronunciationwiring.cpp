#include "pronunciationwiring.h"

#include "service/pronunciation.h"
#include "window/mainform.h"

namespace lumio {

void ConnectPronunciation(TMainForm &window, Pronunciation &pronunciation) {
  QObject::connect(&window, &TMainForm::speakRequested, &window,
                   [&window, &pronunciation](int language, const QString &text) {
                     const bool wasBusy = window.busy();
                     const bool fetching = pronunciation.needsFetch(language, text);
                     if (fetching)
                       window.setBusyNow(true);
                     pronunciation.SpeakExecute(language, text);
                     if (fetching)
                       window.setBusy(wasBusy);
                   });
}

} // namespace lumio
