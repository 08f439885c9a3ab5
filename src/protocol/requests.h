#pragma once

#include "formfield.h"

#include <QString>

namespace lumio {

// The forms of the service's actions, fields in the order they are sent.
// Every form starts with "action", "user" and "passmd5"; lang is a language
// code ("YU", "EN", "DE" or "FR"). Words and search texts travel as text
// fields (UTF-8), everything else as plain fields.

// The login.
Form authorizeRequest(const QString &user, const QString &passmd5);

// The list of usage-label glyphs.
Form glyphsRequest(const QString &user, const QString &passmd5);

// A word's reply, by the word as typed.
Form equalRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &word);

// A word's reply, by its id; "wid" is sent only when wid > 0.
Form searchRequest(const QString &user, const QString &passmd5, const QString &lang, qint64 wid);

// What the background fetch of a word sends: "search" when the word is an
// id (wordId), "equal" otherwise.
Form wordFetchRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &word);

// The reply of one exact word (a word key, or a neighbouring word as a reply
// named it): "equal" with "normalized" = "1".
Form exactWordRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &word);

// Terms containing a text; up is the text's word key.
Form containsRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &up);

// Terms matching a text, as typed.
Form fulltextRequest(const QString &user, const QString &passmd5, const QString &lang, const QString &word);

} // namespace lumio
