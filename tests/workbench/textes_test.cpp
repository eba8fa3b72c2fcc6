// Every text of the program's windows and dialogs shows whole.

#include <gtest/gtest.h>

#include "programme.h"
#include "text_fit.h"

namespace {

TEST_F(Programme, EveryTextOfItsWindowsAndDialogsShowsWhole)
{
    start(8);
    const auto cuts = test_support::cut_texts_of_commands(*CadrePerso, {24310});
    EXPECT_TRUE(cuts.empty()) << ::testing::PrintToString(cuts);
}

}  // namespace
