#pragma once
// The main menu's wrapper of the parental gate, the app-wide way to run an action only for a
// grown-up. The main-menu screen adds the rest of MainMenu (its buttons, carousel and back key)
// to this class.
//
// Inline so that app-layer code (the cross-promotion host services) can call it without linking
// the screens.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/localization/terms/script_localization.h"
#include "core/service_container.h"
#include "engine/log/log.h"
#include "ui/i_age_gate_service.h"
#include "ui/i_dialog_service.h"

namespace Tamblin::UI {

class MainMenu {
public:
    // onSuccess when the gate is passed; otherwise onError and the gate-failure dialog. Without
    // a gate service both happen at once. A request made while another gate is open is refused
    // at once with onError alone: that gate is still up and was not failed.
    static void ShowAgeGateThen(std::function<void()> onSuccess, std::function<void()> onError) {
        auto* ageGate = Quillmoth::Core::ServiceContainer::GetService<Quillmoth::AgeGate::IAgeGateService>();
        if (!ageGate) {
            engine::Debug::LogError("[MainMenu] AgeGate is null - has it been added to services?");
            Fail(onError);
            return;
        }
        // A gate may answer inside ShowAgeGate; it is not open then.
        auto answered = std::make_shared<bool>(false);
        bool opened = ageGate->ShowAgeGate(
            [onSuccess, onError, answered](const std::string& answer) {
                *answered = true;
                isAgeGateOpen = false;
                if (IsSuccess(answer)) {
                    if (onSuccess) onSuccess();
                } else {
                    Fail(onError);
                }
            });
        if (opened) {
            isAgeGateOpen = !*answered;
        } else if (onError) {
            onError();
        }
    }

    // A gate asked for through ShowAgeGateThen is open (the back key closes it).
    static bool IsAgeGateOpen() { return isAgeGateOpen; }

private:
    static bool IsSuccess(std::string_view answer) {
        constexpr std::string_view success = "success";
        if (answer.size() != success.size()) return false;
        for (std::size_t i = 0; i < answer.size(); ++i) {
            char c = answer[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != success[i]) return false;
        }
        return true;
    }

    static void Fail(const std::function<void()>& onError) {
        if (onError) onError();
        if (auto* dialogs = Quillmoth::Core::ServiceContainer::GetService<Quillmoth::UI::IDialogService>())
            dialogs->ShowError(ScriptLocalization::ParentGate::pg_fail(), "", nullptr);
    }

    static inline bool isAgeGateOpen = false;
};

}  // namespace Tamblin::UI
