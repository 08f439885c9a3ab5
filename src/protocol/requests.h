#pragma once

#include "formfield.h"

#include <QString>

namespace lumio {

// The forms of the service's actions, fields in the order they are sent.
// Every form starts with "action", "user" and "passmd5"; lang is a language
// code ("YU", "EN", "DE" or "FR"). Words and search texts travel as text
// fields (UTF-8), everything else as plain fields.

// The login.
Form AuthorizeRequest(const QString &user, const QString &passmd5);

// The list of usage-label glyphs.
Form GlyphsRequest(const QString &user, const QString &passmd5);

// A word's reply, by the word as typed.
Form EqualRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &word);

// A word's reply, by its id; "wid" is sent only when wid > 0.
Form SearchRequest(const QString &user, const QString &passmd5, const QString &lang, qint64 wid);

// What the background fetch of a word sends: "search" when the word is an
// id (WordId), "equal" otherwise.
Form WordFetchRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &word);

// The reply of one exact word (a word key, or a neighbouring word as a reply
// named it): "equal" with "normalized" = "1".
Form ExactWordRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &word);

// Terms containing a text; up is the text's word key.
Form ContainsRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &up);

// Terms matching a text, as typed.
Form FulltextRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &word);

} // namespace lumio
