#pragma once

namespace lumio {

// The program: takes the single-instance lock, builds the data folders,
// logs in, creates the dictionary window and runs it until it is closed.
// Ends with exit code 0 on every path.
int runLumio(int argc, char *argv[]);

} // namespace lumio
