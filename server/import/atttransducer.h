#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumio::server {

// A finite-state transducer in the AT&T text form that lt-print writes:
// "from to input output [weight]" for an arc, "state [weight]" for a final
// state, "--" between the sections of a compiled file. State 0 starts.
struct AttTransducer {
  struct Arc {
    int to;
    std::string input;
    std::string output;
  };
  std::vector<std::vector<Arc>> arcs; // by state
  std::vector<bool> final;
};

// The sections of an AT&T text, in order; "ε" (or "@0@") is the empty
// symbol, "@_SPACE_@" a space.
std::vector<AttTransducer> readAttSections(std::string_view text);

// Calls visit(input, output) for each path from the start to a final state
// that enters no state twice (cycles are the number and name patterns of
// Apertium's transducers). Stops after limit paths and returns false then.
bool forEachPath(const AttTransducer &transducer, size_t limit,
                 const std::function<void(const std::string &input, const std::string &output)> &visit);

} // namespace lumio::server
