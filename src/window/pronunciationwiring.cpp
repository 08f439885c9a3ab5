/*
 * Passes the window's speak requests on and turns its busy state on at fetchStarted and off at
 * spoken; the window is the lambdas' context object, so they end with it.
 */
#include "pronunciationwiring.h"

#include "service/pronunciation.h"
#include "window/mainwindow.h"

namespace lumio {

void connectPronunciation(MainWindow &window, Pronunciation &pronunciation) {
  QObject::connect(&window, &MainWindow::speakRequested, &pronunciation, &Pronunciation::speak);
  QObject::connect(&pronunciation, &Pronunciation::fetchStarted, &window,
                   [&window] { window.setSoundBusy(true); });
  QObject::connect(&pronunciation, &Pronunciation::spoken, &window,
                   [&window] { window.setSoundBusy(false); });
}

} // namespace lumio
