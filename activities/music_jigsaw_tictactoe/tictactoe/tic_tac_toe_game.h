#pragma once
// The board: a world-space canvas made from a template when the child presses start. Its first
// frame brings the game music in, hides the level's home button and the table props, locks the
// heroes and spins for who opens; then the child's noughts and the party leader's crosses
// alternate until a line or a full board, with the hero's reactions, and prompts every 8 s after
// the end. While the child hesitates the leader waves and the empty tiles shake every 8 s. When
// the board goes the heroes are unlocked, the props shown and the park music comes back.
#include <memory>
#include <string>
#include <vector>

#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_tile.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine
namespace Tamblin::Audio {
class SoundConfig;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}

namespace Tamblin::Activities::TicTacToe {

class TicTacToe_AI;
class TicTacToe_WinCheck;
class TicTacToe_SpinnerSelectCharacter;
class TicTacToe_CharactersController;
class TicTacToe_PropsController;

class TicTacToe_Game : public engine::GameBehaviour {
    ENGINE_OBJECT(TicTacToe_Game, engine::GameBehaviour)
public:
    using STATE = TicTacToe_Tile::STATE;
    using CharacterComponent = Levels::Characters::CharacterComponent;
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;

    // The object that holds the tic-tac-toe heroes (characters and props controllers).
    static constexpr std::string_view kLevelObject = "pfb_ttt_level_tictactoe";
    static constexpr std::string_view kFallbackColorLog = "Failed to set strikethrough color.";
    static constexpr float kPromptSeconds = 8;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartSpinner();
    void OnSpinnerSelectedCharacter(bool vorboStart);
    void NextTurn();
    void GameEnd(STATE winner);
    void ResetTiles();
    void StartInviteTimer();
    void StopInviteTimer();
    // The party leader cached on the first frame.
    CharacterComponent* GetCharacter() const;
    // "Pibbo", "Zinni" or "Bunjo" for the characters controller's chosen hero.
    std::string GetCharacterName() const;
    engine::Color GetAIColor() const;

    void BlockAllTiles();
    void AllowAllTiles();

    const std::vector<engine::Ref<TicTacToe_Tile>>& Tiles() const { return tiles; }
    TicTacToe_Tile* TileAt(int id) const;
    TicTacToe_AI* AIModule() const { return _aiModule.get(); }
    TicTacToe_WinCheck* WinCheck() const { return _winCheck.get(); }
    TicTacToe_SpinnerSelectCharacter* Spinner() const { return _spinner.get(); }
    ICharacterPartySystem* PartySystem() const { return _partySystem.get(); }

    bool IsPlayerTurn() const { return _isPlayerTurn; }
    void SetPlayerTurn(bool value) { _isPlayerTurn = value; }
    bool GameOver() const { return gameOver; }
    bool GameStarted() const { return gameStarted; }
    bool ChangingTurn() const { return _changingTurn; }
    void SetChangingTurn(bool value) { _changingTurn = value; }
    int MostRecentlySelectedPlayerTile() const { return _mostRecentlySelectedPlayerTile; }
    void SetMostRecentlySelectedPlayerTile(int id) { _mostRecentlySelectedPlayerTile = id; }
    bool InviteTimerRunning() const { return inviteTimerRunning; }
    float InviteTimeRemaining() const { return inviteTimeRemaining; }
    bool PromptsRunning() const { return gameEndVorboPrompt.running(); }

    // For boards built in code (before the first frame).
    struct Parts {
        std::vector<TicTacToe_Tile*> tiles;
        TicTacToe_AI* ai = nullptr;
        TicTacToe_WinCheck* winCheck = nullptr;
        engine::SceneObject* board = nullptr;
        engine::Transform* table = nullptr;
        TicTacToe_SpinnerSelectCharacter* spinner = nullptr;
        engine::ParticleSystem* winParticles = nullptr;
        Audio::SoundConfig* playerWinSound = nullptr;
        Audio::SoundConfig* bunjoSpringJump = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    void PlayVorboAnimationRandomized();
    void Invite();
    engine::Routine GameEndPrompts();
    void SetHeroesLocked(bool locked) const;

    // Found on the first frame.
    engine::Ref<TicTacToe_CharactersController> _charactersController;
    std::shared_ptr<ICharacterPartySystem> _partySystem;
    engine::Ref<TicTacToe_PropsController> _propsController;
    engine::Ref<CharacterComponent> _partyLeader;

    std::vector<engine::Ref<TicTacToe_Tile>> tiles;
    engine::Ref<TicTacToe_AI> _aiModule;
    engine::Ref<TicTacToe_WinCheck> _winCheck;
    engine::Ref<engine::SceneObject> _ticTacToeBoard;
    engine::Ref<engine::Transform> _ticTacToeTable;
    engine::Ref<TicTacToe_SpinnerSelectCharacter> _spinner;
    engine::Ref<engine::ParticleSystem> _winParticles;
    engine::Ref<Audio::SoundConfig> _playerWinSound;
    engine::Ref<Audio::SoundConfig> BunjoSpringJump;
    engine::Vector3 _camPos;
    engine::Quaternion _camRot = engine::Quaternion::identity();
    engine::Vector3 _particleOffset;

    engine::Color _pibboColor{225 / 255.0f, 0, 0, 0.86f};
    engine::Color _bunjoColor{0, 0, 225 / 255.0f, 0.86f};
    engine::Color _zinniColor{1, 37 / 255.0f, 227 / 255.0f, 0.86f};
    engine::Color _fallbackColor{0, 0, 0, 0.86f};

    bool _isPlayerTurn = true;
    bool gameOver = false;
    bool gameStarted = false;
    bool _changingTurn = false;
    int _mostRecentlySelectedPlayerTile = -1;

    float inviteTimeInterval = 8;
    float inviteTimeRemaining = 0;
    bool inviteTimerRunning = false;
    engine::Coroutine gameEndVorboPrompt;
};

}  // namespace Tamblin::Activities::TicTacToe
