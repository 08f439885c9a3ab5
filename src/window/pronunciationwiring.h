#pragma once

namespace lumio {

class Pronunciation;
class MainWindow;

// Joins the window's "Speek" command to the pronunciation: the typed text is
// spoken in the active language, its sound fetched first when it is not
// cached, with the busy indicator turning while that request runs. The
// pronunciation must outlive the window.
void connectPronunciation(MainWindow &window, Pronunciation &pronunciation);

} // namespace lumio
