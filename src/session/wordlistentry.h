#pragma once

#include "dictionary/wordmodel.h"
#include "history/historyrecords.h"

namespace lumio {

// The word list's copy of an entry of the model in a language, as the
// window shows it: its word, type abbreviation, notes, explanation, and the
// translations loaded for it, one line per language ("DE: Haus, Heim").
// The translations are those of the selected entry (the only ones loaded).
WordListEntry wordListEntryOf(const WordModel &model, int entry, int language);

} // namespace lumio
