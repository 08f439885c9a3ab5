#pragma once

namespace lumio {

class TMainForm;
class WordLookup;

// Joins the window to the word lookup. The window draws the lookup's model,
// loads the translations of a newly selected entry and clears the word
// through it; the lookup's signals lay the window out, select entries, reset
// the translation selection, run the picture step and drive the busy
// indicator. The connections are direct, so each step runs where the lookup
// asks for it. The lookup must outlive the window.
void ConnectWordLookup(TMainForm &window, WordLookup &lookup);

} // namespace lumio
