/*
 * Exercises the command table with no console attached: commands are registered, run by name, and
 * reported through an echo sink when the name is unknown. The callbacks and the sink capture
 * locals of the test body by reference, so they may run only while that body is still active.
 * Results are read from those locals after the call returns.
 */
#include "core/console/console_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/kit/world_test.h"

namespace {

using Quillmoth::Core::ConsoleCommands;

// The command table belongs to the world: each test starts with an empty one.
class ConsoleCommandTableTest : public testkit::WorldTest {};

TEST_F(ConsoleCommandTableTest, CommandsRunWithoutAConsoleAndAReRegistrationReplacesTheCallback) {
    std::vector<std::string> seen;
    ConsoleCommands::RegisterCommand(
        "table_probe", [&](const std::vector<std::string>&) { seen.push_back("old"); });
    ConsoleCommands::RegisterCommand("table_probe", [&](const std::vector<std::string>& args) {
        seen.insert(seen.end(), args.begin(), args.end());
    });
    // Exactly the two arguments must arrive. If the first callback had stayed registered too,
    // "old" would also be in the list.
    ConsoleCommands::ExecuteCommand("table_probe", {"a", "b"});
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));

    // A command that registers many more keeps running on its own callback.
    std::string echoed;
    // The 64 registrations happen while this callback is still executing. The write to echoed
    // after the loop needs its captures alive, so the table may not destroy or move a running
    // callback when it grows.
    ConsoleCommands::RegisterCommand("table_grow", [&](const std::vector<std::string>& args) {
        for (int i = 0; i < 64; ++i)
            ConsoleCommands::RegisterCommand("table_grow_" + std::to_string(i),
                                             [](const std::vector<std::string>&) {});
        echoed = args.at(0);
    });
    ConsoleCommands::ExecuteCommand("table_grow", {"still here"});
    EXPECT_EQ(echoed, "still here");
    // Printing without a console is skipped quietly.
    ConsoleCommands::ExecuteCommand("no_such_command_here", {});
}

TEST_F(ConsoleCommandTableTest,
       AnUnknownNameIsEchoedAsAnErrorWithTheNamesItStartsInRegistrationOrder) {
    std::vector<std::pair<std::string, engine::LogType>> echoes;
    ConsoleCommands::SetEchoSink([&](const std::string& message, engine::LogType level) {
        echoes.emplace_back(message, level);
    });
    ConsoleCommands::RegisterCommand("unknown_probe_b", [](const std::vector<std::string>&) {});
    ConsoleCommands::RegisterCommand("Unknown_Probe_A", [](const std::vector<std::string>&) {});

    // Matching ignores case, and the text is a prefix of both names but equal to neither, so
    // nothing runs. The message keeps the typed spelling and lists the names as they were
    // registered, b before A.
    ConsoleCommands::ExecuteCommand("UNKNOWN_PROBE", {});
    // This text is longer than the shared prefix and begins neither name, so the message ends
    // without a suggestion part.
    ConsoleCommands::ExecuteCommand("unknown_probe_none_such", {});
    // Clearing the sink drops its reference to echoes. The Echo that follows must then go nowhere,
    // which leaves two entries to compare.
    ConsoleCommands::SetEchoSink(nullptr);
    ConsoleCommands::Echo("after the console", engine::LogType::Log);

    using Echo = std::pair<std::string, engine::LogType>;
    EXPECT_EQ(echoes, (std::vector<Echo>{{"'UNKNOWN_PROBE' is not a recognised command, did you "
                                          "mean unknown_probe_b, Unknown_Probe_A.",
                                          engine::LogType::Error},
                                         {"'unknown_probe_none_such' is not a recognised command.",
                                          engine::LogType::Error}}));
    // An empty text is a prefix of both registered names, yet it must give no suggestions.
    EXPECT_TRUE(ConsoleCommands::GetSuggestions("").empty());
}

}  // namespace
