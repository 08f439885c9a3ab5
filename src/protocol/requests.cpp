/*
 * Builds the field lists of the service's actions in layers: base gives the three common fields,
 * withLang adds the language, and the public functions append what their action needs. Appending
 * fixes the order, and encodeForm writes the parts in that same order. The helpers plain and text
 * choose the field kind, which decides how a value is encoded in the body.
 */
#include "requests.h"

#include "wordid.h"

namespace lumio {

namespace {

// encodeForm sends this kind through eightBit, so a character above U+00FF arrives as "?"; words
// and search texts use text() to keep such characters.
FormField plain(const char *name, const QString &value) {
  return {QString::fromLatin1(name), value, FormField::Plain};
}

FormField text(const char *name, const QString &value) {
  return {QString::fromLatin1(name), value, FormField::Text};
}

Form base(const char *action, const QString &user, const QString &passmd5) {
  return {plain("action", QString::fromLatin1(action)), plain("user", user), plain("passmd5", passmd5)};
}

Form withLang(const char *action, const QString &user, const QString &passmd5, const QString &lang) {
  Form form = base(action, user, passmd5);
  form.push_back(plain("lang", lang));
  return form;
}

} // namespace

Form authorizeRequest(const QString &user, const QString &passmd5) {
  return base("authorize", user, passmd5);
}

Form glyphsRequest(const QString &user, const QString &passmd5) { return base("glyphs", user, passmd5); }

Form equalRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &word) {
  Form form = withLang("equal", user, passmd5, lang);
  form.push_back(text("word", word));
  return form;
}

Form searchRequest(const QString &user, const QString &passmd5, const QString &lang, qint64 wid) {
  Form form = withLang("search", user, passmd5, lang);
  // Without a positive id the form ends after "lang".
  if (wid > 0)
    form.push_back(plain("wid", QString::number(wid)));
  return form;
}

Form wordFetchRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &word) {
  // The test asks whether an id was parsed, not whether it is nonzero: "12" is sent as wid 12,
  // while "12a" is no id and goes out as the word itself.
  if (const auto id = wordId(word))
    return searchRequest(user, passmd5, lang, *id);
  return equalRequest(user, passmd5, lang, word);
}

Form exactWordRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &word) {
  Form form = equalRequest(user, passmd5, lang, word);
  form.push_back(plain("normalized", QStringLiteral("1")));
  return form;
}

Form containsRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &up) {
  Form form = withLang("contains", user, passmd5, lang);
  form.push_back(text("up", up));
  return form;
}

Form fulltextRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &word) {
  Form form = withLang("fulltext", user, passmd5, lang);
  form.push_back(text("word", word));
  return form;
}

} // namespace lumio
