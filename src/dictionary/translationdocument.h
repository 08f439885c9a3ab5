#pragma once

#include "word.h"

#include <QString>

#include <array>

namespace lumio {

// Reads an entry's translation document ("t1c"/"t1" to "t3c"/"t3") into the
// three translation lists. pictureId is the selected entry's picture id: a
// translation with that picture gets the flag "Y", another picture "y".
//
// On failure (failure says why) the lists read before the failing one hold
// their new translations, the failing one holds its new length with the
// translations before the failure (empty words after them), and the lists
// after it are left as they were. A count larger than its array, or
// negative, fails before its list is touched.
bool readTranslationDocument(const QString &text, qint32 pictureId, std::array<WordList, 3> &lists,
                             QString *failure = nullptr);

} // namespace lumio
