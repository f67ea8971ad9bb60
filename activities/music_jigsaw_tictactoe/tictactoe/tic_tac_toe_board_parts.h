#pragma once
// The board's smaller parts: the start spinner that decides who opens, the reset button with its
// late highlight after a game, the hero's wave button and the back button to the selection
// screen.
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

namespace Tamblin::Activities::TicTacToe {

class TicTacToe_Game;

// The hand turns past the robot's quadrants (1 and 3 show its cross) and the child's (0 and 2);
// where it stops decides who opens, `openBoardDelay` seconds later.
class TicTacToe_SpinnerSelectCharacter : public engine::GameBehaviour {
    ENGINE_OBJECT(TicTacToe_SpinnerSelectCharacter, engine::GameBehaviour)
public:
    static constexpr std::string_view kOpenSound = "qxv_tictactoe_sfx_spinner_open";
    static constexpr std::string_view kSpinSound = "qxv_tictactoe_sfx_spinning_wheel";

    void Start() override;
    void OnEnable() override;
    // A running turn completes at once and the pending opening is dropped.
    void OnDisable() override;

    void Spin();
    void SelectCharacter(int selection);
    void SetMarks();

    // The quadrant of the last spin (-1 before any), and the hand's full turns in quarters.
    int LastSelection() const { return lastSelection_; }
    int MinQuarterTurns() const { return minSpinnerHandRotations; }
    engine::Transform* Hand() const;

    struct Parts {
        TicTacToe_Game* game = nullptr;
        engine::Transform* hand = nullptr;
        engine::Image* quadrant2 = nullptr;
        engine::Image* quadrant4 = nullptr;
        engine::Sprite* pibboX = nullptr;
        engine::Sprite* zinniX = nullptr;
        engine::Sprite* bunjoX = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    engine::Routine OpenBoardAfter(float seconds, bool vorboStart);

    float spinTime = 2.5f;
    engine::Ref<engine::Transform> spinnerHand;
    int minSpinnerHandRotations = 1;
    engine::Ref<TicTacToe_Game> _gameLogic;
    float openBoardDelay = 2;
    engine::Ref<engine::Image> quadrant2;
    engine::Ref<engine::Image> quadrant4;
    engine::Ref<engine::Sprite> _pibboX;
    engine::Ref<engine::Sprite> _zinniX;
    engine::Ref<engine::Sprite> _bunjoX;
    engine::TweenPtr rotation_;
    engine::Coroutine openRoutine_;
    int lastSelection_ = -1;
};

class TicTacToe_ResetButton : public engine::GameBehaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
    ENGINE_OBJECT(TicTacToe_ResetButton, engine::GameBehaviour)
public:
    static constexpr std::string_view kPressSound = "qxv_tictactoe_sfx_play_again_button_press";
    static constexpr std::string_view kReleaseSound = "qxv_tictactoe_sfx_play_again_button_release";
    static constexpr float kHighlightDelay = 4;
    static constexpr float kWiggleAngle = 20;
    static constexpr float kWiggleSeconds = 0.24f;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    bool HasGameEnded() const { return hasGameEnded; }
    bool Wiggling() const { return wiggle_ && wiggle_->IsActive(); }
    void SetParts(engine::Button* button, TicTacToe_Game* game, engine::Sprite* original,
                  engine::Sprite* blue);

private:
    void Wiggle();
    void StopHighlight();
    engine::Routine SwapSpriteAfter(float seconds);

    engine::Ref<engine::Button> _button;
    engine::Ref<TicTacToe_Game> _gameLogic;
    engine::Ref<engine::Sprite> _originalSprite;
    engine::Ref<engine::Sprite> _blueVariant;
    bool hasGameEnded = false;
    engine::TweenPtr wiggle_;
    engine::Coroutine highlight_;
};

// A coin flip: the leader laughs or waves at the main camera; then the button rests.
class TicTacToe_VorboWaveButton : public engine::GameBehaviour {
    ENGINE_OBJECT(TicTacToe_VorboWaveButton, engine::GameBehaviour)
public:
    void Start() override;
    void OnWave();
    bool IsLocked() const { return locked; }
    void SetParts(engine::Button* button, TicTacToe_Game* game, float lockSeconds);

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<TicTacToe_Game> _gameLogic;
    bool locked = false;
    float lockDuration = 1;
};

// Leaves the board: the selection screen comes back from its template and the board goes.
class TicTacToe_BackButton : public engine::GameBehaviour {
    ENGINE_OBJECT(TicTacToe_BackButton, engine::GameBehaviour)
public:
    static constexpr std::string_view kExitSound = "qxv_tictactoe_sfx_exit_game";
    static constexpr std::string_view kCloseSound = "qxv_tictactoe_sfx_game_board_close";

    void Start() override;
    void OnBack();
    void SetParts(engine::Button* button, engine::SceneObject* charSelectTemplate);

private:
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::SceneObject> _charSelectPrefab;
};

}  // namespace Tamblin::Activities::TicTacToe
