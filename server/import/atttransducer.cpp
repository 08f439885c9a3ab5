/*
 * Reads transducers as lt-print writes them and lists the string pairs they accept.
 * readAttSections builds one state table per section, growing it as state numbers turn up;
 * forEachPath then walks such a table depth-first, with an explicit stack and two strings that
 * hold the current path.
 */
#include "atttransducer.h"

#include "textutil.h"

#include <cstdlib>

namespace lumio::server {

namespace {

std::string symbol(std::string_view text) {
  if (text == "\xCE\xB5" || text == "@0@") // epsilon
    return {};
  if (text == "@_SPACE_@")
    return " ";
  if (text == "@_TAB_@")
    return "\t";
  return std::string(text);
}

std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    parts.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos)
      break;
    start = tab + 1;
  }
  return parts;
}

int stateNumber(std::string_view text) { return std::atoi(std::string(text).c_str()); }

} // namespace

std::vector<AttTransducer> readAttSections(std::string_view text) {
  std::vector<AttTransducer> sections(1);
  // Grows both tables together, so arcs and final keep the same length and a state named only as a
  // target can be looked up too.
  auto ensure = [](AttTransducer &t, int state) {
    if (state >= int(t.arcs.size())) {
      t.arcs.resize(size_t(state) + 1);
      t.final.resize(size_t(state) + 1, false);
    }
  };
  for (auto line : splitLines(text)) {
    if (line == "--") {
      sections.emplace_back();
      continue;
    }
    if (line.empty())
      continue;
    AttTransducer &t = sections.back();
    const auto parts = fields(line);
    const int from = stateNumber(parts[0]);
    if (from < 0)
      continue;
    ensure(t, from);
    // One or two fields are a final state without or with its weight, four or more an arc; a line
    // of three is ignored.
    if (parts.size() <= 2) {
      t.final[size_t(from)] = true;
    } else if (parts.size() >= 4) {
      const int to = stateNumber(parts[1]);
      if (to < 0)
        continue;
      ensure(t, to);
      t.arcs[size_t(from)].push_back({to, symbol(parts[2]), symbol(parts[3])});
    }
  }
  std::erase_if(sections, [](const AttTransducer &t) { return t.arcs.empty(); });
  return sections;
}

bool forEachPath(const AttTransducer &transducer, size_t limit,
                 const std::function<void(const std::string &, const std::string &)> &visit) {
  const auto &arcs = transducer.arcs;
  if (arcs.empty())
    return true;
  // Depth-first, never entering a state already on the path.
  struct Frame {
    int state;
    size_t next;
    // The lengths of input and output before the arc into this state, restored when the frame is
    // popped.
    size_t inputSize;
    size_t outputSize;
  };
  std::vector<Frame> stack{{0, 0, 0, 0}};
  std::vector<bool> onPath(arcs.size(), false);
  onPath[0] = true;
  std::string input, output;
  size_t paths = 0;
  if (transducer.final[0]) {
    visit(input, output);
    ++paths;
  }
  while (!stack.empty()) {
    Frame &top = stack.back();
    if (top.next == arcs[size_t(top.state)].size()) {
      // Frees the state for other paths: with arcs 0 to 1 to 3 and 0 to 2 to 3, state 3 is entered
      // twice.
      onPath[size_t(top.state)] = false;
      input.resize(top.inputSize);
      output.resize(top.outputSize);
      stack.pop_back();
      continue;
    }
    const AttTransducer::Arc &arc = arcs[size_t(top.state)][top.next++];
    // Tested before anything is appended, so skipping the arc leaves nothing to undo.
    if (onPath[size_t(arc.to)])
      continue;
    const size_t inputSize = input.size(), outputSize = output.size();
    input += arc.input;
    output += arc.output;
    onPath[size_t(arc.to)] = true;
    if (transducer.final[size_t(arc.to)]) {
      // The path beyond the limit is counted but not visited: with a limit of 2, the third ends
      // the walk.
      if (++paths > limit)
        return false;
      visit(input, output);
    }
    stack.push_back({arc.to, 0, inputSize, outputSize});
  }
  return true;
}

} // namespace lumio::server
