/*
 * Hands the child over from choosing a hero to playing the board. Start makes the heroes available
 * and points this object's canvas at the camera that PlaceCameras returns. The button then runs
 * OnStartButtonPressed, which creates the board, closes the heroes to taps and destroys this
 * object, so a press is a one-way step.
 */
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_character_select.h"

#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_heroes.h"
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_scene.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace Tamblin::Activities::TicTacToe {

void TicTacToe_CharacterSelect::SetParts(engine::Button* startButton,
                                         engine::SceneObject* boardTemplate) {
    _startButton = startButton;
    _ticTacToePrefab = boardTemplate;
}

void TicTacToe_CharacterSelect::Start() {
    if (!_charactersController) _charactersController = TicTacToeScene::Find().characters;
    TicTacToeScene::SetHomeButtonShown(true);
    if (_startButton) {
        engine::Ref<TicTacToe_CharacterSelect> self = this;
        // The button keeps this listener, so it holds a Ref and tests it before the call in case
        // the screen is gone by then.
        _startButton->onClick().AddListener([self] {
            if (self) self->OnStartButtonPressed();
        });
    }
    // This also clears the controller's isLocked, which lets a placement unlock the heroes when it
    // finishes.
    if (_charactersController) _charactersController->SetAvailability(true);
    engine::Camera* uiCamera = TicTacToeScene::PlaceCameras(_camPos, _camRot);
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        canvas->SetWorldCamera(uiCamera);
        canvas->SetSortingLayerName("Default");
    }
}

void TicTacToe_CharacterSelect::OnStartButtonPressed() {
    // The board is placed under this object's parent, not under this object, so that it survives
    // the Destroy below.
    if (_ticTacToePrefab) engine::Instantiate(_ticTacToePrefab.get(), transform()->parent());
    // Setting isLocked here keeps a placement that is still waiting from unlocking the heroes once
    // the game has begun.
    if (_charactersController) _charactersController->SetAvailability(false);
    engine::Object::Destroy(sceneObject());
}

}  // namespace Tamblin::Activities::TicTacToe

namespace ttt = Tamblin::Activities::TicTacToe;
ENGINE_REGISTER(ttt::TicTacToe_CharacterSelect, engine::GameBehaviour,
                "Tamblin.Activities.TicTacToe.TicTacToe_CharacterSelect",
                t.Field("_charactersController",
                        &ttt::TicTacToe_CharacterSelect::_charactersController);
                t.Field("_startButton", &ttt::TicTacToe_CharacterSelect::_startButton);
                t.Field("_ticTacToePrefab", &ttt::TicTacToe_CharacterSelect::_ticTacToePrefab);
                t.Field("_camPos", &ttt::TicTacToe_CharacterSelect::_camPos);
                t.Field("_camRot", &ttt::TicTacToe_CharacterSelect::_camRot))
