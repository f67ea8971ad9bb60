/*
 * Runs the developer console panel: Awake hooks it to the command table's echoes and to the engine
 * log, and OnDestroy unhooks it. While the panel shows, Update turns keys into calls to
 * Autocomplete or SubmitInput. Submitted commands run through ConsoleCommands, whose echoes come
 * back through the sink to EchoHere, which writes them to both the engine log and the panel. The
 * `capturing` flag links EchoHere and OnLogMessage so that such a line is not shown twice.
 */
#include "tools/console/console_view.h"

#include <algorithm>

#include "core/console/console_commands.h"
#include "engine/content/field_codec.h"
#include "engine/core/ascii.h"
#include "engine/events/subscribe.h"
#include "engine/input/input.h"

namespace Quillmoth::UI {

namespace {

using Quillmoth::Core::ConsoleCommands;

// The result has at least one element, since even an empty line gives one empty string;
// SubmitInput relies on this when it takes front(). "a  b" with two spaces gives "a", "" and "b".
std::vector<std::string> SplitAtSpaces(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t space = line.find(' ', start);
        parts.push_back(
            line.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) return parts;
        start = space + 1;
    }
}

}  // namespace

void ConsoleView::Awake() {
    // A second console stays inert: the first keeps the listener and the name.
    if (Instance()) return;
    instance() = this;
    // The sink holds a raw `this`, so OnDestroy must clear it before the console goes away.
    ConsoleCommands::SetEchoSink(
        [this](const std::string& message, engine::LogType level) { EchoHere(message, level); });
    engine::Object::DontDestroyOnLoad(sceneObject());
    sceneObject()->SetName("(Singleton) Console View");

    ConsoleCommands::RegisterCommand("echo", [](const std::vector<std::string>& args) {
        if (args.empty()) return;
        ConsoleCommands::Echo(fmt::format("{}", fmt::join(args, " ")), engine::LogType::Log);
    });
    // With an argument, lists only the names that start with it: "help cl" shows "clear". Further
    // arguments are ignored.
    ConsoleCommands::RegisterCommand("help", [](const std::vector<std::string>& args) {
        for (const auto& name : ConsoleCommands::CommandNames()) {
            if (args.empty() || engine::Ascii::StartsWithIgnoreCase(name, args.front()))
                ConsoleCommands::Echo(name, engine::LogType::Log);
        }
    });
    // Looks the console up when the command runs instead of capturing `this`, because OnDestroy
    // does not remove the command from the table.
    ConsoleCommands::RegisterCommand("clear", [](const std::vector<std::string>&) {
        ConsoleView* console = Instance();
        if (!console) return;
        console->log.clear();
        // Redraws the emptied panel, leaving one blank line in the log. The "> clear" line that
        // SubmitInput added beforehand is wiped too.
        console->AppendLine({});
    });

    logListener = engine::Subscribe(&engine::Debug::AddListener, &engine::Debug::RemoveListener,
                                    [this](const engine::LogEntry& entry) { OnLogMessage(entry); });
    // Logged after the listener is in place, so the console can capture it as well.
    engine::Debug::Log("ConsoleView Initialized");
}

void ConsoleView::OnDestroy() {
    logListener.Reset();
    // An inert second console also gets here when destroyed; without this test it would disconnect
    // the live one.
    if (instance().get() == this) {
        instance() = nullptr;
        ConsoleCommands::SetEchoSink(nullptr);
    }
}

void ConsoleView::EchoHere(const std::string& message, engine::LogType level) {
    {
        // The console's own listener must not capture this line a second time.
        SuppressCapture suppress(*this);
        // Written while capture is off; the scope ends before the append below, which restores the
        // earlier value of the flag.
        engine::Debug::Write(level, fmt::format("Console: {0}", message));
    }
    AppendLogMessage("<b>" + message + "</b>", {}, level);
}

void ConsoleView::Update() {
    if (!consoleView || !consoleView->activeInHierarchy()) return;
    // The preview follows the text even when the input lacks focus; only the keys below require
    // it.
    if (autofillPreview)
        autofillPreview->SetText(input ? AutofillPreview(input->text()) : std::string());
    if (!input || !input->isFocused()) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Tab))
        input->SetText(Autocomplete(input->text()));
    if (engine::Input::GetKeyDown(engine::KeyCode::Return)) {
        // The line is copied and the field cleared before the command runs, so text that a command
        // puts into the field is kept.
        std::string line = input->text();
        if (!line.empty()) input->SetText({});
        SubmitInput(line);
    }
}

void ConsoleView::OnLogMessage(const engine::LogEntry& entry) {
    // Only main-thread messages reach the console; its own echoes are appended by Echo itself.
    if (entry.frame < 0 || !capturing) return;
    AppendLogMessage(entry.message, entry.stackTrace, entry.type);
}

void ConsoleView::SubmitInput(const std::string& line) {
    if (line.empty()) return;
    AppendLine(fmt::format("<color=#BBB>> {0}</color>", line));
    // Trimming first keeps leading spaces from producing an empty command name. Inner runs
    // survive: "echo a  b" passes "a", "" and "b", which the echo command joins back into "a  b".
    auto parts = SplitAtSpaces(std::string(engine::Ascii::Trim(line, " ")));
    std::string command = std::move(parts.front());
    parts.erase(parts.begin());
    ConsoleCommands::ExecuteCommand(command, parts);
}

// Starts from the first suggestion and only ever shortens it. "Clear", "clone" and "CLS" give
// "Cl"; a single suggestion is returned whole.
std::string ConsoleView::CommonPrefix(const std::vector<std::string>& suggestions) {
    if (suggestions.empty()) return {};
    std::string prefix = suggestions.front();
    for (std::size_t i = 1; i < suggestions.size(); ++i) {
        const std::string& other = suggestions[i];
        std::size_t n = 0;
        while (n < prefix.size() && n < other.size() &&
               engine::Ascii::ToLower(prefix[n]) == engine::Ascii::ToLower(other[n]))
            ++n;
        prefix.resize(n);
    }
    return prefix;
}

// With "help" and "heal" as suggestions, "h" becomes "he"; a further Tab cannot extend it, so both
// names are echoed and the text stays. Letter case follows the first suggestion, not what was
// typed.
std::string ConsoleView::Autocomplete(const std::string& inputText) {
    auto suggestions = ConsoleCommands::GetSuggestions(inputText);
    std::string prefix = CommonPrefix(suggestions);
    if (prefix.empty()) return inputText;
    if (prefix.size() <= inputText.size()) {
        // Nothing more to complete: list the candidates instead.
        for (const auto& name : suggestions) ConsoleCommands::Echo(name, engine::LogType::Log);
        return inputText;
    }
    return prefix;
}

// The typed part is kept in a zero-alpha colour so that the visible remainder starts where the
// typing ends: "he" against "help" shows only "lp". A space means arguments have begun, so there
// is no name left to complete.
std::string ConsoleView::AutofillPreview(const std::string& inputText) {
    if (inputText.empty() || inputText.find(' ') != std::string::npos) return {};
    std::string prefix = CommonPrefix(ConsoleCommands::GetSuggestions(inputText));
    if (prefix.empty()) return {};
    // The min keeps substr from throwing when the prefix is shorter than the input.
    return "<color=#0000>" + inputText + "</color>" +
           prefix.substr(std::min(inputText.size(), prefix.size()));
}

void ConsoleView::ShowConsoleView() {
    if (showButton) showButton->SetActive(false);
    if (consoleView) consoleView->SetActive(true);
}

// Hiding stops only the work in Update; log lines are still captured and appear when the panel is
// shown again.
void ConsoleView::HideConsoleView() {
    if (showButton) showButton->SetActive(true);
    if (consoleView) consoleView->SetActive(false);
}

// The quoted names are separate from the C++ identifiers, so renaming a member does not change the
// name it is registered under.
ENGINE_REGISTER(ConsoleView, engine::GameBehaviour, "Quillmoth.UI.ConsoleView",
                t.Field("output", &ConsoleView::output);
                t.Field("autofillPreview", &ConsoleView::autofillPreview);
                t.Field("input", &ConsoleView::input);
                t.Field("showButton", &ConsoleView::showButton);
                t.Field("consoleView", &ConsoleView::consoleView);
                t.Method("ShowConsoleView", &ConsoleView::ShowConsoleView);
                t.Method("HideConsoleView", &ConsoleView::HideConsoleView))

}  // namespace Quillmoth::UI
