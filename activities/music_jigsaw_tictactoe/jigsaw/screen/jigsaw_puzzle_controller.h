#pragma once
// The jigsaw game screen: each time it is switched on it lays out one board for the chosen
// picture (the cutter builds it on the board controller), runs the eye, heap and next buttons,
// and celebrates the finished picture with confetti and sounds. A picture still on its way is
// waited for, so no board is cut from an earlier one; one that failed leaves the screen as it is.
#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_part_manager.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_puzzle_setting.h"
#include "engine/events/subscription.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Tamblin::Activities::Jigsaw {

class JigsawPuzzleController : public engine::GameBehaviour {
    ENGINE_OBJECT(JigsawPuzzleController, engine::GameBehaviour)
public:
    static constexpr float kNextPuzzleDelay = 0.5f;

    // Lays out a new board.
    void LoadPlayArea();
    // Fills puzzleSetting and ImageThumbnail from the menu's choice.
    void HandlePassedSettings();
    void OnEyeButtonClicked();
    void StackPuzzleClicked();
    void NextPuzzleClicked();
    void OnPuzzleComplete();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::SceneObject> PiecePrefab;
    engine::Ref<Jigsaw::JigsawPieceManager> JigsawPieceManager;
    engine::Ref<engine::SceneObject> PuzzlePanel;
    engine::Ref<engine::Image> PuzzleImage;
    engine::Ref<engine::Button> StackPuzzleButton;
    engine::Ref<engine::Button> EyeButton;
    engine::Ref<engine::Button> NextPuzzleButton;
    engine::Ref<engine::SceneObject> BackToJigsawButton;
    engine::Ref<engine::Sprite> ThumbnailInEditor;
    engine::Ref<engine::Sprite> EyeButtonReveal;
    engine::Ref<engine::Sprite> EyeButtonClose;
    engine::Ref<engine::ParticleSystem> LeftConfetti;
    engine::Ref<engine::ParticleSystem> RightConfetti;
    int rows = 4;
    int cols = 3;
    engine::Ref<engine::Sprite> ImageThumbnail;
    JigsawPuzzleSetting puzzleSetting;
    bool firstTime = true;
    bool nextClicked = false;

private:
    engine::Routine WaitForPicture();
    void SetEyeLook(engine::Sprite* look);

    engine::Subscription completed_;
    engine::RoutineId waiting_;
};

}  // namespace Tamblin::Activities::Jigsaw
