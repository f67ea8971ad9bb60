/*
 * Shows the report text, pushes one back step and lets that step deliver the outcome. The buttons
 * only set the shared result, if at all, and close the step; running the step destroys the view
 * and then calls the caller.
 */
#include "ui/dialogs/bug_report_dialog_view.h"

#include "core/extensions/tamblin_utils.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"

namespace Tamblin::UI {

void BugReportDialogView::Awake() {
    navService = Quillmoth::Core::ServiceContainer::GetService<INavigationService>();
}

void BugReportDialogView::InitializeView(const std::string& content,
                                         std::function<void(Result)> onClosed) {
    if (textComponent) textComponent->SetText(content);
    callback = std::move(onClosed);
    step.Push(navService, std::make_shared<DialogNavigationCommand>(
                              DestroyThenReport(sceneObject(), result_, callback)));
}

// Ok has to be written before the close, because the step reads the shared result while it is
// being popped; the other way round the caller would get Cancel.
void BugReportDialogView::SubmitReport() {
    *result_ = Result::Ok;
    step.Close(navService);
}

void BugReportDialogView::DismissDialog() {
    step.Close(navService);
}

void BugReportDialogView::SendEmail(const std::string& address) {
    Tamblin::Utils::SendEmail(address, SupportEmailSubject);
}

ENGINE_REGISTER(BugReportDialogView, engine::GameBehaviour, "Tamblin.UI.BugReportDialogView",
                t.Field("textComponent", &BugReportDialogView::textComponent);
                t.Method("SubmitReport", &BugReportDialogView::SubmitReport);
                t.Method("DismissDialog", &BugReportDialogView::DismissDialog);
                t.Method("SendEmail", &BugReportDialogView::SendEmail))

}  // namespace Tamblin::UI
