/*
 * Checks what MessageBox answers when no window is involved. The answer comes from the style's
 * default button, from a queued script, from a presenter callback or, with a report stream set,
 * from the button that cancels. Log, script, presenter and report are shared by the whole process,
 * so the fixture empties the first two before a test and unsets the other two after it. The tests
 * call MessageBox, then read back its result, the log or the report.
 */
#include "platform/windows/message_box.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An entry left by an earlier test would shift message_box_log()[0], and a leftover
        // scripted answer would be given to the wrong box.
        windows::clear_message_box_log();
        windows::clear_message_box_script();
    }
    void TearDown() override
    {
        windows::set_message_box_presenter(nullptr);
        windows::set_unattended_report(nullptr);
    }
};

TEST_F(MessageBoxTest, HeadlessBoxesAnswerWithTheirDefaultButton)
{
    // The default button is counted from the left among those the style shows: the third of
    // MB_YESNOCANCEL is Cancel, the second of MB_ABORTRETRYIGNORE is Retry.
    struct Case {
        UINT style;
        int answer;
    } const cases[] = {
        {MB_OK | MB_ICONEXCLAMATION, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL, IDRETRY},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageBox(nullptr, "text", "caption", c.style), c.answer) << "style " << c.style;
    EXPECT_EQ(windows::message_box_log().size(), std::size(cases));
}

TEST_F(MessageBoxTest, EveryBoxIsLoggedWithCaptionTextStyleAndAnswer)
{
    MessageBox(nullptr, "Matrice trop grande", nullptr, MB_OK | MB_ICONEXCLAMATION);
    ASSERT_EQ(windows::message_box_log().size(), 1u);
    const windows::MessageBoxRecord& box = windows::message_box_log()[0];
    // A null caption is logged as the text actually shown, "Error".
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.text, "Matrice trop grande");
    EXPECT_EQ(box.style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(box.answer, IDOK);
    windows::clear_message_box_log();
    EXPECT_TRUE(windows::message_box_log().empty());
}

TEST_F(MessageBoxTest, ScriptedAnswersAreTakenInOrderThenTheDefault)
{
    windows::script_message_box_answer(IDNO);
    windows::script_message_box_answer(IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, "a", "c", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "b", "c", MB_YESNOCANCEL), IDCANCEL);
    // Both scripted answers are used up, so the first button, Yes, answers.
    EXPECT_EQ(MessageBox(nullptr, "c", "c", MB_YESNO), IDYES);
}

TEST_F(MessageBoxTest, APresenterChoosesTheAnswerAndTheBoxIsStillLogged)
{
    windows::set_message_box_presenter(
        [](const windows::MessageBoxRecord& box) { return box.text == "retry?" ? IDRETRY : IDCANCEL; });
    // The default button here is Cancel, so IDRETRY can only come from the presenter.
    EXPECT_EQ(MessageBox(nullptr, "retry?", "c", MB_RETRYCANCEL | MB_DEFBUTTON2), IDRETRY);
    ASSERT_EQ(windows::message_box_log().size(), 1u);
    EXPECT_EQ(windows::message_box_log()[0].answer, IDRETRY);
}

TEST_F(MessageBoxTest, AnUnattendedProgramCancelsItsBoxesAndWritesThemOnItsReport)
{
    std::FILE* report = std::tmpfile();
    ASSERT_NE(report, nullptr);
    windows::set_unattended_report(report);
    // Cancel wins wherever it exists; otherwise the refusing button answers (No, Abort), and a
    // lone OK is all that is left. MB_YESNO gives IDNO here although its default button is Yes.
    struct Case {
        UINT style;
        int answer;
    } const cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDCANCEL},
        {MB_YESNO, IDNO},
        {MB_YESNOCANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE, IDABORT},
        {MB_RETRYCANCEL, IDCANCEL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageBox(nullptr, "Écrire ?", "Fichier", c.style), c.answer) << "style " << c.style;
    windows::script_message_box_answer(IDYES);
    EXPECT_EQ(MessageBox(nullptr, "x", "y", MB_YESNO), IDYES) << "a script still answers first";
    std::rewind(report);
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, report), nullptr);
    // The literal is split after \x89 because the next letter, c, is a hex digit and would be
    // taken into the escape.
    EXPECT_EQ(std::string(line), "box \"Fichier\" \"\xC3\x89"
                                 "crire ?\": OK\n");
    ASSERT_NE(std::fgets(line, sizeof line, report), nullptr);
    EXPECT_EQ(std::string(line), "box \"Fichier\" \"\xC3\x89"
                                 "crire ?\": Cancel\n");
    std::fclose(report);
}

}  // namespace
