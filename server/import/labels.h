#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumio::server {

// What a label of the source data (the text between the brackets, such as
// "jur." of "[jur.]") means here: a domain label of the client's table
// (number 0..45), a register or region glyph (its row), or neither.
struct LabelMeaning {
  int domain = -1;
  int glyph = 0;
};
LabelMeaning classifyLabel(std::string_view label);

// The usage marks of one sense, gathered from its labels and notes, and
// written out as the entry's "notes" and "glyphs".
class Marks {
public:
  void addLabel(std::string_view label);
  void addNote(std::string_view note);
  void merge(const Marks &other);

  // Domain labels in the client's form first (so the client finds them in
  // the first characters), then the other labels in brackets, then the notes.
  std::string notes() const;
  // Glyph codes separated by commas: domain glyphs, then register and region.
  std::string glyphs() const;
  // The first domain label's number, or -1.
  int firstDomain() const { return domains_.empty() ? -1 : domains_.front(); }
  bool empty() const { return domains_.empty() && glyphs_.empty() && freeLabels_.empty() && notes_.empty(); }

private:
  std::vector<int> domains_;
  std::vector<int> glyphs_;
  std::vector<std::string> freeLabels_;
  std::vector<std::string> notes_;
};

} // namespace lumio::server
