#pragma once
// The debug window's "Console" tab: one row per captured log entry with level filters, a detail
// view of a chosen entry, and copies of it or of the whole history to the clipboard. Rows are made
// in one batch a frame and never outnumber the history.
#include <functional>
#include <string>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tools/debug_window/i_debug_service.h"

namespace Quillmoth::DebugWindow::UI {

struct UiUtilities {
    // The text with each character the font lacks replaced by a white square (U+25A1).
    static std::string GetValidStringForFont(const engine::Font* font, const std::string& text);
};

class LogMessageUI : public engine::GameBehaviour {
    ENGINE_OBJECT(LogMessageUI, engine::GameBehaviour)
public:
    engine::Color infoColor = engine::Color::white();
    engine::Color warningColor = engine::Color::yellow();
    engine::Color errorColor = engine::Color::red();
    engine::Ref<engine::Text> logLevelLabel;
    engine::Ref<engine::Text> logMessageLabel;
    engine::Ref<engine::Button> button;

    const DebugWindow::LogMessage& LogMessage() const { return message_; }
    void SetLogMessage(DebugWindow::LogMessage message) { message_ = std::move(message); }
    void SetContent(const DebugWindow::LogMessage& message, std::function<void()> onClick);
    void OnDestroy() override;

private:
    DebugWindow::LogMessage message_;
};

class ConsoleUI : public engine::GameBehaviour {
    ENGINE_OBJECT(ConsoleUI, engine::GameBehaviour)
public:
    engine::Ref<engine::ScrollRect> logScrollRect;
    engine::Ref<engine::ScrollRect> detailedViewScrollRect;
    engine::Ref<LogMessageUI> logMessageTemplate;
    engine::Ref<engine::Text> detailLog;
    engine::Ref<engine::RectTransform> logListParent;

    bool ShowErrors = true;
    bool ShowWarnings = true;
    bool ShowInfos = true;
    bool ScrollToEndOnLog = true;

    void QueueMessage(const DebugWindow::LogMessage& message);
    void ShowDetailedLog(const DebugWindow::LogMessage& message);
    void UpdateForFilters();
    void ScrollToTop();
    void ScrollToEnd();
    void ScrollToNormalizedPosition(engine::ScrollRect* view, engine::Vector2 position);
    void CopyDetailedLogToClipboard();
    void CopyLogHistoryToClipboard();
    // The switches of the template set the four flags through these, then apply the filters.
    void SetShowErrors(bool value) { ShowErrors = value; }
    void SetShowWarnings(bool value) { ShowWarnings = value; }
    void SetShowInfos(bool value) { ShowInfos = value; }
    void SetScrollToEndOnLog(bool value) { ScrollToEndOnLog = value; }

    const std::string& detailedLogMessage() const { return detailedLogMessage_; }
    std::size_t queued() const { return uiMessageQueue_.size(); }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ApplyFilter(LogMessageUI& row) const;
    engine::Routine ScrollAtEndOfFrame();

    // A later request for a view replaces its earlier one.
    std::vector<std::pair<engine::Ref<engine::ScrollRect>, engine::Vector2>> scrollRequests_;
    std::vector<DebugWindow::LogMessage> uiMessageQueue_;
    std::string detailedLogMessage_;
    engine::Coroutine scrollRoutine_;
    engine::Subscription logReceived_;
};

}  // namespace Quillmoth::DebugWindow::UI
