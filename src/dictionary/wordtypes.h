#pragma once

#include <QChar>
#include <QLatin1String>
#include <QStringView>

#include <array>

namespace lumio {

struct WordTypeRow {
  const char *abbreviation;
  char16_t code;
  // The type's name in Serbian, English, German and French (UTF-8).
  std::array<const char *, 4> names;
};

inline constexpr int WordTypeCount = 21;
extern const std::array<WordTypeRow, WordTypeCount> WordTypes;

inline constexpr int DomainLabelCount = 46;
extern const std::array<QLatin1String, DomainLabelCount> DomainLabels;

// The abbreviation of the first row whose code is code, or " - *** -".
QLatin1String wordTypeAbbreviation(QChar code);

// The number (0..45) of the first label, in table order, that occurs in text
// (case-sensitively), or -1.
int domainLabelNumber(QStringView text);

} // namespace lumio
