/*
 * Drives the in-game console through its real prefab: captured log lines, typed commands,
 * completion and the open panel. Each test gets a fresh copy of the prefab and reads results from
 * two places, the console's own line history and the recorded engine log, where console output
 * carries the prefix "Console: ". Commands are registered by the tests themselves and reach the
 * view through the static command table. Work that the view does per frame, such as the preview
 * and key handling, shows up after a frame has been stepped.
 */
#include "tools/console/console_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/console/console_commands.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "tests/core/core_test.h"

namespace {

using Quillmoth::Core::ConsoleCommands;
using Quillmoth::UI::ConsoleView;

class ConsoleViewTest : public coretest::CoreTest {
protected:
    // Content has to be mounted before the prefab can be loaded. A failed assertion here makes
    // GoogleTest skip the test body, so the tests use `console` without checking it.
    void SetUp() override {
        MountContent("content");
        auto* original = engine::Resources::Load<engine::SceneObject>("Prefabs/ConsoleUI");
        ASSERT_NE(original, nullptr);
        console = engine::Instantiate(original)->GetComponent<ConsoleView>();
        ASSERT_NE(console, nullptr);
    }

    ConsoleView* console = nullptr;
};

TEST_F(ConsoleViewTest, TheTemplateMakesTheOneLongLivedConsole) {
    EXPECT_EQ(ConsoleView::Instance(), console);
    EXPECT_EQ(console->sceneObject()->name(), "(Singleton) Console View");
    ASSERT_FALSE(console->Log().empty());
    EXPECT_EQ(console->Log().front(), "ConsoleView Initialized");

    // A later ConsoleView neither takes over Instance() nor gets the singleton name; the frame
    // gives it the chance to do so.
    auto* second = engine::SceneObject::Create("Second")->AddComponent<ConsoleView>();
    Frames(1);
    EXPECT_EQ(ConsoleView::Instance(), console);
    EXPECT_EQ(second->sceneObject()->name(), "Second");

    LoadEmptyScene("Elsewhere");
    EXPECT_EQ(ConsoleView::Instance(), console);
}

TEST_F(ConsoleViewTest, CapturedLinesAreColouredByLevelAndOnlyTheNewest40Stay) {
    engine::Debug::LogWarning("careful");
    engine::Debug::LogError("broken");
    // Index 0 is the "ConsoleView Initialized" line, so the two captured lines follow at 1 and 2.
    EXPECT_EQ(console->Log()[1], "<color=#FFC>careful</color>");
    EXPECT_EQ(console->Log()[2], "<color=#FBB>broken</color>");

    // Three lines are already there, so 41 more make 44. The oldest four go, namely the first
    // three and "0", which leaves "1" to "40".
    for (int i = 0; i < 41; ++i) engine::Debug::Log(std::to_string(i));
    ASSERT_EQ(console->Log().size(), ConsoleView::History);
    EXPECT_EQ(console->Log().front(), "1");
    EXPECT_EQ(console->Log().back(), "40");

    // An exception is two lines: the message and its trace.
    console->AppendLogMessage("boom", "at here", engine::LogType::Exception);
    // The two new lines push out "1" and "2".
    EXPECT_EQ(console->Log().front(), "3");
    EXPECT_EQ(console->Log().back(), "<color=#FBB>at here</color>");
}

TEST_F(ConsoleViewTest, EchoWritesOnceToTheLogAndInBoldToTheConsole) {
    std::size_t before = console->Log().size();
    ConsoleCommands::Echo("hello", engine::LogType::Warning);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "Console: hello"));
    // Echo also writes to the engine log, which the console captures; growth of exactly one shows
    // that its own message is not taken in a second time.
    ASSERT_EQ(console->Log().size(), before + 1);
    EXPECT_EQ(console->Log().back(), "<color=#FFC><b>hello</b></color>");
}

TEST_F(ConsoleViewTest, TypedLinesSplitAtEverySingleSpace) {
    // The typed line is shown unchanged after "> ", outer spaces included. For the command, the
    // two inner spaces enclose an empty argument, so echo joins "" and "hi" into " hi".
    console->SubmitInput("  echo  hi ");
    EXPECT_EQ(console->Log()[console->Log().size() - 2], "<color=#BBB>>   echo  hi </color>");
    EXPECT_EQ(console->Log().back(), "<b> hi</b>");

    // Command names are case-sensitive, but the suggestion still finds "echo". A name with nothing
    // close to it gets the shorter message.
    console->SubmitInput("Echo x");
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Console: 'Echo' is not a recognised command, did you mean echo."));
    console->SubmitInput("zzz_unknown");
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "Console: 'zzz_unknown' is not a recognised command."));
}

TEST_F(ConsoleViewTest, CompletionExtendsToTheCommonPrefixThenListsTheCandidates) {
    ConsoleCommands::RegisterCommand("get_lang", [](const std::vector<std::string>&) {});
    ConsoleCommands::RegisterCommand("get_string", [](const std::vector<std::string>&) {});
    ConsoleCommands::RegisterCommand(
        "g", [](const std::vector<std::string>&) {});  // shorter: never offered

    // Both candidates share "get_", so completion stops there, and the preview holds the typed
    // part in its own colour tag followed by the missing "t_". Once an argument has been started
    // there is no preview.
    EXPECT_EQ(console->Autocomplete("ge"), "get_");
    EXPECT_EQ(ConsoleView::AutofillPreview("ge"), "<color=#0000>ge</color>t_");
    EXPECT_EQ(ConsoleView::AutofillPreview("ge x"), "");

    log.Clear();
    // The text already equals the common prefix, so it cannot grow and the candidates are listed
    // instead.
    EXPECT_EQ(console->Autocomplete("get_"), "get_");
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Console: get_lang", "Console: get_string"}));
}

TEST_F(ConsoleViewTest, ClearLeavesOneEmptyLineAndHelpFiltersByPrefix) {
    ConsoleCommands::RegisterCommand("help_probe_one", [](const std::vector<std::string>&) {});
    console->SubmitInput("clear");
    // The typed "> clear" line is gone too, since it is logged before the command runs.
    EXPECT_EQ(console->Log(), std::deque<std::string>{""});

    log.Clear();
    // The help filter ignores case, unlike the lookup of a typed command.
    ConsoleCommands::ExecuteCommand("help", {"HELP_PROBE"});
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Console: help_probe_one"});
}

TEST_F(ConsoleViewTest, TheOpenPanelTakesTabAndReturnFromItsFocusedInput) {
    std::vector<std::string> seen;
    ConsoleCommands::RegisterCommand("panel_probe",
                                     [&](const std::vector<std::string>& args) { seen = args; });
    console->ShowConsoleView();
    EXPECT_FALSE(console->showButton->activeSelf());
    // The panel listens to keys while its input is the selected object, so the selection is made
    // by hand here.
    Spawn<engine::EventSystem>("EventSystem")
        ->SetSelectedSceneObject(console->input->sceneObject());
    Frames(1);

    // Holds the key for one frame and releases it for another, so that the next press counts as a
    // new one.
    auto press = [&](engine::KeyCode key) {
        engine::Input::SetKey(key, true);
        Frames(1);
        engine::Input::SetKey(key, false);
        Frames(1);
    };
    console->input->SetText("panel_p");
    Frames(1);
    EXPECT_EQ(console->autofillPreview->text(), "<color=#0000>panel_p</color>robe");
    // One command fits, so the common prefix is its whole name.
    press(engine::KeyCode::Tab);
    EXPECT_EQ(console->input->text(), "panel_probe");
    console->input->SetText("panel_probe 1 2");
    press(engine::KeyCode::Return);
    // The handler receives the arguments without the command name.
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(console->input->text(), "");
    // 23 is the length of the expected text; the output starts with the oldest line.
    EXPECT_EQ(console->output->text().substr(0, 23), "ConsoleView Initialized");
}

}  // namespace
