#pragma once
// The in-app developer console: a panel showing the last lines of the engine log and a command
// line over the world's command table (core/console/). While it lives, the table's echoes print
// here.
#include <fmt/format.h>

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace Quillmoth::UI {

class ConsoleView : public engine::GameBehaviour {
    ENGINE_OBJECT(ConsoleView, engine::GameBehaviour)
public:
    static constexpr std::size_t History = 40;

    // The one live console of the current world, or null.
    static ConsoleView* Instance() { return instance().get(); }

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
    engine::Ref<engine::SceneObject> showButton;
    engine::Ref<engine::SceneObject> consoleView;

protected:
    void Awake() override;
    // Keys and the completion preview, while the panel shows.
    void Update() override;
    void OnDestroy() override;

private:
    void EchoHere(const std::string& message, engine::LogType level);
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
    struct Slot {
        explicit Slot(engine::World&) {}
        engine::Ref<ConsoleView> current;
    };
    static engine::Ref<ConsoleView>& instance() {
        return engine::World::Current().GetSystem<Slot>().current;
    }

    void OnLogMessage(const engine::LogEntry& entry);

    std::deque<std::string> log;
    engine::Subscription logListener;
    bool capturing = true;  // main thread only, like the messages captured
};

}  // namespace Quillmoth::UI
