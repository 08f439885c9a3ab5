#pragma once

namespace lumio {

class Pronunciation;
class TMainForm;

// Joins the window's "Speek" command to the pronunciation: the typed text is
// spoken in the active language, its sound fetched first when it is not
// cached, with the busy indicator turning while that request blocks the
// window. The pronunciation must outlive the window.
void ConnectPronunciation(TMainForm &window, Pronunciation &pronunciation);

} // namespace lumio
