/*
 * Runs the board from the opening spin to the prompts after the end. The spinner's result comes in
 * through OnSpinnerSelectedCharacter, which gives the first move to the AI or leaves it to the
 * child. After a move NextTurn has the win check run, stops if gameOver is set, and otherwise
 * calls the AI or opens the tiles. It only reads _isPlayerTurn, so the turn has to be switched
 * before it is called. GameEnd sets gameOver, which the invite timer and the prompt loop both
 * watch, and ResetTiles clears it and spins again.
 */
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_game.h"

#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_ai.h"
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_board_parts.h"
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_heroes.h"
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_music.h"
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_scene.h"
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_win_check.h"
#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "interaction/actors/actor.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::TicTacToe {

namespace {
using Audio::SoundConfig;
using ::Core::Util::GDebug::GDebug;

constexpr std::string_view kEnterSound = "qxv_tictactoe_sfx_enter_game";
constexpr std::string_view kBoardOpenSound = "qxv_tictactoe_sfx_game_board_open";
constexpr std::string_view kCallToActionSound = "qxv_tictactoe_sfx_idle_board_call_to_action";

// Tests both pointers here so that callers can pass a voice line or a hero straight from a lookup
// that may come back empty.
void Speak(SoundConfig* line, TicTacToe_Game::CharacterComponent* hero) {
    if (line && hero) line->PlayVorboVO(hero);
}

// Looked up on each call and not cached; the result is null when there is no main camera.
engine::Transform* MainCameraTransform() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform() : nullptr;
}
}  // namespace

// Replaces every part, so a member left at its default in Parts clears the matching reference.
// Start already uses the spinner, board and particles, so a later call misses that setup.
void TicTacToe_Game::SetParts(const Parts& p) {
    tiles.assign(p.tiles.begin(), p.tiles.end());
    _aiModule = p.ai;
    _winCheck = p.winCheck;
    _ticTacToeBoard = p.board;
    _ticTacToeTable = p.table;
    _spinner = p.spinner;
    _winParticles = p.winParticles;
    _playerWinSound = p.playerWinSound;
    BunjoSpringJump = p.bunjoSpringJump;
}

void TicTacToe_Game::Start() {
    FadeToGameMusic(true);
    engine::AudioMiddleware::PlaySound(kEnterSound);

    // The lookup has to come before the locking and the leader query below, because both go
    // through the controller found here.
    const TicTacToeScene scene = TicTacToeScene::Find();
    _charactersController = scene.characters;
    _propsController = scene.props;
    _partySystem = scene.characters ? scene.characters->PartySystem() : nullptr;
    TicTacToeScene::SetHomeButtonShown(false);

    // Cached once for this board: GameEnd, the prompts and GetAIColor all read this copy and do
    // not ask the party system again.
    _partyLeader = _partySystem ? _partySystem->GetPartyLeaderCharacter() : nullptr;
    SetHeroesLocked(true);

    engine::Camera* uiCamera = TicTacToeScene::PlaceCameras(_camPos, _camRot);
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        canvas->SetWorldCamera(uiCamera);
        canvas->SetSortingLayerName("Default");
    }

    StartSpinner();
    // The offset is added along world axes; the camera's rotation does not turn it.
    if (_winParticles && uiCamera)
        _winParticles->transform()->SetPosition(uiCamera->transform()->position() +
                                                _particleOffset);
    if (_propsController) _propsController->OnGameStart();
}

// Gives back what Start changed outside the board. The home button is not among it: the selection
// screen turns that on in its own Start.
void TicTacToe_Game::OnDestroy() {
    SetHeroesLocked(false);
    if (_propsController) _propsController->OnGameExit();
    FadeToGameMusic(false, true);
}

void TicTacToe_Game::SetHeroesLocked(bool locked) const {
    if (_charactersController) _charactersController->SetHeroesLocked(locked);
}

// Returns null for an id outside the list and for an empty slot. With nine tiles 0 to 8 are in
// range, while 9 and the "no tile yet" value -1 both give null.
TicTacToe_Tile* TicTacToe_Game::TileAt(int id) const {
    if (id < 0 || id >= static_cast<int>(tiles.size())) return nullptr;
    return tiles[id].get();
}

void TicTacToe_Game::BlockAllTiles() {
    for (const auto& tile : tiles)
        if (tile) tile->BlockInteraction();
}

void TicTacToe_Game::AllowAllTiles() {
    for (const auto& tile : tiles)
        if (tile) tile->AllowInteraction();
}

// The board stays hidden while the spinner runs; OnSpinnerSelectedCharacter shows it again.
void TicTacToe_Game::StartSpinner() {
    if (_ticTacToeBoard) _ticTacToeBoard->SetActive(false);
    if (_spinner) _spinner->Spin();
}

// When the leader opens there is no child's move to answer, so the AI picks a random tile here
// instead of going through AITurn. When the child opens, _isPlayerTurn is left alone, as its
// initial value and ResetTiles both make it true.
void TicTacToe_Game::OnSpinnerSelectedCharacter(bool vorboStart) {
    if (_ticTacToeBoard) _ticTacToeBoard->SetActive(true);
    engine::AudioMiddleware::PlaySound(kBoardOpenSound);
    if (vorboStart) {
        _isPlayerTurn = false;
        BlockAllTiles();
        if (_aiModule) _aiModule->SelectRandomTile();
        return;
    }
    StartInviteTimer();
}

void TicTacToe_Game::NextTurn() {
    if (_winCheck) {
        // The line check goes first and the full-board check is skipped once gameOver is set, so a
        // last mark that both fills the board and completes a line is not also handled as a full
        // board.
        _winCheck->checkForWin();
        if (!gameOver) _winCheck->CheckForFilledBoard();
    }
    if (gameOver) {
        StopInviteTimer();
        return;
    }
    if (!_isPlayerTurn) {
        if (_partyLeader && _partyLeader->Animation())
            _partyLeader->Animation()->LookAtTarget(_ticTacToeTable.get());
        // The tiles are blocked before the AI is called, so the child can't mark one during its
        // move. AllowAllTiles below opens them again when a later call finds it is the child's
        // turn.
        BlockAllTiles();
        if (_aiModule) _aiModule->AITurn(_mostRecentlySelectedPlayerTile, false);
        PlayVorboAnimationRandomized();
        return;
    }
    AllowAllTiles();
    StartInviteTimer();
}

// Plays one of three gestures by chance. Rolls 0 and 1 have their own cases and default takes the
// rest, so each roll gives a gesture. The small cheer has no voice line, and a leader without a
// voice still makes the gesture.
void TicTacToe_Game::PlayVorboAnimationRandomized() {
    const int r = engine::Random::Range(0, 3);
    CharacterComponent* leader = _partySystem ? _partySystem->GetPartyLeaderCharacter() : nullptr;
    if (!leader || !leader->Animation()) return;
    const std::string& name = leader->Name();
    Tamblin::Audio::CharacterAudio* voice = leader->Audio();
    switch (r) {
        case 0:
            leader->Animation()->DoShowObject();
            if (voice)
                Speak(name == "actor_character_zinni" ? voice->Weeee() : voice->CelebrateBig(),
                      _partyLeader.get());
            break;
        case 1:
            leader->Animation()->SmallCheer();
            break;
        default:
            leader->Animation()->DoHeroPose();
            if (voice)
                Speak(name == "actor_character_pibbo" ? voice->SurpriseAmazed()
                                                      : voice->CelebrateBig(),
                      _partyLeader.get());
            break;
    }
}

void TicTacToe_Game::Update() {
    if (!inviteTimerRunning) return;
    inviteTimeRemaining -= engine::Time::deltaTime();
    // The countdown restarts from the full interval and drops any overrun: with an interval of 8,
    // a frame that ends at -0.02 still sets it back to 8.
    if (inviteTimeRemaining > 0) return;
    // GameEnd does not stop the timer itself, so a game that ended during the countdown is caught
    // here before the leader waves.
    if (gameOver) {
        StopInviteTimer();
        return;
    }
    Invite();
    inviteTimeRemaining = inviteTimeInterval;
}

void TicTacToe_Game::Invite() {
    CharacterComponent* leader = _partySystem ? _partySystem->GetPartyLeaderCharacter() : nullptr;
    if (leader && leader->Animation()) leader->Animation()->WaveAt(MainCameraTransform());
    engine::AudioMiddleware::PlaySound(kCallToActionSound);
    for (const auto& tile : tiles)
        if (tile && tile->State() == STATE::None) tile->ShakeTile();
}

// Calling this while the timer runs starts the wait over from the full interval. After the end of
// the game it stops the timer instead, so a late call can't bring the invitations back.
void TicTacToe_Game::StartInviteTimer() {
    if (gameOver) {
        StopInviteTimer();
        return;
    }
    inviteTimeRemaining = inviteTimeInterval;
    inviteTimerRunning = true;
}

// The remaining time is left as it is, since StartInviteTimer refills it before the next run.
void TicTacToe_Game::StopInviteTimer() {
    inviteTimerRunning = false;
}

// Any result other than an AI win takes the second branch, so on a draw the leader gives the same
// "Negative" reaction as when the child wins, but without the win sound and particles.
void TicTacToe_Game::GameEnd(STATE winner) {
    CharacterComponent* leader = _partyLeader.get();
    if (winner == STATE::Player) {
        if (_playerWinSound) _playerWinSound->PlaySoundAndForget();
        if (_winParticles) _winParticles->Play();
    }
    if (winner == STATE::AI) {
        if (leader && leader->Animation()) leader->Animation()->Laugh(nullptr);
    } else if (leader) {
        const std::string& name = leader->Name();
        if (Tamblin::Audio::CharacterAudio* voice = leader->Audio())
            Speak(name == "actor_character_pibbo"   ? voice->ReliefAhh()
                  : name == "actor_character_bunjo" ? voice->DisappointedAw()
                                                    : voice->Ahem(),
                  leader);
        if (engine::Animator* animator = leader->Animator()) animator->SetTrigger("Negative");
    }
    // The flag must be set before the routine starts, because GameEndPrompts loops only while
    // gameOver is true.
    gameOver = true;
    gameStarted = false;
    // A loop left from an earlier call is stopped first; otherwise two would run and the prompts
    // would double.
    if (gameEndVorboPrompt.running()) StopCoroutine(gameEndVorboPrompt);
    gameEndVorboPrompt = StartCoroutine(GameEndPrompts());
}

engine::Routine TicTacToe_Game::GameEndPrompts() {
    while (gameOver) {
        // Waiting comes first, so the prompts fall about 8, 16 and 24 seconds after the end. Each
        // continue below returns to this wait, so a missing leader or voice never makes the loop
        // spin without a pause.
        co_await engine::WaitForSeconds(kPromptSeconds);
        // ResetTiles may have cleared the flag during the wait.
        if (!gameOver) co_return;
        CharacterComponent* leader = _partyLeader.get();
        if (!leader) continue;
        if (leader->Animation()) leader->Animation()->PerformSpecialTap();
        Tamblin::Audio::CharacterAudio* voice = leader->Audio();
        if (!voice) continue;
        const std::string& name = leader->Name();
        // A leader with any other name does the special tap but says nothing.
        if (name == "actor_character_zinni") {
            Speak(voice->Weeee(), leader);
        } else if (name == "actor_character_pibbo") {
            Speak(voice->Greeting(), leader);
        } else if (name == "actor_character_bunjo") {
            Speak(voice->Ugh(), leader);
            if (BunjoSpringJump)
                BunjoSpringJump->PlaySoundAtTransformAndForget(leader->transform());
        }
    }
}

void TicTacToe_Game::ResetTiles() {
    for (const auto& tile : tiles)
        if (tile) tile->ResetTile();
    // The turn goes back to the child before the spinner starts, because the spinner's result
    // changes it only when the leader opens.
    _isPlayerTurn = true;
    gameOver = false;
    if (_winCheck) _winCheck->HideWinStrikethrough();
    _changingTurn = false;
    // -1 matches no tile, so the AI can't be handed a move from the previous game.
    _mostRecentlySelectedPlayerTile = -1;
    if (_aiModule) _aiModule->OnGameReset();
    StartSpinner();
    StopInviteTimer();
    // Clearing gameOver would end the loop only after its current wait. Stopping it now keeps an
    // old loop from living on into a quick next game.
    if (gameEndVorboPrompt.running()) StopCoroutine(gameEndVorboPrompt);
    gameStarted = true;
}

TicTacToe_Game::CharacterComponent* TicTacToe_Game::GetCharacter() const {
    return _partyLeader.get();
}

// Asks the characters controller, not the cached leader, and looks the controller up in the scene
// when Start has not stored it yet. With no hero or an unknown name the caller gets the error text
// as the name, not an empty string.
std::string TicTacToe_Game::GetCharacterName() const {
    TicTacToe_CharactersController* controller = _charactersController.get();
    if (!controller) controller = TicTacToeScene::Find().characters;
    CharacterComponent* hero = controller ? controller->SelectedCharacter() : nullptr;
    const std::string name = hero ? hero->Name() : std::string();
    if (name == "actor_character_zinni") return "Zinni";
    if (name == "actor_character_bunjo") return "Bunjo";
    if (name == "actor_character_pibbo") return "Pibbo";
    return "Error in getting character name";
}

// Picks the colour by the cached leader, so before Start has run, or with an unknown name, it logs
// the error and returns the fallback colour.
engine::Color TicTacToe_Game::GetAIColor() const {
    const std::string name = _partyLeader ? _partyLeader->Name() : std::string();
    if (name == "actor_character_zinni") return _zinniColor;
    if (name == "actor_character_bunjo") return _bunjoColor;
    if (name == "actor_character_pibbo") return _pibboColor;
    GDebug::LogError(kFallbackColorLog, this);
    return _fallbackColor;
}

}  // namespace Tamblin::Activities::TicTacToe

namespace ttt = Tamblin::Activities::TicTacToe;
// Only the parts, camera placement, particle offset, colours and invite interval are registered.
// Turn and timer state and the references found in Start are not, so they begin from the header's
// initial values.
ENGINE_REGISTER(ttt::TicTacToe_Game, engine::GameBehaviour,
                "Tamblin.Activities.TicTacToe.TicTacToe_Game",
                t.Field("tiles", &ttt::TicTacToe_Game::tiles);
                t.Field("_aiModule", &ttt::TicTacToe_Game::_aiModule);
                t.Field("_winCheck", &ttt::TicTacToe_Game::_winCheck);
                t.Field("_ticTacToeBoard", &ttt::TicTacToe_Game::_ticTacToeBoard);
                t.Field("_ticTacToeTable", &ttt::TicTacToe_Game::_ticTacToeTable);
                t.Field("_spinner", &ttt::TicTacToe_Game::_spinner);
                t.Field("_winParticles", &ttt::TicTacToe_Game::_winParticles);
                t.Field("_playerWinSound", &ttt::TicTacToe_Game::_playerWinSound);
                t.Field("BunjoSpringJump", &ttt::TicTacToe_Game::BunjoSpringJump);
                t.Field("_camPos", &ttt::TicTacToe_Game::_camPos);
                t.Field("_camRot", &ttt::TicTacToe_Game::_camRot);
                t.Field("_particleOffset", &ttt::TicTacToe_Game::_particleOffset);
                t.Field("_pibboColor", &ttt::TicTacToe_Game::_pibboColor);
                t.Field("_bunjoColor", &ttt::TicTacToe_Game::_bunjoColor);
                t.Field("_zinniColor", &ttt::TicTacToe_Game::_zinniColor);
                t.Field("_fallbackColor", &ttt::TicTacToe_Game::_fallbackColor);
                t.Field("inviteTimeInterval", &ttt::TicTacToe_Game::inviteTimeInterval))
