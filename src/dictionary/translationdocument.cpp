/*
 * Fills the three translation lists from one JSON document, list by list and item by item. A
 * ReplyError from an item gains the array name and item index on its way up, and every ReplyError
 * ends as a false return plus the failure text.
 */
#include "translationdocument.h"

#include "replyjson.h"

#include <string>

namespace lumio {

using namespace reply;

namespace {

void readTranslation(const Json &item, qint32 pictureId, Word &word) {
  word.text = stringValue(member(item, "word"));
  const QString type = stringValue(member(item, "type"));
  if (type.isEmpty())
    throw ReplyError("\"type\" is empty");
  word.type = type[0];
  word.notes = optionalStringValue(member(item, "notes"));
  word.id = int32Member(item, "id");
  word.left = word.right = word.row = 0;
  // With pictureId 7 and an "e" that is not null, "pict" 7 gives "YY", 8 gives "Yy" and null gives
  // "YN".
  word.detail = isNullValue(member(item, "e")) ? QStringLiteral("N") : QStringLiteral("Y");
  const Json &pict = member(item, "pict");
  if (isNullValue(pict))
    word.detail += u'N';
  else
    word.detail += integerValue(pict) == pictureId ? u'Y' : u'y';
  word.glyphs = optionalStringValue(member(item, "glyphs")).toLatin1();
}

} // namespace

bool readTranslationDocument(const QString &text, qint32 pictureId, std::array<WordList, 3> &lists,
                             QString *failure) {
  try {
    const Json document = parseFirstValue(text);
    for (int k = 1; k <= 3; ++k) {
      const std::string countName = "t" + std::to_string(k) + "c";
      const std::string arrayName = "t" + std::to_string(k);
      const ArrayItems items = countedItems(document, countName.c_str(), arrayName.c_str());
      WordList &list = lists[size_t(k - 1)];
      list = WordList(items.count);
      for (qsizetype j = 0; j < items.count; ++j) {
        try {
          readTranslation(items[j], pictureId, list[j]);
        } catch (const ReplyError &e) {
          // The fields read before the throw are wiped, so a failed item is an empty word rather
          // than half a translation.
          list[j] = Word();
          throw ReplyError(arrayName + " item " + std::to_string(j) + ": " + e.what());
        }
      }
    }
  } catch (const ReplyError &e) {
    if (failure)
      *failure = QString::fromUtf8(e.what());
    return false;
  }
  return true;
}

} // namespace lumio
