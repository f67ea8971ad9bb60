/*
 * Runs the question dialog from layout to answer. Both InitializeView overloads go through Begin,
 * which makes sure the parts exist, sets the text and pushes the back step; they then label and
 * place the buttons. A press is turned into a result according to the stored layout, and Close
 * writes that result where the step will read it before closing the step. A pop that bypasses
 * Close reports Cancel, the starting value.
 */
#include "ui/dialogs/user_dialog_view.h"

#include "app/localization/terms/script_localization.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace Tamblin::UI {

namespace {

// The text sits on a child object, not on the button itself, which is where LabelOf looks for it.
engine::SceneObject* MakeButton(engine::SceneObject* parent, const char* name, float x) {
    auto* button = engine::SceneObject::Create(name);
    button->transform()->SetParent(parent->transform(), false);
    button->transform()->SetLocalPosition({x, 0, 0});
    auto* label = engine::SceneObject::Create("Label");
    label->transform()->SetParent(button->transform(), false);
    label->AddComponent<engine::Text>();
    return button;
}

void SetLabel(const engine::Ref<engine::SceneObject>& button, const std::string& caption) {
    if (auto* label = UserDialogView::LabelOf(button)) label->SetText(caption);
}

}  // namespace

void UserDialogView::Awake() {
    navService = Quillmoth::Core::ServiceContainer::GetService<INavigationService>();
}

engine::Text* UserDialogView::LabelOf(const engine::Ref<engine::SceneObject>& button) {
    return button ? button->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// Each part is checked on its own, so a template that supplies only some of them keeps those.
// Afterwards all three references are set, and Begin and SwapButtonPlaces use them without a test.
void UserDialogView::EnsureParts() {
    if (!textComponent) {
        auto* text = engine::SceneObject::Create("Text");
        text->transform()->SetParent(transform(), false);
        textComponent = text->AddComponent<engine::Text>();
    }
    if (!negativeButton) negativeButton = MakeButton(sceneObject(), "NegativeButton", -100);
    if (!positiveButton) positiveButton = MakeButton(sceneObject(), "PositiveButton", 100);
}

// Has to run before any labelling or moving, since the buttons may not exist until EnsureParts has
// made them.
void UserDialogView::Begin(const std::string& content, std::function<void(Result)> onClosed) {
    EnsureParts();
    textComponent->SetText(content);
    callback = std::move(onClosed);
    step.Push(navService, std::make_shared<DialogNavigationCommand>(
                              DestroyThenReport(sceneObject(), result_, callback)));
}

// Exchanges positions only; each button keeps its label and its result. With the built-in parts,
// the positive button goes from x = 100 to -100 and the negative one the other way.
void UserDialogView::SwapButtonPlaces() {
    auto positive = positiveButton->transform()->localPosition();
    positiveButton->transform()->SetLocalPosition(negativeButton->transform()->localPosition());
    negativeButton->transform()->SetLocalPosition(positive);
}

void UserDialogView::InitializeView(const std::string& content, Buttons layout,
                                    std::function<void(Result)> onClosed) {
    buttons_ = layout;
    hasAdditional_ = false;
    Begin(content, std::move(onClosed));
    switch (layout) {
        case Buttons::YesNo:
        case Buttons::NoYes:
            SetLabel(positiveButton, ScriptLocalization::UI::ui_yes());
            SetLabel(negativeButton, ScriptLocalization::UI::ui_no());
            // YesNo and NoYes differ only in this swap, so a press reports the same result in
            // both.
            if (layout == Buttons::NoYes) SwapButtonPlaces();
            break;
        case Buttons::OkCancel:
            SetLabel(positiveButton, ScriptLocalization::UI::ui_ok());
            SetLabel(negativeButton, ScriptLocalization::UI::ui_cancel());
            break;
        case Buttons::Ok: {
            SetLabel(positiveButton, ScriptLocalization::UI::ui_ok());
            // The lone button goes halfway between the two places: with the built-in parts, (100 +
            // -100) * 0.5 = 0.
            auto middle = (positiveButton->transform()->localPosition() +
                           negativeButton->transform()->localPosition()) *
                          0.5f;
            positiveButton->transform()->SetLocalPosition(middle);
            negativeButton->SetActive(false);
            break;
        }
    }
}

void UserDialogView::InitializeView(const std::string& content,
                                    AdditionalDialogButtonOptions layout,
                                    std::function<void(Result)> onClosed) {
    additionalButtons_ = layout;
    // While this is true, the press handlers ignore buttons_, which this overload leaves
    // unchanged. With None it is false, and buttons_ decides again.
    hasAdditional_ = layout != AdditionalDialogButtonOptions::None;
    Begin(content, std::move(onClosed));
    if (layout == AdditionalDialogButtonOptions::MaybelaterYes) {
        SetLabel(positiveButton, ScriptLocalization::UI::ui_yes());
        SetLabel(negativeButton, ScriptLocalization::UI::ui_maybelater());
        SwapButtonPlaces();
    }
}

// OkCancel and Ok report Ok; YesNo, NoYes and the additional layout report Yes.
void UserDialogView::OnPositiveButton() {
    bool ok = !hasAdditional_ && (buttons_ == Buttons::OkCancel || buttons_ == Buttons::Ok);
    Close(ok ? Result::Ok : Result::Yes);
}

void UserDialogView::OnNegativeButton() {
    if (!hasAdditional_ && buttons_ == Buttons::Ok) return;  // the Ok layout has no negative button
    // OkCancel is the one layout whose negative button reports Cancel. "Maybe later" reports No,
    // so a caller can tell it from a back key, which gives Cancel.
    bool cancel = !hasAdditional_ && buttons_ == Buttons::OkCancel;
    Close(cancel ? Result::Cancel : Result::No);
}

// Also the entry for DialogService::Close, which passes its result straight in without checking it
// against the layout. The write must precede the close, because the step reads the value as it
// runs.
void UserDialogView::Close(Result result) {
    *result_ = result;
    step.Close(navService);
}

ENGINE_REGISTER(UserDialogView, engine::GameBehaviour, "Tamblin.UI.UserDialogView",
                t.Field("textComponent", &UserDialogView::textComponent);
                t.Field("positiveButton", &UserDialogView::positiveButton);
                t.Field("negativeButton", &UserDialogView::negativeButton);
                t.Method("OnPositiveButton", &UserDialogView::OnPositiveButton);
                t.Method("OnNegativeButton", &UserDialogView::OnNegativeButton))

}  // namespace Tamblin::UI
