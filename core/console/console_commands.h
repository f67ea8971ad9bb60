#pragma once
// The developer console's command table: one per world and usable without any console, so any
// code of the run may register and run commands and print to the console at any time. The
// console view (tools/) shows the table's echoes while it lives.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.h"

namespace Quillmoth::Core {

class ConsoleCommands {
public:
    using Command = std::function<void(const std::vector<std::string>&)>;
    using EchoSink = std::function<void(const std::string&, engine::LogType)>;

    // Adds the command, or replaces its callback in place (it keeps its registration order).
    static void RegisterCommand(const std::string& command, Command callback);

    // Names are matched exactly; an unknown name is echoed back as an error with suggestions.
    static void ExecuteCommand(const std::string& command, const std::vector<std::string>& args);

    // Prints to the console and the engine log; does nothing while no console has set the sink.
    static void Echo(const std::string& message, engine::LogType level);

    // Registered names, in registration order, that start with `text` ignoring letter case.
    static std::vector<std::string> GetSuggestions(std::string_view text);

    // Every registered name, in registration order.
    static std::vector<std::string> CommandNames();

    // The live console's printer; an empty sink makes Echo do nothing.
    static void SetEchoSink(EchoSink sink);
};

}  // namespace Quillmoth::Core
