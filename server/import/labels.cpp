/*
 * Turns the labels and notes of a sense into its notes text and its list of glyph codes. A label
 * is looked up in two alias tables, domains before glyphs, and the result decides which list it
 * joins; one that neither table has is kept as text. Every list drops repeats and keeps the order
 * of arrival, which firstDomain() and both output strings depend on.
 */
#include "labels.h"

#include "dictionary/wordtypes.h"
#include "store/glyphtable.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace lumio::server {

namespace {

// Source labels (FreeDict's Ding, English and German forms) that name one of
// the client's domain labels, by the label's number.
const std::unordered_map<std::string_view, int> &domainAliases() {
  // Keys match exactly, dot and case included, hence both "cul." and "cul". notes() uses the
  // number as an index into DomainLabels without a check, so it must be a valid one there.
  static const std::unordered_map<std::string_view, int> aliases{
      {"mil.", 0},     {"fish", 1},     {"ichth.", 1},  {"ornith.", 2},  {"bird", 2},      {"zool.", 3},
      {"zoo.", 3},     {"bot.", 4},     {"anat.", 5},   {"sport", 6},    {"sports", 6},    {"comp.", 7},
      {"med.", 8},     {"pharm.", 8},   {"chess", 9},   {"fin.", 10},    {"mus.", 11},     {"geol.", 12},
      {"astron.", 13}, {"astro.", 13},  {"arch.", 14},  {"chem.", 15},   {"biochem.", 15}, {"cook.", 16},
      {"cul.", 16},    {"cul", 16},     {"gastr.", 16}, {"electr.", 17}, {"el.", 17},      {"entom.", 18},
      {"bug", 18},     {"journ.", 19},  {"news.", 19},  {"naut.", 20},   {"cards", 21},    {"aviat.", 22},
      {"aero.", 22},   {"auto", 23},    {"auto.", 23},  {"math.", 24},   {"statist.", 24}, {"theat.", 25},
      {"ling.", 26},   {"gramm.", 26},  {"mach.", 27},  {"mech.", 27},   {"jur.", 28},     {"law", 28},
      {"min.", 29},    {"rail.", 30},   {"phys.", 31},  {"textil.", 32}, {"cloth.", 32},   {"print", 33},
      {"print.", 33},  {"typogr.", 33}, {"myth.", 34},  {"art", 36},     {"art.", 36},     {"telco.", 37},
      {"tel.", 37},    {"photo.", 38},  {"agr.", 40},   {"agro.", 40},   {"meteo.", 44},   {"audio", 45},
      {"acoust.", 45},
  };
  return aliases;
}

// Source labels of register, style and region, by glyph row.
const std::unordered_map<std::string_view, int> &glyphAliases() {
  // Rows here start at 1, because a glyph of 0 in LabelMeaning stands for none.
  static const std::unordered_map<std::string_view, int> aliases{
      {"ugs.", 1},    {"coll.", 1},     {"fam.", 1},           {"slang", 2},    {"vulg.", 3},
      {"pej.", 4},    {"euphem.", 5},   {"geh.", 6},           {"formal", 6},   {"lit.", 7},
      {"dated", 8},   {"veraltend", 8}, {"becoming dated", 8}, {"veraltet", 9}, {"obs.", 9},
      {"archaic", 9}, {"alt", 9},       {"altertümlich", 9},   {"selten", 10},  {"rare", 10},
      {"übtr.", 11},  {"fig.", 11},     {"humor.", 12},        {"poet.", 13},   {"tm", 14},
      {"Sprw.", 15},  {"prov.", 15},    {"Am.", 20},           {"Br.", 21},     {"Austr.", 22},
      {"Ir.", 23},    {"Sc.", 24},      {"Can.", 25},          {"NZ", 26},      {"South Africa", 27},
      {"Ös.", 30},    {"Schw.", 31},    {"Dt.", 32},           {"Süddt.", 33},  {"Norddt.", 34},
      {"Bayr.", 35},
  };
  return aliases;
}

template <typename T> void addOnce(std::vector<T> &list, const T &value) {
  if (std::find(list.begin(), list.end(), value) == list.end())
    list.push_back(value);
}

} // namespace

LabelMeaning classifyLabel(std::string_view label) {
  LabelMeaning meaning;
  if (auto it = domainAliases().find(label); it != domainAliases().end())
    meaning.domain = it->second;
  else if (auto git = glyphAliases().find(label); git != glyphAliases().end())
    meaning.glyph = git->second;
  return meaning;
}

void Marks::addLabel(std::string_view label) {
  if (label.empty())
    return;
  const LabelMeaning meaning = classifyLabel(label);
  // Domain 0 is a real one ("mil."), so the test is for -1, while for glyphs 0 already means no
  // match.
  if (meaning.domain >= 0)
    addOnce(domains_, meaning.domain);
  else if (meaning.glyph > 0)
    addOnce(glyphs_, meaning.glyph);
  else
    addOnce(freeLabels_, std::string(label));
}

void Marks::addNote(std::string_view note) {
  if (!note.empty())
    addOnce(notes_, std::string(note));
}

// This object's marks stay ahead of the other's, so firstDomain() changes only if there was no
// domain before.
void Marks::merge(const Marks &other) {
  for (int d : other.domains_)
    addOnce(domains_, d);
  for (int g : other.glyphs_)
    addOnce(glyphs_, g);
  for (const auto &l : other.freeLabels_)
    addOnce(freeLabels_, l);
  for (const auto &n : other.notes_)
    addOnce(notes_, n);
}

// With the label "mil.", an unknown label "xyz" and the notes "a" and "b", the result is the text
// of domain label 0 followed by " [xyz] a; b".
std::string Marks::notes() const {
  std::string text;
  auto append = [&text](std::string_view part, std::string_view separator) {
    if (!text.empty())
      text += separator;
    text += part;
  };
  for (int d : domains_)
    append(std::string_view(DomainLabels[size_t(d)].data(), size_t(DomainLabels[size_t(d)].size())), " ");
  for (const auto &label : freeLabels_)
    append("[" + label + "]", " ");
  // A space sets the first note off from the labels and semicolons part the later ones. Without
  // labels the text is still empty, so append drops that space.
  for (size_t i = 0; i < notes_.size(); ++i)
    append(notes_[i], i == 0 ? " " : "; ");
  return text;
}

std::string Marks::glyphs() const {
  std::string text;
  // Domain numbers and glyph rows overlap (1 is "fish" in one table and "ugs." in the other), so a
  // domain goes through domainGlyph() first. The glyphs below are rows already: "ugs." and "Br."
  // alone give "1,21".
  for (int d : domains_)
    text += (text.empty() ? "" : ",") + std::to_string(domainGlyph(d));
  for (int g : glyphs_)
    text += (text.empty() ? "" : ",") + std::to_string(g);
  return text;
}

} // namespace lumio::server
