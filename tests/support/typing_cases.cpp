/*
 * Builds the table of typing cases, turns a case's expected text into a program's code page and
 * sends its strokes to the screen. The first two cases come from the screen's own keyboard map,
 * the others are fixed, and in each the strokes and the expected text must stay in step.
 */
#include "typing_cases.h"

namespace test_support {

std::vector<TypingCase> typing_cases(const RealScreen& screen)
{
    TypingCase plain{"every printable character of the keyboard map without Shift", {}, {}};
    TypingCase shifted{"every printable character of the keyboard map with Shift", {}, {}};
    for (const RealScreen::PrintableKey& k : screen.printable_keys()) {
        TypingCase& c = k.shift ? shifted : plain;
        // Stroke and expected character are added together, so the text grows in the order the
        // keys are struck.
        c.strokes.push_back(Stroke{k.name, k.shift ? std::vector<std::string>{"Shift_L"} : std::vector<std::string>{}});
        c.typed += static_cast<char32_t>(k.code_point);
    }
    // With Num Lock, the keypad types; without, its digits are cursor keys (Delete first: at the end of the text
    // it has nothing to delete) and only its operators type.
    TypingCase keypad{"the keypad with Num Lock", {{"Num_Lock", {}}}, U"0123456789./*-+"};
    // The keys follow the order of the expected text: the ten digits, then the decimal key for
    // '.', then the four operators.
    for (const char* key : {"KP_0", "KP_1", "KP_2", "KP_3", "KP_4", "KP_5", "KP_6", "KP_7", "KP_8", "KP_9", "KP_Decimal",
                            "KP_Divide", "KP_Multiply", "KP_Subtract", "KP_Add"})
        keypad.strokes.push_back(Stroke{key, {}});
    // Num Lock is a toggle: the second stroke puts it back, which the next case relies on.
    keypad.strokes.push_back(Stroke{"Num_Lock", {}});
    TypingCase cursor_pad{"the keypad without Num Lock", {}, U"/*-+"};
    for (const char* key : {"KP_Decimal", "KP_Divide", "KP_Multiply", "KP_Subtract", "KP_Add", "KP_0", "KP_1", "KP_2",
                            "KP_3", "KP_4", "KP_5", "KP_6", "KP_7", "KP_8", "KP_9"})
        cursor_pad.strokes.push_back(Stroke{key, {}});
    // Four strokes give three characters, because the dead key types nothing until the e completes
    // it.
    TypingCase accents{"accented letters, from keys of their own and after a dead key",
                       {{"eacute", {}}, {"eacute", {"Shift_L"}}, {"dead_circumflex", {}}, {"e", {}}},
                       U"\u00E9\u00C9\u00EA"};
    return {plain, shifted, keypad, cursor_pad, accents};
}

std::string typed_in(const TypingCase& c, runtime::CodePage page)
{
    // Goes through UTF-8, the form the code page conversion takes.
    std::string utf8;
    for (char32_t cp : c.typed)
        runtime::append_utf8(utf8, static_cast<std::uint32_t>(cp));
    std::string text;
    runtime::code_page_from_utf8(utf8, page, text);
    return text;
}

void strike(RealScreen& screen, const std::vector<Stroke>& strokes)
{
    // The held keys belong to one stroke only; the next stroke names its own.
    for (const Stroke& s : strokes)
        screen.key(s.key, s.held);
}

}  // namespace test_support
