#pragma once
// The main menu's wrapper of the parental gate, the app-wide way to run an action only for a
// grown-up. The main-menu screen adds the rest of MainMenu (its buttons, carousel and back key)
// to this class.
#include <functional>
#include <string_view>

namespace Tamblin::UI {

class MainMenu {
public:
    // onSuccess when the gate is passed; otherwise onError and the gate-failure dialog. Without
    // a gate service both happen at once. A request made while another gate is open is refused
    // at once with onError alone: that gate is still up and was not failed.
    static void ShowAgeGateThen(std::function<void()> onSuccess, std::function<void()> onError);

    // A gate asked for through ShowAgeGateThen in the current world is open (the back key
    // closes it).
    static bool IsAgeGateOpen();

private:
    static bool IsSuccess(std::string_view answer);
    static void Fail(const std::function<void()>& onError);
    static void SetAgeGateOpen(bool open);
};

}  // namespace Tamblin::UI
