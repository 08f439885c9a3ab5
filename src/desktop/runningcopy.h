#pragma once

#include "desktop/commandline.h"

#include <QDBusConnection>
#include <QString>

#include <chrono>

namespace lumio {

// Hands a command line's request to the copy of the program that runs, over
// the session bus, and waits only for it to be taken. The running copy may
// still be starting: its name is awaited for up to nameWait. The call never
// starts a program through the bus (this copy knows one runs). Returns why
// it failed, or an empty text.
QString sendToRunningCopy(const CommandLine &command, QDBusConnection connection,
                          std::chrono::milliseconds nameWait = std::chrono::seconds(10));

} // namespace lumio
