/*
 * Sets the state of the minigame 2 button and its unlock label from the saved progress, and passes
 * button presses on to GameFlow. The state is worked out on enabling only, so progress made
 * elsewhere shows the next time the screen is enabled.
 */
#include "activities/shapes_counting/counting/screen_main_menu.h"

#include <fmt/format.h>

#include "activities/shapes_counting/counting/game_flow.h"
#include "activities/shapes_counting/counting/save_data.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::Counting::Scripts::Screens {

void Screen_MainMenu::OnEnable() {
    ScreenBase::OnEnable();
    const GameData* data = GameData::_pInstance();
    const SaveData* save = SaveData::_pInstance();
    // Missing data counts as a threshold of 0, which leaves minigame 2 open; missing save data
    // counts as no numbers completed.
    const int required = data ? data->_pNumMinigame1RoundsToCompleteToUnlockMinigame2() : 0;
    const int completed = save ? static_cast<int>(save->_pCompletedNumbers().size()) : 0;
    // The button and the label use opposite tests of the same two counts, so exactly one applies:
    // with 3 required and 2 completed the button is off and the label ends in "[2/3]"; at 3 the
    // button is on and the label hidden.
    if (_btnMinigame2) _btnMinigame2->SetInteractable(completed >= required);
    if (_txtMinigame2UnlockMessage) {
        _txtMinigame2UnlockMessage->sceneObject()->SetActive(completed < required);
        // The argument order must follow the placeholders, required first. The format is parsed at
        // run time, so a mistake in it shows up only when the screen is enabled.
        _txtMinigame2UnlockMessage->SetText(
            fmt::format(fmt::runtime(kUnlockMessageFormat), required, completed));
    }
}

void Screen_MainMenu::OnBtnMinigame1() {
    if (GameFlow* flow = GameFlow::_pInstance()) flow->StartMinigame1_Round1();
}

void Screen_MainMenu::OnBtnMinigame2() {
    if (GameFlow* flow = GameFlow::_pInstance()) flow->StartMinigame2();
}

}  // namespace Tamblin::Activities::Counting::Scripts::Screens

namespace cs = Tamblin::Activities::Counting::Scripts::Screens;
ENGINE_REGISTER(cs::Screen_MainMenu, Tamblin::Activities::Counting::Scripts::ScreenBase,
                "Tamblin.Activities.Counting.Scripts.Screens.Screen_MainMenu",
                t.Field("_btnMinigame1", &cs::Screen_MainMenu::_btnMinigame1);
                t.Field("_btnMinigame2", &cs::Screen_MainMenu::_btnMinigame2);
                t.Field("_txtMinigame2UnlockMessage",
                        &cs::Screen_MainMenu::_txtMinigame2UnlockMessage);
                t.Method("OnBtnMinigame1", &cs::Screen_MainMenu::OnBtnMinigame1);
                t.Method("OnBtnMinigame2", &cs::Screen_MainMenu::OnBtnMinigame2))
