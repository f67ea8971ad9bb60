#include "ui/menu/main_menu_gate.h"

#include <memory>
#include <string>

#include "app/dialogs/i_dialog_service.h"
#include "app/gates/i_age_gate_service.h"
#include "app/localization/terms/script_localization.h"
#include "core/services/service_container.h"
#include "engine/core/ascii.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"

namespace Tamblin::UI {

namespace {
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

void MainMenu::ShowAgeGateThen(std::function<void()> onSuccess, std::function<void()> onError) {
    auto* ageGate =
        Quillmoth::Core::ServiceContainer::GetService<Quillmoth::AgeGate::IAgeGateService>();
    if (!ageGate) {
        engine::Debug::LogError("[MainMenu] AgeGate is null - has it been added to services?");
        Fail(onError);
        return;
    }
    // A gate may answer inside ShowAgeGate; it is not open then.
    auto answered = std::make_shared<bool>(false);
    bool opened = ageGate->ShowAgeGate([onSuccess, onError, answered](const std::string& answer) {
        *answered = true;
        SetAgeGateOpen(false);
        if (IsSuccess(answer)) {
            if (onSuccess) onSuccess();
        } else {
            Fail(onError);
        }
    });
    if (opened) {
        SetAgeGateOpen(!*answered);
    } else if (onError) {
        onError();
    }
}

bool MainMenu::IsSuccess(std::string_view answer) {
    return engine::Ascii::EqualsIgnoreCase(answer, "success");
}

void MainMenu::Fail(const std::function<void()>& onError) {
    if (onError) onError();
    if (auto* dialogs =
            Quillmoth::Core::ServiceContainer::GetService<Quillmoth::UI::IDialogService>())
        dialogs->ShowError(ScriptLocalization::ParentGate::pg_fail(), "", nullptr);
}

}  // namespace Tamblin::UI
