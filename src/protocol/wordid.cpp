/*
 * Recognises numeric ids through parseIntegerText, refusing a bare "x" prefix.
 */
#include "wordid.h"

#include "dictionary/integertext.h"

namespace lumio {

std::optional<qint64> wordId(const QString &word) {
  return parseIntegerText<qint64>(word, BareXPrefix::NotAllowed);
}

} // namespace lumio
