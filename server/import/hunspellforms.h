#pragma once

#include "wordforms.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lumio::server {

// The inflected forms the suffix rules of a Hunspell dictionary (.aff and
// .dic) make of its words: Jahr/P -> Jahren, scheinen/X -> scheint,
// datoteka -> datoteke. Only the words for which isLemma holds are expanded
// (the importer's headwords), each rule once (no second suffix), and every
// form is kept only when Hunspell's own stemming of it gives the word back,
// so that a rule read wrongly cannot make a false form (or gives its
// stem after a prefix of the rules: nepoznato, poznat for nepoznat). A
// prefix added to any word (ne-) makes the forms of the lemmas it makes
// of a word (neispravan of ispravan: neispravna). With
// leaveOutOwnWords, a form that is a headword too (isLemma) and that
// Hunspell takes for a word of its own is left out: thing, which a rule
// makes of the; pošto (since) of pošta (post). A word that is no headword
// has its forms found under the first of headwordsOf it that is a headword
// and one of its forms (hunspell-sr writes adjectives as their definite
// form, sigurni, whose forms belong to siguran).
using HunspellLemmaTest = std::function<bool(const std::string &word)>;
using HunspellHeadwords = std::function<std::vector<std::string>(const std::string &word)>;
std::vector<WordForm> readHunspellForms(const std::filesystem::path &affix,
                                        const std::filesystem::path &dictionary,
                                        const HunspellLemmaTest &isLemma, bool leaveOutOwnWords = true,
                                        const HunspellHeadwords &headwordsOf = {});

// The indefinite forms a Serbian adjective's definite form may have
// (sigurni: siguran, sigurn; plavi: plav), for readHunspellForms.
std::vector<std::string> serbianIndefiniteAdjectives(const std::string &definite);

// Whether Hunspell takes a word for a dictionary form: it gives the word as
// its own stem (datoteka, otvoriti; not datoteke or the imperative otvori).
HunspellLemmaTest hunspellDictionaryForms(const std::filesystem::path &affix,
                                          const std::filesystem::path &dictionary);

// The stems Hunspell gives a word (datoteke: datoteka), none for a word it
// does not know.
using HunspellStems = std::function<std::vector<std::string>(const std::string &word)>;
HunspellStems hunspellStems(const std::filesystem::path &affix, const std::filesystem::path &dictionary);

} // namespace lumio::server
