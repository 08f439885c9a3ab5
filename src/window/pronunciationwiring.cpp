/*
 * Runs each speak request synchronously and shows the busy indicator around those that need a
 * fetch.
 */
#include "pronunciationwiring.h"

#include "service/pronunciation.h"
#include "window/mainwindow.h"

namespace lumio {

void connectPronunciation(MainWindow &window, Pronunciation &pronunciation) {
  QObject::connect(&window, &MainWindow::speakRequested, &window,
                   [&window, &pronunciation](int language, const QString &text) {
                     const bool wasBusy = window.busy();
                     // Asked before speaking, because the answer decides whether the indicator is
                     // touched at all. Afterwards the earlier state returns, so a window that was
                     // already busy stays busy.
                     const bool fetching = pronunciation.needsFetch(language, text);
                     if (fetching)
                       window.setBusyNow(true);
                     pronunciation.speakExecute(language, text);
                     if (fetching)
                       window.setBusy(wasBusy);
                   });
}

} // namespace lumio
