#pragma once
// Input scripts (--input) and recordings (--record): JSON lines, one change each,
//
//     {"t":1.0,"axis":1}                     the analog axis (−1…1) from now on
//     {"t":1.5,"press":"jump"}               a named control held ...
//     {"t":1.7,"release":"jump"}             ... and let go
//     {"t":2,"key":"D","down":true}          a key by its name
//     {"t":3,"click":"Canvas/PauseButton"}   a click on the button at that object path
//
// t is real seconds since the start of the run (frame / 60 when headless); a change applies at
// the start of the first frame that begins at or after t. Blank lines are skipped. Lines must
// come in order of t.

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace gunline {

class InputScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class InputScript {
  public:
    /// Parses a whole script; a bad line throws one error "FILE:LINE: what is wrong".
    static std::vector<InputEvent> parse(std::istream& in, const std::string& fileName);
    static std::vector<InputEvent> load(const std::string& path);
    /// One line (no newline) that parse() reads back to the same event.
    static std::string format(const InputEvent& event);
};

}  // namespace gunline
