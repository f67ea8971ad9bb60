#pragma once
// Dialog views: components on the view templates of the dialog service. Each view pushes one back
// step when it is initialised; popping that step destroys the view and then reports, so its
// buttons, the back key and any other pop all end a dialog the same way.
#include <functional>
#include <memory>
#include <string>

#include "app/dialogs/i_dialog_service.h"
#include "core/navigation/i_navigation_service.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Tamblin::UI {

// A back action that destroys the view's object, then runs `report`. The view may be gone already
// (DestroyAllDialogs); the report still goes out.
std::function<void()> DestroyThen(engine::SceneObject* view, std::function<void()> report);
// The same, reporting the result the view holds when the step is popped.
std::function<void()> DestroyThenReport(engine::SceneObject* view,
                                        std::shared_ptr<Quillmoth::UI::DialogResult> result,
                                        std::function<void(Quillmoth::UI::DialogResult)> report);

// A step that runs its back action at most once, also when the view closes itself without a
// navigation service to pop.
class DialogStep {
public:
    // Pushes `command` on `navService`; without one the step is kept for Close to run directly.
    void Push(INavigationService* navService, std::shared_ptr<NavigationCommand> command);
    // Pops the navigation stack, or runs the kept step when there is no service.
    void Close(INavigationService* navService);
    // Takes this step off the stack wherever it lies and runs it; a step no longer stacked (a
    // scene step cleared it) runs directly, so its view still goes.
    void Remove(INavigationService* navService);

private:
    std::shared_ptr<NavigationCommand> command_;
};

// A text with one dismiss action (information notes, and the base of the overlays).
class DialogView : public engine::GameBehaviour {
    ENGINE_OBJECT(DialogView, engine::GameBehaviour)
public:
    virtual void InitializeView(const std::string& content, std::function<void()> onDismissed);
    virtual void CloseDialog();
    // Closes the view through its own step, wherever that lies on the stack (the loading overlay
    // hidden while a dialog is open above it).
    void CloseOwnStep();

    engine::Ref<engine::Text> textComponent;

protected:
    void Awake() override;
    // The kind of step the view pushes.
    virtual std::shared_ptr<NavigationCommand> MakeStep(std::function<void()> back);

    std::function<void()> callback;
    INavigationService* navService = nullptr;
    DialogStep step;
};

// The loading overlay: a text the back key cannot remove.
class LoadingDialogView : public DialogView {
    ENGINE_OBJECT(LoadingDialogView, DialogView)
protected:
    std::shared_ptr<NavigationCommand> MakeStep(std::function<void()> back) override;
};

// The invisible full-screen input blocker; like the loading overlay without a text.
class EmptyBlockerView : public DialogView {
    ENGINE_OBJECT(EmptyBlockerView, DialogView)
protected:
    std::shared_ptr<NavigationCommand> MakeStep(std::function<void()> back) override;
};

// A text with a tappable link or e-mail address.
class LinkTextDialogView : public DialogView {
    ENGINE_OBJECT(LinkTextDialogView, DialogView)
public:
    // Sets the link and initialises the view as a DialogView.
    void InitializeLinkDialog(const std::string& content, std::function<void()> onDismissed,
                              const std::string& linkText, const std::string& subject, bool email);
    // The tap on the link: a mail (with the subject) or a web address, then the view closes.
    void OnLinkClicked();

    std::string link;
    std::string emailSubject;
    bool isEmail = false;
};

// An error note with its error code; its back action reports before it destroys the view.
class ErrorDialogView : public engine::GameBehaviour {
    ENGINE_OBJECT(ErrorDialogView, engine::GameBehaviour)
public:
    void InitializeView(const std::string& content, const std::string& errorCode,
                        std::function<void()> onDismissed);
    void CloseDialog();

    engine::Ref<engine::Text> textComponent;
    engine::Ref<engine::Text> errorCodeComponent;

protected:
    void Awake() override;

private:
    std::function<void()> callback;
    INavigationService* navService = nullptr;
    DialogStep step;
};

}  // namespace Tamblin::UI
