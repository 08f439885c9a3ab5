/*
 * Turns the JSON text of a reply into a plain struct. The text is parsed first, then members are
 * fetched through helpers that check presence, kind and range before converting. A helper reports
 * failure by a null or empty return and writes the reason into the string passed to it, which is
 * the reply's own error field, so a reader can return its reply at the first failure. Fields
 * filled before that point stay filled.
 */
#include "replies.h"

#include "jsonparse.h"

#include <limits>
#include <optional>

namespace lumio {

namespace {

using nlohmann::json;

QString missing(const char *name) {
  return QStringLiteral("member \"%1\" is missing").arg(QLatin1String(name));
}

QString wrongKind(const char *name, const char *kind) {
  return QStringLiteral("member \"%1\" is not %2").arg(QLatin1String(name), QLatin1String(kind));
}

// A member of an object, or the reason it cannot be read.
const json *member(const json &object, const char *name, QString &error) {
  // Items of "glyphs" come here unchecked, so an item such as 5 is reported as not being an object
  // rather than as lacking "grp".
  if (!object.is_object()) {
    error = QStringLiteral("not a JSON object");
    return nullptr;
  }
  const auto it = object.find(name);
  if (it == object.end()) {
    error = missing(name);
    return nullptr;
  }
  return &*it;
}

std::optional<QString> stringMember(const json &object, const char *name, QString &error) {
  const json *value = member(object, name, error);
  if (!value)
    return std::nullopt;
  if (!value->is_string()) {
    error = wrongKind(name, "a string");
    return std::nullopt;
  }
  return QString::fromStdString(value->get<std::string>());
}

std::optional<qint64> integerMember(const json &object, const char *name, qint64 min, qint64 max,
                                    QString &error) {
  const json *value = member(object, name, error);
  if (!value)
    return std::nullopt;
  // The parser stores non-negative integers as unsigned, and is_number_integer is true for both
  // sorts, so they are compared apart. With a max of 2147483647, the value 18446744073709551615
  // fails the unsigned test instead of wrapping to -1. That branch has no test against min because
  // the callers pass a min of zero or less.
  const bool inRange = (value->is_number_unsigned() && value->get<quint64>() <= quint64(max)) ||
                       (value->is_number_integer() && !value->is_number_unsigned() &&
                        value->get<qint64>() >= min && value->get<qint64>() <= max);
  if (!inRange) {
    // A number with a fraction part, even 3.0, is reported as not an integer; -1 for a min of 0 is
    // reported as out of range.
    error = value->is_number_integer() ? wrongKind(name, "a number in range") : wrongKind(name, "an integer");
    return std::nullopt;
  }
  return value->get<qint64>();
}

// The array member and the count of items to read from it, checked against
// each other before anything is read.
const json *countedArray(const json &object, const char *name, qint64 count, QString &error) {
  const json *array = member(object, name, error);
  if (!array)
    return nullptr;
  if (!array->is_array()) {
    error = wrongKind(name, "an array");
    return nullptr;
  }
  // A negative count would pass this test, so callers rule it out beforehand. An array longer than
  // count is accepted and its surplus items are ignored.
  if (count > qint64(array->size())) {
    error = QStringLiteral("\"count\" (%1) is larger than the \"%2\" array (%3 items)")
                .arg(count)
                .arg(QLatin1String(name))
                .arg(array->size());
    return nullptr;
  }
  return array;
}

} // namespace

LoginReply readLoginReply(const QString &text) {
  LoginReply reply;
  const JsonParse parsed = parseStrictJson(text);
  if (!parsed.ok()) {
    reply.error = parsed.error;
    return reply;
  }
  // A "result" other than "ok" is a readable refusal: error stays empty, so ok() is true while
  // accepted is false.
  const auto result = stringMember(parsed.value, "result", reply.error);
  if (!result || *result != QLatin1String("ok"))
    return reply;
  const json *authorized = member(parsed.value, "authorized", reply.error);
  if (!authorized)
    return reply;
  if (!authorized->is_boolean()) {
    reply.error = wrongKind("authorized", "a Boolean");
    return reply;
  }
  reply.accepted = true;
  reply.authorized = authorized->get<bool>();
  return reply;
}

GlyphListReply readGlyphListReply(const QString &text) {
  GlyphListReply reply;
  const JsonParse parsed = parseStrictJson(text);
  if (!parsed.ok()) {
    reply.error = parsed.error;
    return reply;
  }
  const auto result = stringMember(parsed.value, "result", reply.error);
  if (!result || *result != QLatin1String("ok"))
    return reply;
  // Set before the items are read, so listed can be true together with an error.
  reply.listed = true;
  const auto count = integerMember(parsed.value, "count", 0, std::numeric_limits<int>::max(), reply.error);
  if (!count)
    return reply;
  const json *items = countedArray(parsed.value, "glyphs", *count, reply.error);
  if (!items)
    return reply;
  reply.glyphs.reserve(size_t(*count));
  for (qint64 i = 0; i < *count; ++i) {
    const json &item = (*items)[size_t(i)];
    // Each member is read only if the one before it succeeded, so reply.error keeps the first
    // failure and the single test of idg covers all three.
    const auto grp = stringMember(item, "grp", reply.error);
    const auto dsc = grp ? stringMember(item, "dsc", reply.error) : std::nullopt;
    const auto idg = dsc ? integerMember(item, "idg", std::numeric_limits<int>::min(),
                                         std::numeric_limits<int>::max(), reply.error)
                         : std::nullopt;
    if (!idg) {
      reply.error = QStringLiteral("glyph %1: %2").arg(i).arg(reply.error);
      return reply;
    }
    reply.glyphs.push_back({*grp, *dsc, int(*idg)});
    reply.lastIdg = int(*idg);
  }
  return reply;
}

SearchReply readSearchReply(const QString &text) {
  SearchReply reply;
  const JsonParse parsed = parseLenientJson(text);
  if (!parsed.ok()) {
    reply.error = parsed.error;
    return reply;
  }
  // The full signed range is accepted here, so a count of 0 or -1 gives an empty list without an
  // error, and "word" may then be absent.
  const auto count = integerMember(parsed.value, "count", std::numeric_limits<qint64>::min(),
                                   std::numeric_limits<qint64>::max(), reply.error);
  if (!count || *count <= 0)
    return reply;
  const json *words = countedArray(parsed.value, "word", *count, reply.error);
  if (!words)
    return reply;
  for (qint64 i = 0; i < *count; ++i) {
    const json &word = (*words)[size_t(i)];
    if (!word.is_string()) {
      reply.error = QStringLiteral("item %1 of \"word\" is not a string").arg(i);
      return reply;
    }
    reply.words.append(QString::fromStdString(word.get<std::string>()));
  }
  return reply;
}

} // namespace lumio
