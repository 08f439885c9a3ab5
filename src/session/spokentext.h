#pragma once

#include "dictionary/word.h"
#include "dictionary/wordmodel.h"

#include <QString>

namespace lumio {

// What assistive technology reads for the parts of the dictionary window,
// composed from the word model alone. The program's own words (language
// and word type names) go through the "Accessibility" translation context.

// A language's name (0..3) in the interface language; empty for others.
QString spokenLanguageName(int language);

// A word type's name ("noun" for 'n'); empty for an unknown code.
QString spokenWordType(QChar code);

// An entry or a translation: "house, noun, a building" (its word, its type,
// its notes; empty parts are left out).
QString spokenWord(const Word &word);

// The selected entry's translations, row by row, rows without any left out:
// "German: Haus, Gebäude; French: maison".
QString spokenTranslations(const WordModel &model);

// One translation with its language: "German: Haus, noun"; empty when the
// row and index name none.
QString spokenTranslation(const WordModel &model, int row, int index);

// An explanation as lines of text (the line ends of the display become
// plain line feeds, the trailing ones dropped).
QString spokenExplanation(const QString &explanation);

} // namespace lumio
