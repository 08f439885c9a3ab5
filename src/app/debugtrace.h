#pragma once

namespace lumio {

class MainWindow;
class WordLookup;

// Aids for measuring the program, off unless their environment variables
// are set:
//
//   LUMIO_TRACE_STARTUP=1    writes "lumio: header painted <seconds>" to
//                            stderr when the header is first painted on
//                            screen (CLOCK_REALTIME, nanosecond digits),
//                            and "lumio: <moment> <seconds>" at the steps of
//                            the start before it (traceStartup); later
//                            "lumio: entries painted <seconds>" whenever
//                            the entries of a newly entered word are first
//                            painted, wherever the word came from.
//   LUMIO_TRACE_WORDS=<file> after that first paint, looks up every word of
//                            the file (one per line) in the active language,
//                            one after another: types it and lets the window
//                            paint it, then enters it with the Enter key,
//                            as the typing rule would after its two-second
//                            wait; a word
//                            that must be fetched is waited for, and so is
//                            the window's paint of it. Writes "lumio: <n>
//                            lookups done in <ms>, <ms> of processor time,
//                            <n> paints; typed in <ms>, <ms> of processor
//                            time" to stderr at the end: the wall time and
//                            the whole program's processor time summed over
//                            the words from entered to painted, how often
//                            the content was painted in that time, and the
//                            same times for the typing before each word.
//                            A word whose content was not painted within
//                            2 s of its reply ends the wait; their number
//                            is written first ("lumio: <n> replies were
//                            not painted within 2 s").
//
// Neither changes what the program does while its variable is unset.
void installDebugTrace(MainWindow &window, WordLookup &lookup);

// Writes "lumio: <moment> <seconds>" while LUMIO_TRACE_STARTUP=1.
void traceStartup(const char *moment);

} // namespace lumio
