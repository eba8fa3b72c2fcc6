/*
 * Checks the table of mouse handlers for the image views, and the flags word built from the
 * mouse's state. Ajoute_Fonction puts a handler, figure mode, cursor and owner on top, and
 * Enleve_Fonction takes an entry out by its owner; the top entry decides fAffPtr, modefig and the
 * cursor. All of this is global, so the fixture empties the table before each test and replaces
 * the cursor hook with a log.
 */
#include "workbench/registre.h"

#include <gtest/gtest.h>

#include <vector>

#include "workbench/souris.h"

namespace {

// Windows are only compared as owners here, never reached.
TWindow* owner(int i)
{
    // Each index gives a distinct address to compare; the twelve places cover the owners 0 to 10
    // used below.
    static char windows[12];
    return reinterpret_cast<TWindow*>(&windows[i]);
}

std::vector<int> calls;
template <int N>
void handler(TPoint&, int flags)
{
    // The number tells handler and flags apart: handler 2 called with flags 0 records 200.
    calls.push_back(N * 100 + flags);
}

// The hook is a plain function pointer, so the log has to be static.
struct CursorLog {
    static inline std::vector<std::pair<int, bool>> seen;
    static void apply(int id, bool redraw) { seen.emplace_back(id, redraw); }
};

class Registre : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Removing the owner of the top entry until none is left clears what an earlier test
        // pushed.
        while (iFonction > 0)
            Enleve_Fonction(TAB_FENETRE[iFonction - 1]);
        calls.clear();
        CursorLog::seen.clear();
        // Installed after the emptying, so that the log holds only the test's own cursor changes.
        pfnRegleCurseur = CursorLog::apply;
    }
    void TearDown() override { pfnRegleCurseur = nullptr; }

    void call_current()
    {
        // The handlers under test never read the point.
        alignas(8) static char point[16];
        fAffPtr(*reinterpret_cast<TPoint*>(point), 0);
    }
};

FonctionImage const handlers[11] = {handler<0>, handler<1>, handler<2>, handler<3>, handler<4>, handler<5>,
                                    handler<6>, handler<7>, handler<8>, handler<9>, handler<10>};

TEST_F(Registre, StartsEmptyWithTheEmptyHandler)
{
    EXPECT_EQ(iFonction, 0);
    EXPECT_EQ(fAffPtr, &Fonction_Vide);
    EXPECT_EQ(Indique_Fonction(), nullptr);
}

TEST_F(Registre, PushMakesTheEntryCurrentAndAppliesItsCursor)
{
    Ajoute_Fonction(handlers[1], 4, 5, owner(1));
    EXPECT_EQ(iFonction, 1);
    EXPECT_EQ(fAffPtr, handlers[1]);
    EXPECT_EQ(modefig, 4);
    EXPECT_EQ(Indique_Fonction(), owner(1));
    ASSERT_EQ(CursorLog::seen.size(), 1u);
    EXPECT_EQ(CursorLog::seen[0], std::make_pair(5, true));
}

TEST_F(Registre, EleventhPushChangesOnlyTheFigureMode)
{
    for (int i = 0; i < 10; ++i)
        Ajoute_Fonction(handlers[i], 1, 4, owner(i));
    // The ten pushes applied their cursors; the log is cleared so that only the eleventh could add
    // to it.
    CursorLog::seen.clear();
    Ajoute_Fonction(handlers[10], 3, 5, owner(10));
    EXPECT_EQ(modefig, 3);
    EXPECT_EQ(iFonction, 10);
    EXPECT_EQ(fAffPtr, handlers[9]);
    EXPECT_TRUE(CursorLog::seen.empty());
    // Owner 10 never entered the full table, so removing it must leave the ten entries as they
    // are.
    Enleve_Fonction(owner(10));
    EXPECT_EQ(iFonction, 10);
    EXPECT_EQ(Indique_Fonction(), owner(9));
}

TEST_F(Registre, RemovalFromTheMiddleKeepsTheTopAndMovesTheRestDown)
{
    Ajoute_Fonction(handlers[0], 1, 4, owner(0));
    Ajoute_Fonction(handlers[1], 2, 5, owner(1));
    Ajoute_Fonction(handlers[2], 5, 4, owner(2));
    Enleve_Fonction(owner(1));
    EXPECT_EQ(iFonction, 2);
    EXPECT_EQ(TAB_FENETRE[0], owner(0));
    EXPECT_EQ(TAB_FENETRE[1], owner(2));
    // The mode moves down with its owner: the 5 pushed into slot 2 is now in slot 1.
    EXPECT_EQ(TAB_MODEFIG[1], 5);
    EXPECT_EQ(fAffPtr, handlers[2]);
    EXPECT_EQ(modefig, 5);
    call_current();
    EXPECT_EQ(calls, std::vector<int>{200});
}

TEST_F(Registre, RemovingTheLastEntryRestoresTheEmptyHandlerAndCrossHair)
{
    Ajoute_Fonction(handlers[3], 4, 5, owner(3));
    Enleve_Fonction(owner(3));
    EXPECT_EQ(fAffPtr, &Fonction_Vide);
    EXPECT_EQ(modefig, 0);
    EXPECT_EQ(CursorLog::seen.back(), std::make_pair(CURSEUR_CROIX, true));
}

TEST_F(Registre, RemovingAnUnknownOwnerChangesNothing)
{
    Ajoute_Fonction(handlers[1], 2, 4, owner(1));
    CursorLog::seen.clear();
    Enleve_Fonction(owner(7));
    EXPECT_EQ(iFonction, 1);
    EXPECT_TRUE(CursorLog::seen.empty());
}

TEST_F(Registre, NewCursorIsKeptAndShownWithoutRedraw)
{
    NouveauCurseur(4);
    EXPECT_EQ(IdCurseur, 4);
    EXPECT_EQ(CursorLog::seen.back(), std::make_pair(4, false));
    // IdCurseur is global and SetUp does not reset it, so the cross hair is put back here.
    NouveauCurseur(CURSEUR_CROIX);
}

TEST(Souris, FlagsWordWeighsEachState)
{
    fAutoSouris = 1;
    BoutonGaucheHaut();
    BoutonDroitHaut();
    // The two calls above record releases, which would otherwise count in the first word.
    ClickUpBGSouris = ClickUpBDSouris = 0;
    BoutonDroitBas();
    SourisDeplacee();
    // 1 and 4 come from the right button, held and moved.
    EXPECT_EQ(MotDrapeaux(), 1 + 4);
    EXPECT_TRUE(fFirstShift);
    BoutonDroitHaut();
    BoutonGaucheBas();
    EXPECT_TRUE(fFirstTrack);
    EXPECT_FALSE(fFirstShift);
    SourisDeplacee();
    // 2 and 8 are the left button's pair; 16 is the right button's release, which stays until it
    // is cleared.
    EXPECT_EQ(MotDrapeaux(), 2 + 8 + 16);
    BoutonGaucheHaut();
    // The left release drops 2 and 8 and adds 32, while the earlier 16 is still there.
    EXPECT_EQ(MotDrapeaux(), 16 + 32);
    EXPECT_FALSE(fFirstTrack || fTrack || fFirstShift || fShift);
    ClickUpBGSouris = ClickUpBDSouris = 0;
}

}  // namespace
