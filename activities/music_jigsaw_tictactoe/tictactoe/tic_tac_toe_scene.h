#pragma once
// What the board and the selection screen find in the park scene: the heroes' object with its
// characters and props controllers, the level's home button and the scenery hidden during a
// game (by tag), and the cameras they place.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
}

namespace Tamblin::Activities::TicTacToe {

class TicTacToe_CharactersController;
class TicTacToe_PropsController;

struct TicTacToeScene {
    static constexpr const char* kHomeButtonTag = "HomeButton";
    static constexpr const char* kHideOnGameStartTag = "HideOnGameStart";
    static constexpr const char* kCameraDollyTag = "CameraDolly";
    static constexpr const char* kUICameraTag = "UICamera";
    static constexpr const char* kActivityCamera = "activityCamera";

    // For the length of a call; null parts when the scene lacks them.
    TicTacToe_CharactersController* characters = nullptr;
    TicTacToe_PropsController* props = nullptr;

    static TicTacToeScene Find();
    // Every image under the objects tagged "HomeButton" and the mesh renderer of every object
    // tagged "HideOnGameStart", enabled or disabled.
    static void SetHomeButtonShown(bool shown);
    // The dolly to its local position and the activity camera to its rotation; the UI camera,
    // or null.
    static engine::Camera* PlaceCameras(const engine::Vector3& dollyPosition,
                                        const engine::Quaternion& activityRotation);
};

}  // namespace Tamblin::Activities::TicTacToe
