#pragma once

#include <QLatin1String>
#include <QString>

#include <array>

namespace lumio {

// A language of the dictionary, the same numbering everywhere in the
// program (it indexes the tables below); NoLanguage before one is chosen.
enum Language : int { NoLanguage = -1, Serbian = 0, English = 1, German = 2, French = 3 };
inline constexpr int LanguageCount = 4;

// Codes the service receives in "lang" (capitals), indexed by language.
inline constexpr std::array<QLatin1String, LanguageCount> LanguageCodes{
    QLatin1String("YU"), QLatin1String("EN"), QLatin1String("DE"), QLatin1String("FR")};

struct LanguageInfo {
  QLatin1String code;         // as in LanguageCodes
  QLatin1String folder;       // cache folder name (lower case)
  QLatin1String lastWordName; // settings name of the language's last word
  int numberWordsId;          // language identifier of the number speller
  QLatin1String englishName;
};

inline constexpr std::array<LanguageInfo, LanguageCount> Languages{{
    {QLatin1String("YU"), QLatin1String("yu"), QLatin1String("Yugo"), 26, QLatin1String("Serbian")},
    {QLatin1String("EN"), QLatin1String("en"), QLatin1String("English"), 9, QLatin1String("English")},
    {QLatin1String("DE"), QLatin1String("de"), QLatin1String("German"), 7, QLatin1String("German")},
    {QLatin1String("FR"), QLatin1String("fr"), QLatin1String("French"), 12, QLatin1String("French")},
}};

constexpr bool isLanguage(int index) { return index >= 0 && index < LanguageCount; }

// The index of a code ("YU", "EN", "DE", "FR"; case-insensitive), or -1.
int languageIndexOf(QStringView code);

// The three languages other than the active one, ascending. For a value
// outside 0..3 every language but English is used, as for English.
std::array<int, 3> translationLanguages(int activeLanguage);

} // namespace lumio
