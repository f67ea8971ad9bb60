/*
 * Turns a press into a move: SelectTile asks the game whose turn it is, locks the tile, records
 * its owner in `state` and shows the mark. The child's move calls the game's NextTurn directly,
 * while the robot's goes through the NextTurnAfter routine. The game's turn and changing-turn
 * flags are shared by the whole board, so their order of change matters. The pause, the red flash
 * and the shake each have their own handle and can overlap.
 */
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_tile.h"

#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_game.h"
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_win_check.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::TicTacToe {

namespace {
constexpr std::string_view kPlayerPlacement = "qxv_tictactoe_sfx_player_piece_placement";
constexpr std::string_view kOpponentPlacement = "qxv_tictactoe_sfx_opponent_piece_placement";
}  // namespace

void TicTacToe_Tile::SetParts(const Parts& p) {
    _id = p.id;
    _button = p.button;
    _gameLogic = p.game;
    mark = p.mark;
    _onPressUnlocked = p.onPressUnlocked;
    _onPressLocked = p.onPressLocked;
    _pibboX = p.pibboX;
    _zinniX = p.zinniX;
    _bunjoX = p.bunjoX;
    _playerO = p.playerO;
    _defaultColorBlock = p.defaultColors;
    _redColorBlock = p.redColors;
}

void TicTacToe_Tile::Start() {
    if (!_button) return;
    // The listener is not removed in this class, so it holds a Ref and tests it on each click
    // instead of relying on a bare `this`.
    engine::Ref<TicTacToe_Tile> self = this;
    _button->onClick().AddListener([self] {
        if (self) self->SelectTile();
    });
}

void TicTacToe_Tile::OnDisable() {
    StopAllCoroutines();
    if (shake_ && shake_->IsActive()) shake_->Complete();
    shake_.reset();
}

void TicTacToe_Tile::SelectTile() {
    TicTacToe_Game* game = _gameLogic.get();
    if (!game) return;
    // The lock is tested before the change pause, so a marked tile still flashes during the pause,
    // while a press on a free one is ignored without a sound.
    if (locked) {
        if (_onPressLocked) _onPressLocked->PlaySoundAndForget();
        ChangeColorForDuration(_defaultColorBlock, _redColorBlock, kRedFlashSeconds);
        return;
    }
    if (game->ChangingTurn()) return;
    // Locking comes before the mark and the turn change, so a further press cannot claim the tile
    // again.
    LockTile();
    if (game->IsPlayerTurn()) {
        if (_onPressUnlocked) _onPressUnlocked->PlaySoundAndForget();
        game->SetMostRecentlySelectedPlayerTile(_id);
        state = STATE::Player;
        // The owner, the turn flag and the mark are all set before NextTurn, which therefore
        // starts with the child's move complete and the turn already the robot's.
        game->SetPlayerTurn(false);
        SetMark(true);
        game->NextTurn();
        return;
    }
    state = STATE::AI;
    // The turn is the child's from here on, but the changing-turn flag set in NextTurnAfter holds
    // back presses on free tiles until the pause is over.
    game->SetPlayerTurn(true);
    SetMark(false);
    if (turnRoutine_.running()) StopCoroutine(turnRoutine_);
    turnRoutine_ = StartCoroutine(NextTurnAfter(kChangeTurnSeconds));
}

engine::Routine TicTacToe_Tile::NextTurnAfter(float seconds) {
    TicTacToe_Game* game = _gameLogic.get();
    if (!game) co_return;
    // The referee looks before the pause, so a winning cross ends the game without delay and no
    // turn is handed on.
    if (TicTacToe_WinCheck* referee = game->WinCheck()) referee->checkForWin();
    if (game->GameOver()) co_return;
    game->SetChangingTurn(true);
    co_await engine::WaitForSeconds(seconds);
    // The game may have gone during the wait, so the pointer is fetched again. The flag is cleared
    // before NextTurn so that the new turn does not start blocked.
    game = _gameLogic.get();
    if (!game) co_return;
    game->SetChangingTurn(false);
    game->NextTurn();
}

void TicTacToe_Tile::SetMark(bool playerTile) {
    engine::Image* image = mark.get();
    if (playerTile) {
        engine::AudioMiddleware::PlaySound(kPlayerPlacement);
        if (image) image->SetSprite(_playerO.get());
    } else {
        engine::AudioMiddleware::PlaySound(kOpponentPlacement);
        const std::string name = _gameLogic ? _gameLogic->GetCharacterName() : std::string();
        engine::Sprite* cross = name == "Pibbo"   ? _pibboX.get()
                                : name == "Zinni" ? _zinniX.get()
                                : name == "Bunjo" ? _bunjoX.get()
                                                  : nullptr;
        // With a name other than these three the mark keeps the sprite it has, and is still shown
        // below.
        if (image && cross) image->SetSprite(cross);
    }
    if (image) image->sceneObject()->SetActive(true);
}

void TicTacToe_Tile::ResetTile() {
    // A change pause of the last game must not hand a turn to the next one.
    if (turnRoutine_.running()) StopCoroutine(turnRoutine_);
    state = STATE::None;
    if (_button) _button->SetInteractable(true);
    // A flash begun by SelectTile may still be waiting; it ends by setting these same default
    // colours, so it need not be stopped.
    SetColor(_defaultColorBlock);
    locked = false;
    if (mark) mark->sceneObject()->SetActive(false);
}

// This is separate from `locked`: SelectTile does not look at the button's interactable state, so
// a direct call still marks a blocked tile.
void TicTacToe_Tile::BlockInteraction() {
    if (_button) _button->SetInteractable(false);
}

void TicTacToe_Tile::AllowInteraction() {
    if (_button) _button->SetInteractable(true);
}

void TicTacToe_Tile::ShakeTile() {
    // Completing the old shake first brings the tile back to its starting angle; otherwise the new
    // one would start from a tilted tile.
    if (shake_ && shake_->IsActive()) shake_->Complete();
    engine::Transform* t = transform();
    // With the default values each loop takes 0.125 * 3 = 0.375 s: one out to 8 degrees, one back,
    // 0.75 s in all. An odd loop count would leave the tile tilted.
    shake_ = engine::TweenLocalRotate(t, {0, 0, desiredAngle}, rotateTime * 3)
                 ->SetLoops(timesToShake, engine::LoopType::Yoyo);
}

void TicTacToe_Tile::SetColor(const engine::ColorBlock& colors) {
    if (_button) _button->SetColors(colors);
}

void TicTacToe_Tile::ChangeColorForDuration(const engine::ColorBlock& initial,
                                            const engine::ColorBlock& newColors, float seconds) {
    // An older flash would end the new one early: after presses at 0 s and 0.6 s the red would go
    // at 1 s instead of 1.6 s.
    if (colorRoutine_.running()) StopCoroutine(colorRoutine_);
    SetColor(newColors);
    colorRoutine_ = StartCoroutine(ColorForDuration(initial, seconds));
}

// `initial` is taken by value because the routine outlives the call that started it, and a
// reference could dangle by the time the wait ends.
engine::Routine TicTacToe_Tile::ColorForDuration(engine::ColorBlock initial, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetColor(initial);
}

}  // namespace Tamblin::Activities::TicTacToe

namespace ttt = Tamblin::Activities::TicTacToe;
// `state`, the routines and the shake are left out: they belong to a running game and start from
// their initial values.
ENGINE_REGISTER(ttt::TicTacToe_Tile, engine::GameBehaviour,
                "Tamblin.Activities.TicTacToe.TicTacToe_Tile",
                t.Field("_id", &ttt::TicTacToe_Tile::_id);
                t.Field("_button", &ttt::TicTacToe_Tile::_button);
                t.Field("_gameLogic", &ttt::TicTacToe_Tile::_gameLogic);
                t.Field("locked", &ttt::TicTacToe_Tile::locked);
                t.Field("_onPressUnlocked", &ttt::TicTacToe_Tile::_onPressUnlocked);
                t.Field("_onPressLocked", &ttt::TicTacToe_Tile::_onPressLocked);
                t.Field("_defaultColorBlock", &ttt::TicTacToe_Tile::_defaultColorBlock);
                t.Field("_redColorBlock", &ttt::TicTacToe_Tile::_redColorBlock);
                t.Field("mark", &ttt::TicTacToe_Tile::mark);
                t.Field("_pibboX", &ttt::TicTacToe_Tile::_pibboX);
                t.Field("_zinniX", &ttt::TicTacToe_Tile::_zinniX);
                t.Field("_bunjoX", &ttt::TicTacToe_Tile::_bunjoX);
                t.Field("_playerO", &ttt::TicTacToe_Tile::_playerO);
                t.Field("rotateTime", &ttt::TicTacToe_Tile::rotateTime);
                t.Field("desiredAngle", &ttt::TicTacToe_Tile::desiredAngle);
                t.Field("timesToShake", &ttt::TicTacToe_Tile::timesToShake))
