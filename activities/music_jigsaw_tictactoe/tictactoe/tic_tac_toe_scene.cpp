/*
 * Looks up park objects by name or tag on each call and keeps nothing between calls, so a caller
 * gets what the scene holds at that moment. Each lookup copes with a missing object by itself: the
 * others still take effect, and a null result is left to the caller to test.
 */
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_scene.h"

#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_game.h"
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_heroes.h"
#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"

namespace Tamblin::Activities::TicTacToe {

TicTacToeScene TicTacToeScene::Find() {
    TicTacToeScene scene;
    engine::SceneObject* level = engine::SceneObject::Find(TicTacToe_Game::kLevelObject);
    // Without the level object both pointers stay null; with it, either one can still be null.
    if (!level) return scene;
    scene.characters = level->GetComponentInChildren<TicTacToe_CharactersController>(true);
    scene.props = level->GetComponentInChildren<TicTacToe_PropsController>(true);
    return scene;
}

void TicTacToeScene::SetHomeButtonShown(bool shown) {
    for (engine::SceneObject* home : engine::SceneObject::FindSceneObjectsWithTag(kHomeButtonTag))
        for (engine::Image* image : home->GetComponentsInChildren<engine::Image>(true))
            image->SetEnabled(shown);
    // Only a renderer on the tagged object itself is switched, not those of its children, whereas
    // the home button's images are searched for below it.
    for (engine::SceneObject* hidden :
         engine::SceneObject::FindSceneObjectsWithTag(kHideOnGameStartTag))
        if (auto* renderer = hidden->GetComponent<engine::MeshRenderer>())
            renderer->SetEnabled(shown);
}

engine::Camera* TicTacToeScene::PlaceCameras(const engine::Vector3& dollyPosition,
                                             const engine::Quaternion& activityRotation) {
    if (engine::SceneObject* dolly = engine::SceneObject::FindWithTag(kCameraDollyTag))
        dolly->transform()->SetLocalPosition(dollyPosition);
    if (engine::SceneObject* activity = engine::SceneObject::Find(kActivityCamera))
        activity->transform()->SetRotation(activityRotation);
    // Null means either that no object has the tag or that the tagged one has no Camera; the dolly
    // and activity camera have been placed by then.
    engine::SceneObject* ui = engine::SceneObject::FindWithTag(kUICameraTag);
    return ui ? ui->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace Tamblin::Activities::TicTacToe
