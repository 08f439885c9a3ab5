#pragma once

namespace lumio {

class MainWindow;
class WordLookup;

// Joins the window to the word lookup's reports: the busy indicator follows
// the running fetches, suspect replies and words the service could not give
// are shown. (The session answers the lookup's reports on the word itself,
// and carries out "Refresh word" and "Clear cash".) The connections are direct. The lookup must outlive the
// window.
void connectWordLookup(MainWindow &window, WordLookup &lookup);

} // namespace lumio
