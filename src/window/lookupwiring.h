#pragma once

namespace lumio {

class TMainForm;
class WordLookup;

// Joins the window to the word lookup. The window draws the lookup's model,
// looks words up, loads the translations of a newly selected entry and
// clears the word through it, and the lookup follows the window's entered
// word and active language and carries out "Refresh word" and "Clear cash";
// the lookup's signals lay the window out, select entries, reset the
// translation selection, run the picture step, drive the busy indicator and
// show its errors and suspect replies. The connections are direct, so each
// step runs where the lookup asks for it. The lookup must outlive the window.
void ConnectWordLookup(TMainForm &window, WordLookup &lookup);

} // namespace lumio
