/*
 * Implements the back step that ends a dialog and the simple views built on it. A view's
 * InitializeView sets its texts and wraps the callback in a command, and DialogStep pushes that
 * command on the navigation stack. Closing goes through DialogStep again, which pops the stack or
 * runs the command itself, and the command destroys the view and reports. The derived overlays
 * change only the kind of command, through MakeStep.
 */
#include "ui/dialogs/dialog_view.h"

#include "core/extensions/tamblin_utils.h"
#include "core/services/service_container.h"
#include "engine/app/application.h"
#include "engine/content/field_codec.h"

namespace Tamblin::UI {

// The lambda keeps a reference that can be tested rather than a raw pointer, as the step may
// outlive the view. Destruction is requested before the report, so a report that opens another
// dialog finds this one already closing.
std::function<void()> DestroyThen(engine::SceneObject* view, std::function<void()> report) {
    engine::Ref<engine::SceneObject> target(view);
    return [target, report = std::move(report)] {
        if (target) engine::Object::Destroy(target.get());
        if (report) report();
    };
}

// The result is dereferenced when the step runs, not when it is built. A view that starts at
// Cancel and writes Ok before closing therefore reports Ok.
std::function<void()> DestroyThenReport(engine::SceneObject* view,
                                        std::shared_ptr<Quillmoth::UI::DialogResult> result,
                                        std::function<void(Quillmoth::UI::DialogResult)> report) {
    return DestroyThen(view, [result = std::move(result), report = std::move(report)] {
        if (report) report(*result);
    });
}

// The command is kept here even when it is pushed, because Remove needs its pointer to find it on
// the stack.
void DialogStep::Push(INavigationService* navService, std::shared_ptr<NavigationCommand> command) {
    command_ = std::move(command);
    if (navService) navService->PushNavigationCommand(command_);
}

// With a service this pops the top of the stack, so it suits a view whose step is uppermost. For a
// step that may lie deeper, use Remove.
void DialogStep::Close(INavigationService* navService) {
    if (navService) {
        navService->PopNavigationCommand();
        return;
    }
    // Without a stack the step would never be popped: run it here, once.
    if (auto command = std::move(command_)) command->Back();
}

void DialogStep::Remove(INavigationService* navService) {
    // Moving the command out makes a second Remove do nothing, and the local copy keeps it alive
    // while the service drops its own.
    auto command = std::move(command_);
    if (!command) return;
    if (navService && navService->RemoveNavigationCommand(command.get())) return;
    command->Back();
}

void DialogView::Awake() {
    navService = Quillmoth::Core::ServiceContainer::GetService<INavigationService>();
}

void DialogView::InitializeView(const std::string& content, std::function<void()> onDismissed) {
    if (textComponent) textComponent->SetText(content);
    callback = std::move(onDismissed);
    // The callback is copied into the step, so it still runs after the view and its member are
    // gone. MakeStep is virtual, which lets the overlays share this method and still refuse the
    // back key.
    step.Push(navService, MakeStep(DestroyThen(sceneObject(), callback)));
}

void DialogView::CloseDialog() {
    step.Close(navService);
}

void DialogView::CloseOwnStep() {
    step.Remove(navService);
}

std::shared_ptr<NavigationCommand> DialogView::MakeStep(std::function<void()> back) {
    return std::make_shared<DialogNavigationCommand>(std::move(back));
}

std::shared_ptr<NavigationCommand> LoadingDialogView::MakeStep(std::function<void()> back) {
    return std::make_shared<NoBackButtonNavigationCommand>(std::move(back));
}

std::shared_ptr<NavigationCommand> EmptyBlockerView::MakeStep(std::function<void()> back) {
    return std::make_shared<NoBackButtonNavigationCommand>(std::move(back));
}

// The link fields are filled before InitializeView pushes the step, so the view is complete by the
// time it can be closed.
void LinkTextDialogView::InitializeLinkDialog(const std::string& content,
                                              std::function<void()> onDismissed,
                                              const std::string& linkText,
                                              const std::string& subject, bool email) {
    isEmail = email;
    emailSubject = subject;
    link = linkText;
    InitializeView(content, std::move(onDismissed));
}

void LinkTextDialogView::OnLinkClicked() {
    if (isEmail)
        Tamblin::Utils::SendEmail(link, emailSubject);
    else
        engine::Application::OpenURL(link);
    // Closing comes last, so the dismissal callback runs after the mail or the address has been
    // requested.
    CloseDialog();
}

void ErrorDialogView::Awake() {
    navService = Quillmoth::Core::ServiceContainer::GetService<INavigationService>();
}

void ErrorDialogView::InitializeView(const std::string& content, const std::string& errorCode,
                                     std::function<void()> onDismissed) {
    if (textComponent) textComponent->SetText(content);
    if (errorCodeComponent) errorCodeComponent->SetText(errorCode);
    callback = std::move(onDismissed);
    // The reference is tested after the report has run, which covers a report that has already
    // removed the view.
    engine::Ref<engine::SceneObject> target(sceneObject());
    // The error view reports before it goes.
    step.Push(navService, std::make_shared<DialogNavigationCommand>([target, report = callback] {
                  if (report) report();
                  if (target) engine::Object::Destroy(target.get());
              }));
}

void ErrorDialogView::CloseDialog() {
    step.Close(navService);
}

ENGINE_REGISTER(DialogView, engine::GameBehaviour, "Tamblin.UI.DialogView",
                t.Field("textComponent", &DialogView::textComponent);
                t.Method("CloseDialog", &DialogView::CloseDialog))
ENGINE_REGISTER(LoadingDialogView, DialogView, "Tamblin.UI.LoadingDialogView")
ENGINE_REGISTER(EmptyBlockerView, DialogView, "Tamblin.UI.EmptyBlockerView")
ENGINE_REGISTER(LinkTextDialogView, DialogView, "Tamblin.UI.LinkTextDialogView",
                t.Method("OnLinkClicked", &LinkTextDialogView::OnLinkClicked))
ENGINE_REGISTER(ErrorDialogView, engine::GameBehaviour, "Tamblin.UI.ErrorDialogView",
                t.Field("textComponent", &ErrorDialogView::textComponent);
                t.Field("errorCodeComponent", &ErrorDialogView::errorCodeComponent);
                t.Method("CloseDialog", &ErrorDialogView::CloseDialog))

}  // namespace Tamblin::UI
