#include "translationdocument.h"

#include "replyjson.h"

#include <string>

namespace lumio {

using namespace reply;

namespace {

void readTranslation(const Json &item, qint32 pictureId, TWord &word) {
  word.w = StringValue(Member(item, "word"));
  const QString type = StringValue(Member(item, "type"));
  if (type.isEmpty())
    throw ReplyError("\"type\" is empty");
  word.t = type[0];
  word.n = OptionalStringValue(Member(item, "notes"));
  word.i = Int32Member(item, "id");
  word.left = word.right = word.row = 0;
  word.e = IsNullValue(Member(item, "e")) ? QStringLiteral("N") : QStringLiteral("Y");
  const Json &pict = Member(item, "pict");
  if (IsNullValue(pict))
    word.e += u'N';
  else
    word.e += IntegerValue(pict) == pictureId ? u'Y' : u'y';
  word.d = OptionalStringValue(Member(item, "glyphs")).toLatin1();
}

} // namespace

bool ReadTranslationDocument(const QString &text, qint32 pictureId, std::array<TWordArray, 3> &lists,
                             QString *failure) {
  try {
    const Json document = ParseFirstValue(text);
    for (int k = 1; k <= 3; ++k) {
      const std::string countName = "t" + std::to_string(k) + "c";
      const std::string arrayName = "t" + std::to_string(k);
      const ArrayItems items = CountedItems(document, countName.c_str(), arrayName.c_str());
      TWordArray &list = lists[size_t(k - 1)];
      list = TWordArray(items.count);
      for (qsizetype j = 0; j < items.count; ++j) {
        try {
          readTranslation(items[j], pictureId, list[j]);
        } catch (const ReplyError &e) {
          list[j] = TWord();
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
