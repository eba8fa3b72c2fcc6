/*
 * Copies a menu behind the one item another already holds and checks, position by position, that
 * state, id and text arrive unchanged and that the popup becomes a separate menu.
 */
#include "reader/copie_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "headless_screen.h"
#include "platform/windows/menu.h"

namespace {

std::string Texte(HMENU menu, int position)
{
    // Larger than the 1024-character label plus its terminator, so a shortened label would come
    // from the copy and not from this read.
    char text[1100] = {};
    GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return text;
}

TEST(CopieMenu, ItemsAreAppendedWithTheirStateIdAndText)
{
    test_support::HeadlessScreen screen;
    TMenu from(CreatePopupMenu(), TMenu::AutoDelete);
    from.AppendMenu(MF_STRING | MF_CHECKED, 628, "&Multiplie scalaire");
    from.AppendMenu(MF_STRING | MF_GRAYED, 641, "Mul&t. scal. (image relative)");
    from.AppendMenu(MF_SEPARATOR);
    const std::string long_text(1024, 'x');
    from.AppendMenu(MF_STRING, 648, long_text.c_str());
    // Needs no AutoDelete: destroying a menu also destroys the popups attached to it, and this one
    // is attached to from below.
    TMenu sub(CreatePopupMenu());
    sub.AppendMenu(MF_STRING, 647, "&Seuillage automatique");
    from.AppendMenu(MF_POPUP, menu_id(sub), "&Plus");

    TMenu to(CreatePopupMenu(), TMenu::AutoDelete);
    to.AppendMenu(MF_STRING, 222, "&Seuillage");
    CopieMenu(from, to);

    // One item was there before and five are copied, so item k of from lands at position k + 1.
    ASSERT_EQ(to.GetMenuItemCount(), 6);
    EXPECT_EQ(to.GetMenuItemID(1), 628u);
    EXPECT_EQ(Texte(to, 1), "&Multiplie scalaire");
    EXPECT_TRUE(to.GetMenuState(1, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_EQ(to.GetMenuItemID(2), 641u);
    EXPECT_TRUE(to.GetMenuState(2, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_TRUE(to.GetMenuState(3, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(Texte(to, 4), long_text);
    // The popup is a copy: changing the original leaves it as it was.
    const HMENU copied = to.GetSubMenu(5);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, sub.GetHandle());
    EXPECT_EQ(GetMenuItemID(copied, 0), 647u);
    sub.AppendMenu(MF_STRING, 650, "&Preview");
    EXPECT_EQ(GetMenuItemCount(copied), 1);
}

}  // namespace
