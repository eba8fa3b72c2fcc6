/*
 * Exercises a window that edits one integer parameter through a scroll bar and a text field and
 * applies it to the source plane. Reduction is the operation used, over the range 1 to 255. In
 * real-time mode a change is applied to destin at once; otherwise the field and the bar move but
 * destin waits for the Application button. The tests tell the two apart by recomputing the
 * reduction for a given length and comparing it with destin.
 */
#include "reader/parametre_programme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "atelier.h"
#include "imaging/planes.h"
#include "platform/owl/buttons.h"
#include "platform/owl/scroll_bar.h"
#include "reader/plans_dessin.h"
#include "screen_capture.h"
#include "source/edit_controls.h"
#include "source/wsysutil.h"
#include "workbench/vue.h"

namespace {

class Parametre : public Atelier {
protected:
    void SetUp() override
    {
        Atelier::SetUp();
        pFenetreControle = fen;
        // The cast keeps the low 8 bits of the pattern. The x * y term makes it vary from place to
        // place, so reductions of different lengths can be told apart.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                source[y * 256 + x] = static_cast<unsigned char>((x * 7 + y * 3) ^ (x * y));
        window = new TParametreProgramme("Réduction", 1, 255, 255, Reduction);
        window->Create();
        screen.run_until_idle();
    }
    void TearDown() override
    {
        // The global outlives the test, so it is cleared before the base class takes its own
        // things down and is not left pointing at fen.
        pFenetreControle = nullptr;
        Atelier::TearDown();
    }

    // Uses the same Reduction function as the window, so it checks which length was applied and
    // not the reduction itself.
    bool destination_is_reduced_to(int len) const
    {
        std::vector<unsigned char> expected(65536);
        Reduction(source, len, expected.data());
        return std::equal(expected.begin(), expected.end(), destin);
    }
    std::string field() const { return window->pValeur->Text(); }
    void click(TWindow* control, POINT at)
    {
        screen.click(screen.to_screen(*control, at));
        screen.run_until_idle();
    }
    void type_value(const char* text)
    {
        // The field is emptied first, since typed characters would otherwise join the old value.
        // It needs the focus to receive them, and Return validates the entry.
        window->pValeur->SetText("");
        window->pValeur->SetFocus();
        screen.type(text);
        screen.key(VK_RETURN);
        screen.run_until_idle();
    }

    TParametreProgramme* window = nullptr;
};

TEST_F(Parametre, OpensInTheLowerRightWithItsRangeAndRealTimeOn)
{
    const TRect w = window->GetWindowRect();
    TPoint corner(w.left, w.top);
    fen->ScreenToClient(corner);
    EXPECT_EQ(corner, TPoint(264, 282));
    // The left edge at 264 plus this width reaches the right edge of the screen area. The top at
    // 282 plus the height below ends 91 pixels above iHauteurEcran.
    EXPECT_EQ(w.Width(), iLargeurEcran - 264);
    EXPECT_EQ(w.Height(), iHauteurEcran - 373);
    EXPECT_EQ(field(), "255");
    EXPECT_EQ(window->pAscenseur->GetPosition(), 255);
    EXPECT_EQ(window->pTempsReel->GetCheck(), BF_CHECKED);
    EXPECT_FALSE(IsWindowVisible(*window->pApplication));
    std::vector<std::string> bounds;
    // Both bounds carry the same identifier, so they are told apart by their order among the
    // children, the lower one first.
    for (TWindow* child : window->Children())
        if (child->Attr.Id == ID_BORNE_PARAMETRE)
            bounds.push_back(child->GetCaption());
    EXPECT_EQ(bounds, (std::vector<std::string>{"1", "255"}));
    test_support::capture_screen("parametre_reduction");
}

TEST_F(Parametre, MovingTheThumbAppliesAtOnceAndTypedValuesAreClamped)
{
    const TRect bar = window->pAscenseur->GetClientRect();
    // The thumb is at the right end because the position is 255. The division 17 / 2 is an integer
    // 8 and cancels the - 8, so the grab point is bar.right - 34.
    const POINT thumb = screen.to_screen(*window->pAscenseur, POINT{bar.right - 17 - 17 - 8 + 17 / 2, 8});
    screen.drag(thumb, screen.to_screen(*window->pAscenseur, POINT{76, 8}));
    screen.run_until_idle();
    const int position = window->pAscenseur->GetPosition();
    // One unit of tolerance, as thumb travel in pixels does not map exactly onto positions.
    EXPECT_NEAR(position, 64, 1);
    EXPECT_EQ(field(), std::to_string(position));
    EXPECT_TRUE(destination_is_reduced_to(position));
    ASSERT_NE(TAffimPtr[1], nullptr);
    EXPECT_EQ(TAffimPtr[1]->GetParentO(), window);

    // An out-of-range entry is replaced by the nearest bound, in the field and in the bar as well
    // as in the value applied: 300 becomes 255 and -5 becomes 1.
    type_value("300");
    EXPECT_EQ(field(), "255");
    EXPECT_EQ(window->pAscenseur->GetPosition(), 255);
    EXPECT_TRUE(destination_is_reduced_to(255));
    type_value("-5");
    EXPECT_EQ(field(), "1");
    EXPECT_TRUE(destination_is_reduced_to(1));
}

TEST_F(Parametre, WithoutRealTimeOnlyApplicationApplies)
{
    // Puts a known result in destin while real time is still on, to be compared with after the box
    // is unchecked.
    type_value("100");
    ASSERT_TRUE(destination_is_reduced_to(100));
    click(window->pTempsReel, POINT{5, 8});
    EXPECT_EQ(window->pTempsReel->GetCheck(), BF_UNCHECKED);
    EXPECT_TRUE(IsWindowVisible(*window->pApplication));

    const TRect bar = window->pAscenseur->GetClientRect();
    click(window->pAscenseur, POINT{bar.right - 5, 8});  // the right arrow: one step
    EXPECT_EQ(field(), "101");
    type_value("120");
    EXPECT_EQ(field(), "120");
    // Neither the arrow step to 101 nor the typed 120 has reached destin, although the field
    // showed both.
    EXPECT_TRUE(destination_is_reduced_to(100));
    click(window->pApplication, POINT{10, 8});
    EXPECT_TRUE(destination_is_reduced_to(120));

    click(window->pTempsReel, POINT{5, 8});
    EXPECT_FALSE(IsWindowVisible(*window->pApplication));
}

}  // namespace
