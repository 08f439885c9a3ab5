#include "wordid.h"

#include "dictionary/integertext.h"

namespace lumio {

std::optional<qint64> WordId(const QString &word) {
  return ParseIntegerText<qint64>(word, BareXPrefix::NotAllowed);
}

} // namespace lumio
