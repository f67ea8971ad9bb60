#pragma once
// The in-app developer console: a panel showing the last lines of the engine log and a command
// line. The command table belongs to the current world and is usable without any console, so
// lower layers may register and run commands through the inline statics below without linking
// the tooling.
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_map.h"
#include "engine/core/ascii.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace Quillmoth::UI {

class ConsoleView : public engine::MonoBehaviour {
    ENGINE_OBJECT(ConsoleView, engine::MonoBehaviour)
public:
    using Command = std::function<void(const std::vector<std::string>&)>;

    static constexpr std::size_t History = 40;

    // Adds the command, or replaces its callback in place (it keeps its registration order).
    static void RegisterCommand(const std::string& command, Command callback) {
        Commands().insert_or_assign(command, std::move(callback));
    }

    // Names are matched exactly; an unknown name is echoed back as an error with suggestions.
    static void ExecuteCommand(const std::string& command, const std::vector<std::string>& args) {
        if (const Command* callback = Commands().find(command); callback && *callback) {
            // A copy: the command may register others, which moves the table's entries.
            Command run = *callback;
            run(args);
            return;
        }
        auto suggestions = GetSuggestions(command);
        if (suggestions.empty()) {
            Echo(fmt::format("'{0}' is not a recognised command.", command),
                 engine::LogType::Error);
        } else {
            Echo(fmt::format("'{0}' is not a recognised command, did you mean {1}.", command,
                             fmt::join(suggestions, ", ")),
                 engine::LogType::Error);
        }
    }

    // Prints to the console and the engine log; does nothing while no console exists. The live
    // console sets the sink, so code that only includes this header never touches the console's
    // type.
    static void Echo(const std::string& message, engine::LogType level) {
        if (const EchoSink& sink = echoSink()) sink(message, level);
    }

    // The one live console of the current world, or null.
    static ConsoleView* Instance() { return instance().get(); }

    // Registered names, in registration order, that start with `text` ignoring letter case.
    static std::vector<std::string> GetSuggestions(std::string_view text) {
        std::vector<std::string> result;
        if (text.empty()) return result;
        for (const auto& [name, callback] : Commands()) {
            if (name.size() >= text.size() &&
                engine::Ascii::EqualsIgnoreCase(std::string_view(name).substr(0, text.size()), text)) {
                result.push_back(name);
            }
        }
        return result;
    }

    // Captures one log message as the listener does: colour by level; an exception adds its trace.
    void AppendLogMessage(const std::string& message, const std::string& stackTrace,
                          engine::LogType level) {
        switch (level) {
            case engine::LogType::Error:
            case engine::LogType::Assert:
                AppendLine(fmt::format("<color=#FBB>{0}</color>", message));
                break;
            case engine::LogType::Warning:
                AppendLine(fmt::format("<color=#FFC>{0}</color>", message));
                break;
            case engine::LogType::Log:
                AppendLine(message);
                break;
            case engine::LogType::Exception:
                AppendLine(fmt::format("<color=#FBB>{0}</color>", message));
                AppendLine(fmt::format("<color=#FBB>{0}</color>", stackTrace));
                break;
        }
    }

    // Keeps the newest History lines and shows them when there is an output text.
    void AppendLine(std::string line) {
        log.push_back(std::move(line));
        if (log.size() > History) log.pop_front();
        Redraw();
    }

    void Redraw() {
        if (!output) return;
        output->SetText(fmt::format("{}", fmt::join(log, "\n")));
    }

    const std::deque<std::string>& Log() const { return log; }

    // Runs a typed line: echoes it, then splits it at every single space (runs of spaces give
    // empty arguments) into a command name and its arguments.
    void SubmitInput(const std::string& line);
    // Completion for the current input; returns the new input text.
    std::string Autocomplete(const std::string& inputText);
    // The completion preview for the current input (empty when there is nothing to complete).
    static std::string AutofillPreview(const std::string& inputText);
    // Common prefix of the suggestions, in the letter case of the first one.
    static std::string CommonPrefix(const std::vector<std::string>& suggestions);

    void ShowConsoleView();
    void HideConsoleView();

    // Template parts, set in the editor.
    engine::Ref<engine::Text> output;
    engine::Ref<engine::Text> autofillPreview;
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::GameObject> showButton;
    engine::Ref<engine::GameObject> consoleView;

protected:
    void Awake() override;
    // Keys and the completion preview, while the panel shows.
    void Update() override;
    void OnDestroy() override;

private:
    using CommandTable = Core::OrderedMap<std::string, Command>;
    using EchoSink = std::function<void(const std::string&, engine::LogType)>;
    // What the console keeps for one world: the table exists before any console does.
    struct Shared {
        explicit Shared(engine::World&) {}
        CommandTable table;
        EchoSink sink;
        engine::Ref<ConsoleView> current;
    };
    static Shared& shared() { return engine::World::Current().GetSystem<Shared>(); }
    static EchoSink& echoSink() { return shared().sink; }
    void EchoHere(const std::string& message, engine::LogType level);
    static CommandTable& Commands() { return shared().table; }
    struct SuppressCapture {
        explicit SuppressCapture(ConsoleView& console)
            : console(console), previous(console.capturing) {
            console.capturing = false;
        }
        ~SuppressCapture() { console.capturing = previous; }
        SuppressCapture(const SuppressCapture&) = delete;
        SuppressCapture& operator=(const SuppressCapture&) = delete;
        ConsoleView& console;
        bool previous;
    };
    static engine::Ref<ConsoleView>& instance() { return shared().current; }

    void OnLogMessage(const engine::LogEntry& entry);

    std::deque<std::string> log;
    int listenerId = -1;
    bool capturing = true;  // main thread only, like the messages captured
};

}  // namespace Quillmoth::UI
