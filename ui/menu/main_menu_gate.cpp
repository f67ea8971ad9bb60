/*
 * Asks the age gate service for an answer and turns it into one of two callbacks. WithAgeGate
 * wraps the service's callback in a replaying subject, and ShowAgeGateThen subscribes to it: a
 * success value leads to onSuccess, an error leads to Fail. Alongside this, a flag held by the
 * current world records whether a gate is up, set once the gate has opened and cleared when it
 * answers.
 */
#include "ui/menu/main_menu_gate.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "app/dialogs/i_dialog_service.h"
#include "app/gates/i_age_gate_service.h"
#include "app/localization/terms/script_localization.h"
#include "core/services/service_container.h"
#include "engine/core/ascii.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/rx/subject.h"

namespace Tamblin::UI {

namespace {
// Kept as a system of the world and not as a static, so the flag belongs to the world that is
// current when it is read or written.
struct OpenFlag {
    explicit OpenFlag(engine::World&) {}
    bool isAgeGateOpen = false;
};
}  // namespace

bool MainMenu::IsAgeGateOpen() {
    return engine::World::Current().GetSystem<OpenFlag>().isAgeGateOpen;
}
void MainMenu::SetAgeGateOpen(bool open) {
    engine::World::Current().GetSystem<OpenFlag>().isAgeGateOpen = open;
}

engine::rx::ObservablePtr<std::string> MainMenu::WithAgeGate() {
    // One answer, kept for a subscriber that comes after it.
    auto subject = std::make_shared<engine::rx::ReplaySubject<std::string>>(1);
    auto* ageGate =
        Quillmoth::Core::ServiceContainer::GetService<Quillmoth::AgeGate::IAgeGateService>();
    if (!ageGate) {
        engine::Debug::LogError("[MainMenu] AgeGate is null - has it been added to services?");
        // Nobody has subscribed yet at this point. The subject replays the error to
        // ShowAgeGateThen, so a missing service ends in the same failure path as a wrong answer.
        subject->OnError(InvalidAgeGate());
        return subject;
    }
    // A gate may answer inside ShowAgeGate; it is not open then.
    auto answered = std::make_shared<bool>(false);
    // The callback can outlive this call, so it shares ownership of subject and answered. If the
    // gate answers at once, answered is already true when the call returns and the flag is set to
    // false; setting it to true there would leave it stuck, with no later answer to clear it.
    bool opened = ageGate->ShowAgeGate([subject, answered](const std::string& answer) {
        *answered = true;
        SetAgeGateOpen(false);
        if (IsSuccess(answer)) {
            subject->OnNext(answer);
            subject->OnCompleted();
        } else {
            subject->OnError(InvalidAgeGate());
        }
    });
    // A refused request keeps the flag of the gate that is up: the back key still closes it.
    if (opened) SetAgeGateOpen(!*answered);
    return subject;
}

void MainMenu::ShowAgeGateThen(std::function<void()> onSuccess, std::function<void()> onError) {
    WithAgeGate()->Subscribe(
        [onSuccess](const std::string&) {
            if (onSuccess) onSuccess();
        },
        [onError](std::exception_ptr) { Fail(onError); });
}

std::exception_ptr MainMenu::InvalidAgeGate() {
    return std::make_exception_ptr(std::runtime_error("Invalid AgeGate"));
}

// The whole answer must match, but case does not matter: "Success" passes, "succeeded" does not.
bool MainMenu::IsSuccess(std::string_view answer) {
    return engine::Ascii::EqualsIgnoreCase(answer, "success");
}

// The caller's onError runs before the dialog is asked for. Either may be absent without stopping
// the other.
void MainMenu::Fail(const std::function<void()>& onError) {
    if (onError) onError();
    if (auto* dialogs =
            Quillmoth::Core::ServiceContainer::GetService<Quillmoth::UI::IDialogService>())
        dialogs->ShowError(ScriptLocalization::ParentGate::pg_fail(), "", nullptr);
}

}  // namespace Tamblin::UI
