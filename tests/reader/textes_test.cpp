// Every text of the reader's windows and dialogs shows whole.

#include <gtest/gtest.h>

#include "programme_vorn.h"
#include "reader/commandes.h"
#include "text_fit.h"

namespace {

using reader_test::ProgrammeVorn;

TEST_F(ProgrammeVorn, EveryTextOfItsWindowsAndDialogsShowsWhole)
{
    start();
    const auto cuts = test_support::cut_texts_of_commands(*pCadreVorn, {24310, CM_FERMETURE}, reader_test::CommandesFlottantes);
    EXPECT_TRUE(cuts.empty()) << ::testing::PrintToString(cuts);
}

}  // namespace
