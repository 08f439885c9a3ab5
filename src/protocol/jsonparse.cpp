/*
 * Parses reply text into a JSON value or an error text; the two public parsers differ only in
 * whether comments are accepted.
 */
#include "jsonparse.h"

namespace lumio {

namespace {

JsonParse parse(const QString &text, bool ignoreComments) {
  JsonParse result;
  const std::string utf8 = text.toStdString();
  try {
    // Not strict in nlohmann's sense: parsing stops after the first value.
    nlohmann::detail::json_sax_dom_parser<nlohmann::json> dom(result.value, true);
    nlohmann::json::sax_parse(utf8, &dom, nlohmann::json::input_format_t::json, false, ignoreComments);
  } catch (const nlohmann::json::exception &e) {
    // The parser builds straight into result.value, so a failure midway may leave part of a
    // document there; it is dropped.
    result.value = nullptr;
    result.error = QString::fromUtf8(e.what());
  }
  return result;
}

} // namespace

JsonParse parseStrictJson(const QString &text) { return parse(text, false); }

JsonParse parseLenientJson(const QString &text) { return parse(text, true); }

bool checkReplyText(const QString &text) { return !text.isEmpty() && text[0] == u'{'; }

} // namespace lumio
