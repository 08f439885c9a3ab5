#pragma once

#include <QString>

namespace lumio {

// A word's key: the normalised form that names its cache file and that the
// service compares. Latin keys use 0-9 and A-Z; Serbian keys use the thirty
// Cyrillic capitals, from Serbian written in either script (čovek and
// човек have one key). Characters outside a rule's table are dropped.
QString latinWordKey(QStringView word);
QString serbianWordKey(QStringView word);

// The Serbian rule when activeLanguage is 0, the Latin rule otherwise (-1 too).
QString activeLanguageKey(int activeLanguage, QStringView word);
bool sameActiveKey(int activeLanguage, QStringView a, QStringView b);

// The key of a word in a language, as the lookup forms it.
QString wordKeyFor(int language, QStringView word);

// True when every character of text is a character that a key of that
// language may hold (and text is not empty): such a text may be used as a
// cache file name as it stands.
bool isKeyText(int language, QStringView text);

} // namespace lumio
