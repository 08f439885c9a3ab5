#pragma once

#include <QString>

namespace lumio {

// Whether a file is a whole RIFF/WAVE sound: the RIFF header, a format
// chunk of PCM or floating-point samples, and a data chunk that lies
// entirely within the file. Anything else (a cut-off file, an error page, a
// reply of another kind) is no sound. Only the chunk headers are read.
bool IsCompleteWave(const QString &fileName);

} // namespace lumio
