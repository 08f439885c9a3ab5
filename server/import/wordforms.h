#pragma once

#include "dictarticle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumio::server {

// An inflected form and the dictionary form (lemma) a person finds it under:
// went -> go, chevaux -> cheval, ljudi -> čovek, Häuser -> Haus.
struct WordForm {
  std::string form;
  std::string lemma;
  std::string partOfSpeech; // the analyser's tag (n, vblex, adj, ...), empty when unknown
};

// The inflected forms on the paths of a morphological analyser in the AT&T
// text lt-print writes ("went" -> "go<vblex><past>"): forms that differ
// from their lemma, of the parts of speech looked up by their lemma (nouns,
// verbs, adjectives, adverbs, pronouns, determiners), each once. A section
// with more than sectionLimit paths is a pattern (names, numbers) and is left
// out.
std::vector<WordForm> readAnalyserForms(std::string_view attText, size_t sectionLimit = 4000000);

// The same from an expanded analyser, one "form:lemma<tags>" a line as
// lt-expand writes them ("went:go<vblex><past>").
std::vector<WordForm> readExpandedAnalyserForms(std::string_view text);

// The German forms a Ding article gives away: a plural (<pl>) of a noun, or
// an untagged form of a verb ("ging", "er/sie geht") or comparative of an
// adjective ("größer"), whose cross-references ("see: {gehen}, ...") name
// its lemma. isLemma tells whether a word has an entry of the word class.
// Of the candidates, the one sharing the longest beginning with the form wins
// (umlauts as their vowels, a participle also without its "ge", or ending
// in the candidate: gegessen, essen), the first named on a tie; an
// adjective only where the form begins with all of it.
enum class WordClass { Noun, Verb, Adjective };
using LemmaTest = std::function<bool(const std::string &word, WordClass wordClass)>;
std::vector<WordForm> germanFormsOf(const Article &article, const LemmaTest &isLemma);

// English contractions as forms of the words they join (don't: do, not;
// i'm: I, be), which no analyser gives.
std::vector<WordForm> englishIrregularForms();

// French comparatives of another stem (meilleur: bon; mieux: bien).
std::vector<WordForm> frenchIrregularForms();

// The forms of German's most used irregular words, which the Ding articles
// do not list on their own: the auxiliary and modal verbs (bin, war: sein;
// hatte: haben; kann: können), the commonest strong verbs (kam: kommen;
// geschieht: geschehen) and gut, viel (besser, mehr).
std::vector<WordForm> germanIrregularForms();

// The forms of Serbian's auxiliary and modal verbs that the analysers do not
// give as forms of their lemmas: the short and negated present (je, nije,
// nisam: biti; će, neće: hteti; nema: imati), the cases of the personal
// pronouns (ga, njemu: on) and braća (brat), in Latin script.
std::vector<WordForm> serbianIrregularForms();

} // namespace lumio::server
