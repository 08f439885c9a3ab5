#include "pronunciationwiring.h"

#include "service/pronunciation.h"
#include "window/busyindicator.h"
#include "window/buttonpanel.h"
#include "window/mainform.h"

namespace lumio {

void ConnectPronunciation(TMainForm &window, Pronunciation &pronunciation) {
  QObject::connect(&window, &TMainForm::speakRequested, &window,
                   [&window, &pronunciation](int language, const QString &text) {
                     BusyIndicator *busy = window.RzPanel1()->pBar();
                     const bool wasBusy = busy->busy();
                     const bool fetching = pronunciation.needsFetch(language, text);
                     if (fetching) {
                       busy->setBusy(true);
                       busy->repaint();
                     }
                     pronunciation.SpeekExecute(language, text);
                     if (fetching)
                       busy->setBusy(wasBusy);
                   });
}

} // namespace lumio
