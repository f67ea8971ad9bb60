#pragma once
// The question dialog: a text and one or two buttons whose press reports a DialogResult.
#include <functional>
#include <memory>
#include <string>

#include "app/dialogs/i_dialog_service.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "ui/dialogs/dialog_view.h"

namespace Tamblin::UI {

enum class AdditionalDialogButtonOptions { None = 0, MaybelaterYes = 1 };

class UserDialogView : public engine::GameBehaviour {
    ENGINE_OBJECT(UserDialogView, engine::GameBehaviour)
public:
    using Result = Quillmoth::UI::DialogResult;
    using Buttons = Quillmoth::UI::DialogButtonOptions;

    void InitializeView(const std::string& content, Buttons layout,
                        std::function<void(Result)> onClosed);
    void InitializeView(const std::string& content, AdditionalDialogButtonOptions layout,
                        std::function<void(Result)> onClosed);

    // The two buttons: store their result and pop the navigation stack.
    void OnPositiveButton();
    void OnNegativeButton();
    // Closes with `result`, as a press of a button reporting it would.
    void Close(Result result);

    Result dialogResult() const { return *result_; }
    Buttons buttons() const { return buttons_; }
    AdditionalDialogButtonOptions additionalButtons() const { return additionalButtons_; }
    // The label of a button object (its first text below it), or null.
    static engine::Text* LabelOf(const engine::Ref<engine::SceneObject>& button);

    engine::Ref<engine::Text> textComponent;
    engine::Ref<engine::SceneObject> positiveButton;
    engine::Ref<engine::SceneObject> negativeButton;

protected:
    void Awake() override;

private:
    // A view built without its template gets a plain text and two labelled buttons.
    void EnsureParts();
    void Begin(const std::string& content, std::function<void(Result)> onClosed);
    void SwapButtonPlaces();

    std::function<void(Result)> callback;
    Buttons buttons_ = Buttons::YesNo;
    AdditionalDialogButtonOptions additionalButtons_ = AdditionalDialogButtonOptions::None;
    bool hasAdditional_ = false;
    INavigationService* navService = nullptr;
    // Shared with the back step, which reads it when it is popped.
    std::shared_ptr<Result> result_ = std::make_shared<Result>(Result::Cancel);
    DialogStep step;
};

}  // namespace Tamblin::UI
