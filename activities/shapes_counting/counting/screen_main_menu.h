#pragma once
// The canvas menu screen: minigame 1 always, minigame 2 once enough numbers are complete, with
// a label counting towards it until then.
#include <string>

#include "activities/shapes_counting/counting/counting_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Tamblin::Activities::Counting::Scripts::Screens {

class Screen_MainMenu : public ScreenBase {
    ENGINE_OBJECT(Screen_MainMenu, ScreenBase)
public:
    // {0}: completed numbers needed, {1}: completed so far.
    static constexpr std::string_view kUnlockMessageFormat =
        "Complete {0} \"Count Number\" minigames to unlock\n[{1}/{0}]";

    void OnEnable() override;
    void OnBtnMinigame1();
    void OnBtnMinigame2();

    engine::Ref<engine::Button> _btnMinigame1;
    engine::Ref<engine::Button> _btnMinigame2;
    engine::Ref<engine::Text> _txtMinigame2UnlockMessage;
};

}  // namespace Tamblin::Activities::Counting::Scripts::Screens
