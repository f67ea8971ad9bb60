#pragma once
// The selection screen before each game: the level's home button and hidden scenery come back,
// the heroes answer taps again so the child can pick another leader, and start makes the board.
#include <memory>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Tamblin::Activities::TicTacToe {

class TicTacToe_CharactersController;

class TicTacToe_CharacterSelect : public engine::GameBehaviour {
    ENGINE_OBJECT(TicTacToe_CharacterSelect, engine::GameBehaviour)
public:
    void Start() override;
    void OnStartButtonPressed();

    void SetParts(engine::Button* startButton, engine::SceneObject* boardTemplate);

private:
    engine::Ref<TicTacToe_CharactersController> _charactersController;
    engine::Ref<engine::Button> _startButton;
    engine::Ref<engine::SceneObject> _ticTacToePrefab;
    engine::Vector3 _camPos{0, -4, 13.31f};
    engine::Quaternion _camRot = engine::Quaternion::identity();
};

}  // namespace Tamblin::Activities::TicTacToe
