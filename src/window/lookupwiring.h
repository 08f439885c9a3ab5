#pragma once

namespace lumio {

class MainWindow;
class WordLookup;

// Joins the window to the word lookup's reports and commands: the busy
// indicator follows the running fetches, suspect replies and words the
// service could not give are shown, and the lookup carries out "Refresh
// word" and "Clear cash". (The session answers the lookup's reports on the
// word itself.) The connections are direct. The lookup must outlive the
// window.
void connectWordLookup(MainWindow &window, WordLookup &lookup);

} // namespace lumio
