#pragma once

// Reading the service's JSON replies by the rules every reply member follows:
// a member that is read must be present; the string "null" stands for null
// where null is allowed; a number may arrive as a string holding a decimal
// integer, and anything else that is no number reads as 0.

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <stdexcept>
#include <string>

namespace lumio::reply {

using Json = nlohmann::json;

// Why a reply could not be read; what() is UTF-8.
class ReplyError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Arrays and objects nested deeper than this make a reply unreadable.
inline constexpr int MaxReplyNesting = 256;

// The first JSON value of text, comments allowed; text after it is ignored.
// Throws for text that is no JSON or nests deeper than MaxReplyNesting.
Json parseFirstValue(const QString &text);
// The same for text already in UTF-8.
Json parseFirstValue(const QByteArray &utf8);
// The same, except that the value of every member of the top-level object
// whose name skip accepts is read (so still checked, nesting included) but
// kept as null: for members whose value the caller takes from the text
// itself (topLevelMemberSpans). Building a value costs more than reading it.
using MemberSkip = std::function<bool(const std::string &name)>;
Json parseFirstValue(const QByteArray &utf8, const MemberSkip &skip);

// Where the value of each member of the JSON object at the start of utf8
// lies in utf8, as (offset, length), by the member's name as written; for a
// name given twice, the last, as the parser keeps it. Meant for text that
// parseFirstValue read: anything else the scan does not follow plainly
// (comments, escapes in names) gives an empty map.
using MemberSpans = QHash<QByteArray, std::pair<qsizetype, qsizetype>>;
MemberSpans topLevelMemberSpans(const QByteArray &utf8);

// The member name of an object; throws when value is no object or has none.
const Json &member(const Json &object, const char *name);

// JSON null, or the string "null".
bool isNullValue(const Json &value);

// A value as text: strings as they are, null as "", numbers and Booleans as
// they are written, arrays and objects as compact JSON.
QString stringValue(const Json &value);

// stringValue, with "" for null and for the string "null".
QString optionalStringValue(const Json &value);

// A value as an integer: numbers (fractions dropped, clamped to 64 bits),
// strings holding a decimal integer, Booleans as 1 and 0; anything else 0.
qint64 integerValue(const Json &value);

// integerValue of a member that must fit in 32 bits.
qint32 int32Member(const Json &object, const char *name);

// The first count items of the array member arrayName, which must hold at
// least count items. Throws for a negative count or a short array before
// anything is made of the items. For count 0 the member is not read.
struct ArrayItems {
  const Json *array = nullptr;
  qsizetype count = 0;
  const Json &operator[](qsizetype i) const { return (*array)[size_t(i)]; }
};
ArrayItems countedItems(const Json &object, const char *countName, const char *arrayName);

} // namespace lumio::reply
