#pragma once
// One cell button of the board. The child's tap and the robot's move both come through
// SelectTile: on the child's turn the tile takes a nought and the turn passes; otherwise it takes
// the robot's cross, the referee looks, and after a 1-s change pause the child's turn begins. A
// locked tile (marked, or every tile once the game ended) only flashes red with its sound.
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::TicTacToe {

class TicTacToe_Game;

class TicTacToe_Tile : public engine::GameBehaviour {
    ENGINE_OBJECT(TicTacToe_Tile, engine::GameBehaviour)
public:
    enum class STATE : int { None = 0, Player = 1, AI = 2 };
    static constexpr float kRedFlashSeconds = 1;
    static constexpr float kChangeTurnSeconds = 1;

    void Start() override;
    // Its routines stop and a running shake is completed at once.
    void OnDisable() override;

    void SelectTile();
    void SetMark(bool playerTile);
    void ResetTile();
    void LockTile() { locked = true; }
    void BlockInteraction();
    void AllowInteraction();
    void ShakeTile();
    void SetColor(const engine::ColorBlock& colors);
    void ChangeColorForDuration(const engine::ColorBlock& initial,
                                const engine::ColorBlock& newColors, float seconds);

    int Id() const { return _id; }
    STATE State() const { return state; }
    bool IsLocked() const { return locked; }
    bool IsShaking() const { return shake_ && shake_->IsActive(); }
    engine::Button* Button() const { return _button.get(); }
    engine::Image* Mark() const { return mark.get(); }

    // For boards built in code.
    struct Parts {
        int id = 0;
        engine::Button* button = nullptr;
        TicTacToe_Game* game = nullptr;
        engine::Image* mark = nullptr;
        Audio::SoundConfig* onPressUnlocked = nullptr;
        Audio::SoundConfig* onPressLocked = nullptr;
        engine::Sprite* pibboX = nullptr;
        engine::Sprite* zinniX = nullptr;
        engine::Sprite* bunjoX = nullptr;
        engine::Sprite* playerO = nullptr;
        engine::ColorBlock defaultColors;
        engine::ColorBlock redColors;
    };
    void SetParts(const Parts& parts);

private:
    engine::Routine NextTurnAfter(float seconds);
    engine::Routine ColorForDuration(engine::ColorBlock initial, float seconds);

    int _id = 0;
    engine::Ref<engine::Button> _button;
    engine::Ref<TicTacToe_Game> _gameLogic;
    bool locked = false;
    engine::Ref<Audio::SoundConfig> _onPressUnlocked;
    engine::Ref<Audio::SoundConfig> _onPressLocked;
    STATE state = STATE::None;
    engine::ColorBlock _defaultColorBlock;
    engine::ColorBlock _redColorBlock;
    engine::Ref<engine::Image> mark;
    engine::Ref<engine::Sprite> _pibboX;
    engine::Ref<engine::Sprite> _zinniX;
    engine::Ref<engine::Sprite> _bunjoX;
    engine::Ref<engine::Sprite> _playerO;
    float rotateTime = 0.125f;
    float desiredAngle = 8;
    int timesToShake = 2;

    engine::Coroutine turnRoutine_;
    engine::Coroutine colorRoutine_;
    engine::TweenPtr shake_;
};

}  // namespace Tamblin::Activities::TicTacToe
