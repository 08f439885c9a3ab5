#pragma once

namespace lumio {

// The program: reads its command line, takes the single-instance lock (or
// hands the command line's request to the copy that holds it), builds the
// data folders, logs in, creates the dictionary window and runs it until it
// is closed. Ends with 0, or 1 when a request could not reach the running
// copy, or 2 for a command line it cannot read.
int runLumio(int argc, char *argv[]);

} // namespace lumio
