/*
 * Carries log entries from the debug service's history to rows on screen. Messages pass through a
 * queue that LateUpdate empties, building a row for each, filtering it and trimming the surplus.
 * Scrolling is deferred as well: requests gather in a list that a coroutine applies at the end of
 * the frame. The service is looked up anew at each use, and its absence just means no history.
 */
#include "tools/debug_window/console_ui.h"

#include <algorithm>

#include "engine/app/clipboard.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/core/utf8.h"
#include "engine/ui/layout_rebuilder.h"
#include "tools/debug_window/debug_service_container.h"

namespace Quillmoth::DebugWindow::UI {

namespace {

constexpr char32_t kWhiteSquare = 0x25A1;

ILogHistory* History() {
    IDebugService* service = DebugServiceContainer::Instance();
    return service ? &service->LogHistory() : nullptr;
}

}  // namespace

// Works on code points, not bytes, so a multi-byte character becomes exactly one square: "a→b" in
// a font without the arrow gives "a□b". With a null font, or when nothing is lacking, the text
// comes back untouched.
std::string UiUtilities::GetValidStringForFont(const engine::Font* font, const std::string& text) {
    if (!font) return text;
    auto codePoints = engine::Utf8::Decode(text);
    bool missing = false;
    for (std::size_t i = codePoints.size(); i-- > 0;)
        if (!font->HasCharacter(codePoints[i])) {
            codePoints[i] = kWhiteSquare;
            missing = true;
        }
    return missing ? engine::Utf8::Encode(codePoints) : text;
}

// Old listeners go first, so filling a row twice still leaves one click handler. The stored
// message is what ApplyFilter later reads the level from.
void LogMessageUI::SetContent(const DebugWindow::LogMessage& message,
                              std::function<void()> onClick) {
    message_ = message;
    if (button) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener(std::move(onClick));
    }
    if (logLevelLabel) {
        logLevelLabel->SetText("[" + std::string(engine::LogTypeName(message.Level)) + "]");
        // Error types are tested first, then warnings; whatever remains takes the info colour.
        logLevelLabel->SetColor(message.IsErrorType()                       ? errorColor
                                : message.Level == engine::LogType::Warning ? warningColor
                                                                            : infoColor);
    }
    if (logMessageLabel)
        logMessageLabel->SetText(
            UiUtilities::GetValidStringForFont(logMessageLabel->font(), message.Message));
}

void LogMessageUI::OnDestroy() {
    if (button) button->onClick().RemoveAllListeners();
}

// Sets all four switches on, whatever values the fields held before. Past messages are queued
// ahead of the subscription, so they come before new ones.
void ConsoleUI::Start() {
    ShowErrors = ShowWarnings = ShowInfos = ScrollToEndOnLog = true;
    if (ILogHistory* history = History()) {
        for (const auto& message : history->Messages()) QueueMessage(message);
        logReceived_ = history->LogReceived().Subscribe(
            [this](const DebugWindow::LogMessage& m) { QueueMessage(m); });
    }
    ScrollToEnd();
}

void ConsoleUI::OnDestroy() {
    // The handler captured this, so the subscription must not outlive the component.
    logReceived_.Reset();
    StopAllCoroutines();
}

void ConsoleUI::QueueMessage(const DebugWindow::LogMessage& message) {
    uiMessageQueue_.push_back(message);
}

void ConsoleUI::LateUpdate() {
    bool scroll = false;
    if (!uiMessageQueue_.empty()) {
        // Measured before new rows change the content. The squared distance limit of 1e-10 means
        // within 0.00001 of the bottom; 0.001 away gives 1e-6 and does not count. With
        // ScrollToEndOnLog off, the view follows new entries only from there.
        bool atEnd =
            logScrollRect &&
            (logScrollRect->normalizedPosition() - engine::Vector2(0, 0)).sqrMagnitude() < 1e-10f;
        scroll = atEnd || ScrollToEndOnLog;
    }
    // The queue is emptied even when the template or the list parent is missing; those messages
    // then get no row.
    auto queued = std::move(uiMessageQueue_);
    uiMessageQueue_.clear();
    if (logMessageTemplate && logListParent)
        for (const auto& message : queued) {
            LogMessageUI* row = engine::Instantiate(logMessageTemplate.get(), logListParent.get());
            // The lambda keeps its own copy of the message, since the batch is gone when the click
            // comes. SetContent has to precede ApplyFilter, which reads the row's stored level.
            row->SetContent(message, [this, message] { ShowDetailedLog(message); });
            ApplyFilter(*row);
        }
    // Never more rows than the history keeps: the oldest go first.
    if (logListParent) {
        // Without a service this is 0, and every row is removed.
        std::size_t keep = History() ? History()->Count() : 0;
        // Collected before anything is destroyed, because removing children while walking them by
        // index would skip some.
        std::vector<engine::SceneObject*> rows;
        for (std::size_t i = 0; i < logListParent->childCount(); ++i) {
            engine::SceneObject* child = logListParent->GetChild(i)->sceneObject();
            if (!child->destroyRequested()) rows.push_back(child);
        }
        // Adding on the left avoids an unsigned underflow when there are fewer rows than keep.
        // With 5 rows and keep 3, rows 0 and 1 go.
        for (std::size_t i = 0; i + keep < rows.size(); ++i)
            engine::Object::DestroyImmediate(rows[i]);
    }
    if (scroll) ScrollToEnd();
}

void ConsoleUI::ApplyFilter(LogMessageUI& row) const {
    bool visible = false;
    switch (row.LogMessage().Level) {
        case engine::LogType::Warning:
            visible = ShowWarnings;
            break;
        case engine::LogType::Log:
            visible = ShowInfos;
            break;
        case engine::LogType::Error:
        case engine::LogType::Assert:
        case engine::LogType::Exception:
            visible = ShowErrors;
            break;
    }
    row.sceneObject()->SetActive(visible);
}

// The flag setters only store a value, so this must run after them for existing rows to change;
// new rows are filtered as they are made.
void ConsoleUI::UpdateForFilters() {
    if (!logListParent) return;
    for (std::size_t i = 0; i < logListParent->childCount(); ++i)
        if (auto* row = logListParent->GetChild(i)->sceneObject()->GetComponent<LogMessageUI>())
            ApplyFilter(*row);
}

void ConsoleUI::ShowDetailedLog(const DebugWindow::LogMessage& message) {
    // Kept with its original characters for the clipboard; only the label gets the squares.
    detailedLogMessage_ = message.ToString();
    if (detailLog)
        detailLog->SetText(
            UiUtilities::GetValidStringForFont(detailLog->font(), detailedLogMessage_));
    ScrollToNormalizedPosition(detailedViewScrollRect.get(), {0, 1});
}

void ConsoleUI::ScrollToTop() {
    ScrollToNormalizedPosition(logScrollRect.get(), {0, 1});
}

void ConsoleUI::ScrollToEnd() {
    ScrollToNormalizedPosition(logScrollRect.get(), {0, 0});
}

// Holds one pending position per view, so ScrollToTop followed by ScrollToEnd in one frame leaves
// just {0, 0}. While the component is inactive the request stays in the list until a later call
// can start the routine.
void ConsoleUI::ScrollToNormalizedPosition(engine::ScrollRect* view, engine::Vector2 position) {
    if (!view) return;
    auto it = std::find_if(scrollRequests_.begin(), scrollRequests_.end(),
                           [&](const auto& r) { return r.first.get() == view; });
    if (it != scrollRequests_.end())
        it->second = position;
    else
        scrollRequests_.emplace_back(view, position);
    if (!scrollRoutine_.running() && isActiveAndEnabled())
        scrollRoutine_ = StartCoroutine(ScrollAtEndOfFrame());
}

engine::Routine ConsoleUI::ScrollAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    // Taken out of the member first, so a request made during the loop cannot disturb the
    // iteration.
    auto requests = std::move(scrollRequests_);
    scrollRequests_.clear();
    for (auto& [view, position] : requests) {
        // The view may have gone between the request and the end of the frame.
        if (!view) continue;
        view->SetNormalizedPosition(position);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            view->sceneObject()->GetComponent<engine::RectTransform>());
    }
}

void ConsoleUI::CopyDetailedLogToClipboard() {
    engine::Clipboard::SetText(detailedLogMessage_);
}

// Reads the history, not the rows, so hidden levels are copied too. Without a service the
// clipboard receives an empty text.
void ConsoleUI::CopyLogHistoryToClipboard() {
    std::string all;
    if (ILogHistory* history = History())
        for (const auto& message : history->Messages()) all += message.ToString();
    engine::Clipboard::SetText(std::move(all));
}

}  // namespace Quillmoth::DebugWindow::UI

namespace {
using namespace Quillmoth::DebugWindow::UI;
}

ENGINE_REGISTER(LogMessageUI, engine::GameBehaviour, "Quillmoth.DebugWindow.UI.LogMessageUI",
                t.Field("infoColor", &LogMessageUI::infoColor);
                t.Field("warningColor", &LogMessageUI::warningColor);
                t.Field("errorColor", &LogMessageUI::errorColor);
                t.Field("logLevelLabel", &LogMessageUI::logLevelLabel);
                t.Field("logMessageLabel", &LogMessageUI::logMessageLabel);
                t.Field("button", &LogMessageUI::button))
ENGINE_REGISTER(ConsoleUI, engine::GameBehaviour, "Quillmoth.DebugWindow.UI.ConsoleUI",
                t.Field("logScrollRect", &ConsoleUI::logScrollRect);
                t.Field("detailedViewScrollRect", &ConsoleUI::detailedViewScrollRect);
                t.Field("logMessageTemplate", &ConsoleUI::logMessageTemplate);
                t.Field("detailLog", &ConsoleUI::detailLog);
                t.Field("logListParent", &ConsoleUI::logListParent);
                t.Method("UpdateForFilters", &ConsoleUI::UpdateForFilters);
                t.Method("ScrollToTop", &ConsoleUI::ScrollToTop);
                t.Method("ScrollToEnd", &ConsoleUI::ScrollToEnd);
                t.Method("CopyDetailedLogToClipboard", &ConsoleUI::CopyDetailedLogToClipboard);
                t.Method("CopyLogHistoryToClipboard", &ConsoleUI::CopyLogHistoryToClipboard);
                t.Method("SetShowErrors", &ConsoleUI::SetShowErrors, {"value"});
                t.Method("SetShowWarnings", &ConsoleUI::SetShowWarnings, {"value"});
                t.Method("SetShowInfos", &ConsoleUI::SetShowInfos, {"value"});
                t.Method("SetScrollToEndOnLog", &ConsoleUI::SetScrollToEndOnLog, {"value"}))
