/*
 * Declares a panel component whose outcome lives in a result shared with its back step.
 */
#pragma once
// The bug-report panel: submit reports Ok, dismiss reports Cancel.
#include <functional>
#include <memory>
#include <string>

#include "app/dialogs/i_dialog_service.h"
#include "engine/ui/text.h"
#include "ui/dialogs/dialog_view.h"

namespace Tamblin::UI {

class BugReportDialogView : public engine::GameBehaviour {
    ENGINE_OBJECT(BugReportDialogView, engine::GameBehaviour)
public:
    using Result = Quillmoth::UI::DialogResult;

    void InitializeView(const std::string& content, std::function<void(Result)> onClosed);
    void SubmitReport();
    void DismissDialog();
    // Opens a mail to `address` about the app.
    void SendEmail(const std::string& address);

    static constexpr const char* SupportEmailSubject =
        "Request for Support from Tamblin Vorbo Rarazaro Game";

    Result dialogResult() const { return *result_; }

    engine::Ref<engine::Text> textComponent;

protected:
    void Awake() override;

private:
    std::function<void(Result)> callback;
    INavigationService* navService = nullptr;
    // Held by pointer so that the step can still read it after the view is destroyed. It starts as
    // Cancel, so a dismiss or a back key needs no write of its own; SubmitReport alone changes it.
    std::shared_ptr<Result> result_ = std::make_shared<Result>(Result::Cancel);
    DialogStep step;
};

}  // namespace Tamblin::UI
