#include "replyjson.h"

#include <cmath>
#include <limits>
#include <string>

namespace lumio::reply {

namespace {

[[noreturn]] void fail(const QString &why) { throw ReplyError(why.toStdString()); }

// The document builder, refusing values nested deeper than MaxReplyNesting
// while they are read: writing a value out again (or copying it) recurses
// once per level, so a reply of a million "[" would overflow the stack.
// The values of top-level members that skip accepts are read without being
// built and stand as null in the document.
class BoundedDomBuilder {
public:
  BoundedDomBuilder(Json &result, const MemberSkip &skip) : dom_(result, true), skip_(skip) {}

  bool null() { return skipping() ? skipScalar() : dom_.null(); }
  bool boolean(bool value) { return skipping() ? skipScalar() : dom_.boolean(value); }
  bool number_integer(Json::number_integer_t value) {
    return skipping() ? skipScalar() : dom_.number_integer(value);
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    return skipping() ? skipScalar() : dom_.number_unsigned(value);
  }
  bool number_float(Json::number_float_t value, const Json::string_t &text) {
    return skipping() ? skipScalar() : dom_.number_float(value, text);
  }
  bool string(Json::string_t &value) { return skipping() ? skipScalar() : dom_.string(value); }
  bool binary(Json::binary_t &value) { return skipping() ? skipScalar() : dom_.binary(value); }
  bool key(Json::string_t &value) {
    if (skipping())
      return true;
    skipNext_ = depth_ == 1 && skip_ && skip_(value);
    return dom_.key(value);
  }
  bool start_object(std::size_t size) {
    if (!enter())
      return false;
    return skipping() ? skipStart() : dom_.start_object(size);
  }
  bool end_object() { return skippedDepth_ > 0 ? skipEnd() : leave() && dom_.end_object(); }
  bool start_array(std::size_t size) {
    if (!enter())
      return false;
    return skipping() ? skipStart() : dom_.start_array(size);
  }
  bool end_array() { return skippedDepth_ > 0 ? skipEnd() : leave() && dom_.end_array(); }
  bool parse_error(std::size_t position, const std::string &token, const nlohmann::detail::exception &e) {
    return dom_.parse_error(position, token, e);
  }

  bool is_errored() const { return dom_.is_errored(); }
  bool tooDeep() const { return tooDeep_; }

private:
  bool enter() {
    tooDeep_ = ++depth_ > MaxReplyNesting;
    return !tooDeep_;
  }
  bool leave() {
    --depth_;
    return true;
  }

  // Inside a skipped value, or at the start of one.
  bool skipping() const { return skipNext_ || skippedDepth_ > 0; }
  // A skipped value that is a single token.
  bool skipScalar() {
    if (skippedDepth_ > 0)
      return true;
    skipNext_ = false;
    return dom_.null();
  }
  // The opening of a skipped array or object (depth_ already counts it), or
  // of one nested in it.
  bool skipStart() {
    if (skipNext_) {
      skipNext_ = false;
      skippedDepth_ = depth_;
    }
    return true;
  }
  // A closing inside a skipped value; the last one stands for it as null.
  bool skipEnd() {
    const bool last = depth_ == skippedDepth_;
    leave();
    if (!last)
      return true;
    skippedDepth_ = 0;
    return dom_.null();
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  const MemberSkip &skip_;
  int depth_ = 0;
  bool tooDeep_ = false;
  bool skipNext_ = false; // the next value belongs to a skipped member
  int skippedDepth_ = 0;  // the depth of the skipped array or object being read, or 0
};

} // namespace

Json parseFirstValue(const QString &text) { return parseFirstValue(text.toUtf8()); }

Json parseFirstValue(const QByteArray &utf8) { return parseFirstValue(utf8, MemberSkip()); }

Json parseFirstValue(const QByteArray &utf8, const MemberSkip &skip) {
  Json result;
  BoundedDomBuilder builder(result, skip);
  bool parsed = false;
  try {
    // Not strict: the parser stops after the first complete value.
    parsed = Json::sax_parse(utf8.constBegin(), utf8.constEnd(), &builder,
                             nlohmann::detail::input_format_t::json, false, true);
  } catch (const Json::exception &e) {
    fail(QStringLiteral("not JSON: %1").arg(QString::fromUtf8(e.what())));
  }
  if (builder.tooDeep())
    fail(QStringLiteral("not JSON: nested deeper than %1 levels").arg(MaxReplyNesting));
  if (!parsed || builder.is_errored())
    fail(QStringLiteral("not JSON"));
  return result;
}

MemberSpans topLevelMemberSpans(const QByteArray &utf8) {
  const char *const begin = utf8.constData();
  const char *const end = begin + utf8.size();
  const char *at = begin;
  const auto skipSpace = [&] {
    while (at < end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r'))
      ++at;
  };
  // Past the string at the opening quote; false at the end of the text.
  const auto skipString = [&] {
    for (++at; at < end; ++at) {
      if (*at == '\\')
        ++at;
      else if (*at == '"')
        return ++at, true;
    }
    return false;
  };
  // Past one value; false for what the scan does not follow (a comment).
  const auto skipValue = [&] {
    if (at < end && *at == '"')
      return skipString();
    if (at < end && (*at == '{' || *at == '[')) {
      int depth = 0;
      while (at < end) {
        const char c = *at;
        if (c == '"') {
          if (!skipString())
            return false;
          continue;
        }
        if (c == '/')
          return false;
        if (c == '{' || c == '[') {
          ++depth;
        } else if (c == '}' || c == ']') {
          if (--depth == 0)
            return ++at, true;
        }
        ++at;
      }
      return false;
    }
    // A number, true, false or null: up to the next delimiter.
    const char *const start = at;
    while (at < end && *at != ',' && *at != '}' && *at != ']' && *at != ' ' && *at != '\t' && *at != '\n' &&
           *at != '\r' && *at != '/')
      ++at;
    return at > start && (at >= end || *at != '/');
  };

  MemberSpans spans;
  skipSpace();
  if (at >= end || *at != '{')
    return {};
  ++at;
  for (;;) {
    skipSpace();
    if (at < end && *at == '}')
      return spans;
    if (at >= end || *at != '"')
      return {};
    const char *const name = at + 1;
    if (!skipString())
      return {};
    const QByteArray key(name, at - 1 - name);
    if (key.contains('\\'))
      return {};
    skipSpace();
    if (at >= end || *at != ':')
      return {};
    ++at;
    skipSpace();
    const char *const value = at;
    if (!skipValue())
      return {};
    spans.insert(key, {value - begin, at - value});
    skipSpace();
    if (at < end && *at == ',')
      ++at;
    else if (at < end && *at == '}')
      return spans;
    else
      return {};
  }
}

const Json &member(const Json &object, const char *name) {
  if (!object.is_object())
    fail(QStringLiteral("not a JSON object where \"%1\" is read").arg(QLatin1String(name)));
  const auto it = object.find(name);
  if (it == object.end())
    fail(QStringLiteral("member \"%1\" is missing").arg(QLatin1String(name)));
  return *it;
}

bool isNullValue(const Json &value) {
  return value.is_null() || (value.is_string() && value.get_ref<const std::string &>() == "null");
}

QString stringValue(const Json &value) {
  if (value.is_string())
    return QString::fromStdString(value.get_ref<const std::string &>());
  if (value.is_null())
    return {};
  return QString::fromStdString(value.dump(-1, ' ', true));
}

QString optionalStringValue(const Json &value) { return isNullValue(value) ? QString() : stringValue(value); }

qint64 integerValue(const Json &value) {
  constexpr qint64 Max = std::numeric_limits<qint64>::max();
  constexpr qint64 Min = std::numeric_limits<qint64>::min();
  switch (value.type()) {
  case Json::value_t::number_integer: return value.get<qint64>();
  case Json::value_t::number_unsigned: {
    const auto u = value.get<quint64>();
    return u > quint64(Max) ? Max : qint64(u);
  }
  case Json::value_t::number_float: {
    const double d = std::trunc(value.get<double>());
    if (std::isnan(d))
      return 0;
    if (d >= 9.2e18)
      return Max;
    if (d <= -9.2e18)
      return Min;
    return qint64(d);
  }
  case Json::value_t::boolean: return value.get<bool>() ? 1 : 0;
  case Json::value_t::string: {
    bool ok = false;
    const qint64 n =
        QString::fromStdString(value.get_ref<const std::string &>()).trimmed().toLongLong(&ok, 10);
    return ok ? n : 0;
  }
  default: return 0;
  }
}

qint32 int32Member(const Json &object, const char *name) {
  const qint64 v = integerValue(member(object, name));
  if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
    fail(QStringLiteral("\"%1\" is out of range: %2").arg(QLatin1String(name)).arg(v));
  return qint32(v);
}

ArrayItems countedItems(const Json &object, const char *countName, const char *arrayName) {
  const qint64 count = integerValue(member(object, countName));
  if (count < 0)
    fail(QStringLiteral("\"%1\" is negative: %2").arg(QLatin1String(countName)).arg(count));
  if (count == 0)
    return {};
  const Json &array = member(object, arrayName);
  if (!array.is_array())
    fail(QStringLiteral("\"%1\" is not an array").arg(QLatin1String(arrayName)));
  if (quint64(count) > quint64(array.size()))
    fail(QStringLiteral("\"%1\" is %2 but \"%3\" has %4 items")
             .arg(QLatin1String(countName))
             .arg(count)
             .arg(QLatin1String(arrayName))
             .arg(array.size()));
  return {&array, qsizetype(count)};
}

} // namespace lumio::reply
