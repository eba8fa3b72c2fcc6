/*
 * Checks what tool windows inherit from their two base classes: placement, options kept in an ini
 * file, and the rule that a single image-click tool is active at a time. Options are loaded when a
 * tool opens; on saving, the shown value is first gathered, then written together with the
 * auto-save switch. The tests open tools inside a frame's client window and look at the ini file
 * in a temporary folder.
 */
#include "workbench/outils.h"

#include <gtest/gtest.h>

#include <string>

#include "folder_watch.h"
#include "headless_screen.h"
#include "platform/owl/frame_window.h"
#include "platform/windows/menu.h"
#include "source/profile.h"
#include "temp_folder.h"
#include "workbench/registre.h"

namespace {

// A tool keeping one option, shown in nothing but its field.
class OutilOptions : public TAssociatif {
public:
    OutilOptions(TWindow* parent, int shown) : TAssociatif(parent, "OUTIL ESSAI", 3), montre(shown)
    {
        // Announces that there are options to keep. The other tool below does not set it and gets
        // no "&Configurations" popup.
        fOptionsPresentes = 1;
    }
    void ChargeOptions() override
    {
        // The base reads the auto-save switch, so it must be called along with the window's own
        // key. A missing key gives 7.
        TAssociatif::ChargeOptions();
        valeur = GetPrivateInt("OUTIL ESSAI", "valeur", 7, szINIFileName);
    }
    // Copies the shown value into the one that is saved. Until this runs, the tool still holds
    // what it loaded.
    void ReleveOptions() override { valeur = static_cast<std::int16_t>(montre); }
    void SauvegardeOptions() override
    {
        TAssociatif::SauvegardeOptions();
        WritePrivateInt("OUTIL ESSAI", "valeur", valeur, szINIFileName);
    }
    int montre;
    std::int16_t valeur = 0;
};

// Counts the calls to NouveauPoint. It outlives a test, so SetUp resets it.
int points = 0;

class Mesure : public TUtilitaire {
public:
    explicit Mesure(TWindow* parent) : TUtilitaire(parent, "MESURE", 1) {}
    void NouveauPoint() override { ++points; }
};

class Outils : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name must be set before any tool opens, because opening reads the options.
        std::snprintf(szINIFileName, sizeof szINIFileName, "essai.ini");
        client = new TWindow(nullptr);
        frame = new TFrameWindow(nullptr, "CADRE", client);
        frame->Attr.W = 640;
        frame->Attr.H = 480;
        frame->Create();
        screen.run_until_idle();
        points = 0;
    }
    void TearDown() override
    {
        frame->ShutDownWindow();
        screen.run_until_idle();
        // Emptied only after the windows are gone, as a tool with auto-save on writes its options
        // while closing.
        szINIFileName[0] = '\0';
    }
    template <class T, class... A>
    T* open(A... args)
    {
        auto* tool = new T(client, args...);
        tool->Create();
        screen.run_until_idle();
        return tool;
    }
    bool has_configurations(TWindow& tool)
    {
        HMENU system = GetSystemMenu(tool, FALSE);
        char text[40];
        // Separators have no text and are passed over. The comparison includes the ampersand of
        // the label.
        for (int i = 0; i < GetMenuItemCount(system); ++i)
            if (GetMenuString(system, i, text, sizeof text, MF_BYPOSITION) > 0 &&
                std::string(text) == "&Configurations")
                return true;
        return false;
    }

    // Declared before the screen, so it is destroyed after it.
    test_support::TempFolder folder;
    test_support::HeadlessScreen screen;
    TWindow* client = nullptr;
    TFrameWindow* frame = nullptr;
};

TEST_F(Outils, PositionCodesPlaceTheWindowInTheClient)
{
    auto* tool = open<OutilOptions>(0);
    // Window rectangles are in screen coordinates, so the client's origin is subtracted. Code 3
    // gives 376 by 107 in a client of 640 by 480.
    TPoint origin(0, 0);
    client->ClientToScreen(origin);
    const TRect w = tool->GetWindowRect();
    EXPECT_EQ(w.left - origin.x, 264);
    EXPECT_EQ(w.top - origin.y, 282);
    EXPECT_EQ(w.Width(), 640 - 264);
    EXPECT_EQ(w.Height(), 480 - 373);
    EXPECT_EQ(tool->sClient.cx, 376 - 2);
    EXPECT_EQ(tool->sClient.cy, 107 - 2 - 18);
}

TEST_F(Outils, AutoSaveOnClosingWritesTheSwitchAndTheOptions)
{
    auto* tool = open<OutilOptions>(42);
    EXPECT_EQ(tool->valeur, 7);
    EXPECT_TRUE(has_configurations(*tool));
    tool->SendMessage(WM_SYSCOMMAND, CM_SAUVEGARDE_AUTO);
    EXPECT_EQ(tool->fSauvegardeAuto, 1);
    // The watch starts after the switch is set, so it counts just the rewrite made by closing.
    test_support::FolderWatch watch(folder.path().string());
    tool->SendMessage(WM_CLOSE);
    screen.run_until_idle();
    EXPECT_EQ(watch.renamed_onto("essai.ini"), 1) << "the base's key and the window's own in one rewrite";
    // The default 9 tells a stored value from a missing key.
    EXPECT_EQ(GetPrivateInt("OUTIL ESSAI", "sauvegarde automatique", 9, szINIFileName), 1);
    EXPECT_EQ(GetPrivateInt("OUTIL ESSAI", "valeur", 0, szINIFileName), 42);

    auto* again = open<OutilOptions>(0);
    EXPECT_EQ(again->fSauvegardeAuto, 1);
    // The new tool shows 0 but must hold the 42 from the file, since nothing has gathered the
    // shown value yet.
    EXPECT_EQ(again->valeur, 42);
    // The check mark is set when the popup is about to open, so that message is sent first.
    again->SendMessage(WM_INITMENUPOPUP, handle_number(static_cast<HMENU>(*again->pmnuConfigurations)), 0);
    EXPECT_TRUE(again->pmnuConfigurations->GetMenuState(CM_SAUVEGARDE_AUTO, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(Outils, SaveNowWithTheSwitchOffStillSavesEverything)
{
    auto* tool = open<OutilOptions>(5);
    test_support::FolderWatch watch(folder.path().string());
    tool->SendMessage(WM_SYSCOMMAND, CM_SAUVEGARDE_MAINTENANT);
    EXPECT_EQ(watch.renamed_onto("essai.ini"), 1);
    EXPECT_EQ(GetPrivateInt("OUTIL ESSAI", "sauvegarde automatique", 9, szINIFileName), 0);
    EXPECT_EQ(GetPrivateInt("OUTIL ESSAI", "valeur", 0, szINIFileName), 5);
    tool->SendMessage(WM_CLOSE);
    screen.run_until_idle();
    // Closing with the switch off must leave the saved value in place.
    EXPECT_EQ(GetPrivateInt("OUTIL ESSAI", "valeur", 0, szINIFileName), 5);
}

TEST_F(Outils, ToolWithoutOptionsHasNoConfigurationsPopup)
{
    auto* tool = open<Mesure>();
    EXPECT_FALSE(has_configurations(*tool));
    EXPECT_EQ(tool->fSauvegardeAuto, 0);
}

TEST_F(Outils, SecondImageClickToolClosesTheFirst)
{
    auto* first = open<Mesure>();
    EXPECT_EQ(TUtilPtr, first);
    EXPECT_EQ(Indique_Fonction(), first);
    // Opening this one closes the first, so that pointer is not used again. The first tool's
    // closing must not clear the globals that now describe the second.
    auto* second = open<Mesure>();
    EXPECT_EQ(TUtilPtr, second);
    EXPECT_EQ(iFonction, 1);
    EXPECT_EQ(Indique_Fonction(), second);
    alignas(8) static char point[16];
    Ev_ClicNouveauPoint(*reinterpret_cast<TPoint*>(point), 32);
    EXPECT_EQ(points, 0);  // a release is no new point
    Ev_ClicNouveauPoint(*reinterpret_cast<TPoint*>(point), 2);
    EXPECT_EQ(points, 1);
    second->SendMessage(WM_CLOSE);
    screen.run_until_idle();
    EXPECT_EQ(TUtilPtr, nullptr);
    EXPECT_EQ(iFonction, 0);
}

}  // namespace
