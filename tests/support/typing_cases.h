#pragma once

// What a person types at a real screen, as a table of cases shared by the suites that check every
// character arrives once in a program's text field: each printable character of the server's keyboard
// map without Shift, then with Shift, the keypad with Num Lock and without, and accented letters from
// keys of their own and from a dead key.

#include "platform/runtime/code_page.h"
#include "real_screen.h"

#include <string>
#include <vector>

namespace test_support {

struct Stroke {
    std::string key;                  // the key's X name
    std::vector<std::string> held;    // keys held around it
};

struct TypingCase {
    std::string name;
    std::vector<Stroke> strokes;
    std::u32string typed;  // what the field holds after the strokes, from empty
};

std::vector<TypingCase> typing_cases(const RealScreen& screen);

// What the case types, in a program's code page.
std::string typed_in(const TypingCase& c, runtime::CodePage page);

// Presses the strokes one by one, each settled.
void strike(RealScreen& screen, const std::vector<Stroke>& strokes);

}  // namespace test_support
