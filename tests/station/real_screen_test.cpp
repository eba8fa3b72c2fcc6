// The station at a real screen: what a person types at its prompts.

#include "platform/dos/input.h"
#include "platform/dos/program_end.h"
#include "platform/dos/session.h"
#include "platform/windows/metrics.h"
#include "real_screen.h"
#include "station/dialogues.h"
#include "station_fixture.h"
#include "typing_cases.h"

#include <gtest/gtest.h>

namespace station_test {
namespace {

// Each character a key or a key combination types arrives once in the line the prompt reads.
TEST_F(Station, EveryCharacterTypedArrivesOnceAtAPrompt)
{
    // The session's screen, set before the real screen opens: the size is settled before anything shows.
    const SIZE size = dos::session_screen_size();
    windows::set_screen_size(size.cx, size.cy);
    test_support::RealScreen screen(1);
    char line[120] = "";
    ASSERT_TRUE(screen.run([&] {
        dos::DosSession session(platform::DisplaySettings{});
        // Closed before the line is read (a test stopped half-way), the prompt ends as a used-up script ends it,
        // not by the run-time's exit, which would end the test's process.
        dos::set_end_request([] { throw dos::InputEnded("closed"); });
        try {
            Ent_mes_val(line, sizeof line, "NOM DU FICHIER ? : ");
        } catch (const dos::InputEnded&) {
        }
        dos::set_end_request(nullptr);
    }));
    for (const test_support::TypingCase& c : test_support::typing_cases(screen)) {
        SCOPED_TRACE(c.name);
        screen.key("Escape");  // the line read emptied
        ASSERT_STREQ(line, "");
        test_support::strike(screen, c.strokes);
        EXPECT_EQ(std::string(line), test_support::typed_in(c, runtime::CodePage::dos_850));
    }
    screen.key("Return");
    EXPECT_TRUE(screen.program_ended());
    screen.close();
    windows::set_screen_size(640, 480);
}

}  // namespace
}  // namespace station_test
