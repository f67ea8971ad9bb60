#include "core/console/console_commands.h"

#include <fmt/format.h>

#include <utility>

#include "core/util/ordered_map.h"
#include "engine/core/ascii.h"
#include "engine/loop/world.h"

namespace Quillmoth::Core {

namespace {

using CommandTable = OrderedMap<std::string, ConsoleCommands::Command>;

// The table and the live console's printer of one world; the table exists before any console.
struct WorldCommands {
    explicit WorldCommands(engine::World&) {}
    CommandTable table;
    ConsoleCommands::EchoSink sink;
};

CommandTable& Commands() {
    return engine::World::Current().GetSystem<WorldCommands>().table;
}

ConsoleCommands::EchoSink& Sink() {
    return engine::World::Current().GetSystem<WorldCommands>().sink;
}

}  // namespace

void ConsoleCommands::RegisterCommand(const std::string& command, Command callback) {
    Commands().insert_or_assign(command, std::move(callback));
}

void ConsoleCommands::ExecuteCommand(const std::string& command,
                                     const std::vector<std::string>& args) {
    if (const Command* callback = Commands().find(command); callback && *callback) {
        // A copy: the command may register others, which moves the table's entries.
        Command run = *callback;
        run(args);
        return;
    }
    auto suggestions = GetSuggestions(command);
    if (suggestions.empty()) {
        Echo(fmt::format("'{0}' is not a recognised command.", command), engine::LogType::Error);
    } else {
        Echo(fmt::format("'{0}' is not a recognised command, did you mean {1}.", command,
                         fmt::join(suggestions, ", ")),
             engine::LogType::Error);
    }
}

void ConsoleCommands::Echo(const std::string& message, engine::LogType level) {
    if (const EchoSink& sink = Sink()) sink(message, level);
}

std::vector<std::string> ConsoleCommands::GetSuggestions(std::string_view text) {
    std::vector<std::string> result;
    if (text.empty()) return result;
    for (const auto& [name, callback] : Commands()) {
        if (engine::Ascii::StartsWithIgnoreCase(name, text)) result.push_back(name);
    }
    return result;
}

std::vector<std::string> ConsoleCommands::CommandNames() {
    std::vector<std::string> names;
    names.reserve(Commands().size());
    for (const auto& [name, callback] : Commands()) names.push_back(name);
    return names;
}

void ConsoleCommands::SetEchoSink(EchoSink sink) {
    Sink() = std::move(sink);
}

}  // namespace Quillmoth::Core
