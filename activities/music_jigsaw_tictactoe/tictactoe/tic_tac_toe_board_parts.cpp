/*
 * Implements four components that reach the game through a handle and act on it or on the scene.
 * The spinner draws the result first, turns the hand to match and, after a delay, tells the game
 * who opens before hiding itself. The reset button polls the game each frame and runs its
 * highlight from the moment a game ends until the next one starts. The button components connect
 * their clicks in Start, so their parts must be set by then, and their listeners hold checked
 * handles because a click may come after the component is gone.
 */
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_board_parts.h"

#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_game.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/random/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"

namespace Tamblin::Activities::TicTacToe {

namespace {
// The party's leader now, through the board.
Levels::Characters::CharacterComponent* LeaderOf(const TicTacToe_Game* game) {
    auto* party = game ? game->PartySystem() : nullptr;
    return party ? party->GetPartyLeaderCharacter() : nullptr;
}
}  // namespace

// --- spinner ---

void TicTacToe_SpinnerSelectCharacter::SetParts(const Parts& p) {
    _gameLogic = p.game;
    spinnerHand = p.hand;
    quadrant2 = p.quadrant2;
    quadrant4 = p.quadrant4;
    _pibboX = p.pibboX;
    _zinniX = p.zinniX;
    _bunjoX = p.bunjoX;
}

engine::Transform* TicTacToe_SpinnerSelectCharacter::Hand() const {
    return spinnerHand.get();
}

void TicTacToe_SpinnerSelectCharacter::Start() {
    // Changes the field's unit in place, so from here on it counts quarter turns: the default 1
    // becomes 4. Spin relies on this having happened exactly once.
    minSpinnerHandRotations *= 4;  // full turns to quarter turns
    SetMarks();
}

void TicTacToe_SpinnerSelectCharacter::OnEnable() {
    engine::AudioMiddleware::PlaySound(kOpenSound);
}

void TicTacToe_SpinnerSelectCharacter::OnDisable() {
    // Completing comes before the routine is stopped, because the completion callback can lead to
    // SelectCharacter, which starts that routine; in the other order an opening could be left
    // pending.
    if (rotation_ && rotation_->IsActive()) rotation_->Complete();
    rotation_.reset();
    if (openRoutine_.running()) StopCoroutine(openRoutine_);
}

// Picks the cross by the character's exact name. Any other name, or a missing game, leaves the
// images as they are.
void TicTacToe_SpinnerSelectCharacter::SetMarks() {
    const std::string name = _gameLogic ? _gameLogic->GetCharacterName() : std::string();
    engine::Sprite* cross = name == "Pibbo"   ? _pibboX.get()
                            : name == "Zinni" ? _zinniX.get()
                            : name == "Bunjo" ? _bunjoX.get()
                                              : nullptr;
    if (!cross) return;
    if (quadrant2) quadrant2->SetSprite(cross);
    if (quadrant4) quadrant4->SetSprite(cross);
}

void TicTacToe_SpinnerSelectCharacter::Spin() {
    engine::AudioMiddleware::PlaySound(kSpinSound);
    // Activated before anything else is set up, since the completion callback ignores the result
    // on an inactive spinner and the opening delay runs as a coroutine on this object.
    sceneObject()->SetActive(true);
    // The upper bound is exclusive, giving quadrants 0 to 3. The outcome is settled here; the
    // hand's turn only shows it.
    const int quadrant = engine::Random::Range(0, 4);
    lastSelection_ = quadrant;
    // Before the first frame the turns are still whole ones.
    const int quarterTurns = started() ? minSpinnerHandRotations : minSpinnerHandRotations * 4;
    // The whole quarters bring the hand round to the drawn quadrant and the extra 45 degrees put
    // it in the middle. With one full turn and quadrant 2 this is -(2 + 4) * 90 - 45 = -585, one
    // turn and 225 degrees more.
    const float angle = -static_cast<float>(quadrant + quarterTurns) * 90.0f - 45.0f;
    // Killed, not completed, so the earlier spin's result is not reported as well.
    if (rotation_ && rotation_->IsActive()) rotation_->Kill();
    // With no hand to turn, the result counts at once and only the opening delay remains.
    if (!spinnerHand) {
        SelectCharacter(quadrant);
        return;
    }
    engine::Ref<TicTacToe_SpinnerSelectCharacter> self = this;
    // FastBeyond360 keeps the angle as given; the default mode would take the short way and lose
    // the full turns.
    rotation_ = engine::TweenLocalRotate(spinnerHand.get(), {0, 0, angle}, spinTime,
                                         engine::RotateMode::FastBeyond360);
    rotation_->OnComplete([self, quadrant] {
        if (self && self->isActiveAndEnabled()) self->SelectCharacter(quadrant);
    });
}

void TicTacToe_SpinnerSelectCharacter::SelectCharacter(int selection) {
    const bool vorboStart = selection == 1 || selection == 3;
    // A second selection restarts the delay, so the game is told only once.
    if (openRoutine_.running()) StopCoroutine(openRoutine_);
    openRoutine_ = StartCoroutine(OpenBoardAfter(openBoardDelay, vorboStart));
}

engine::Routine TicTacToe_SpinnerSelectCharacter::OpenBoardAfter(float seconds, bool vorboStart) {
    co_await engine::WaitForSeconds(seconds);
    if (_gameLogic) _gameLogic->OnSpinnerSelectedCharacter(vorboStart);
    // Hiding comes last because it triggers OnDisable, which stops this very routine; the game has
    // to be told before that.
    sceneObject()->SetActive(false);
}

// --- reset button ---

void TicTacToe_ResetButton::SetParts(engine::Button* button, TicTacToe_Game* game,
                                     engine::Sprite* original, engine::Sprite* blue) {
    _button = button;
    _gameLogic = game;
    _originalSprite = original;
    _blueVariant = blue;
}

void TicTacToe_ResetButton::Start() {
    if (!_button) return;
    engine::Ref<TicTacToe_ResetButton> self = this;
    _button->onClick().AddListener([self] {
        if (self && self->_gameLogic) self->_gameLogic->ResetTiles();
    });
}

void TicTacToe_ResetButton::OnPointerDown(engine::PointerEventData&) {
    engine::AudioMiddleware::PlaySound(kPressSound);
}

void TicTacToe_ResetButton::OnPointerUp(engine::PointerEventData&) {
    engine::AudioMiddleware::PlaySound(kReleaseSound);
}

// `hasGameEnded` remembers what was seen last, so the highlight starts once per finished game and
// not on every frame. The reset click does not touch it; the highlight ends when the game reports
// that it has started again.
void TicTacToe_ResetButton::Update() {
    TicTacToe_Game* game = _gameLogic.get();
    if (!game) return;
    if (game->GameStarted() && hasGameEnded) {
        hasGameEnded = false;
        StopHighlight();
    }
    if (game->GameOver() && !hasGameEnded) {
        hasGameEnded = true;
        Wiggle();
        highlight_ = StartCoroutine(SwapSpriteAfter(kHighlightDelay));
    }
}

void TicTacToe_ResetButton::OnDisable() {
    // Killing skips the completion callback, which would otherwise start the next wiggle.
    if (wiggle_ && wiggle_->IsActive()) wiggle_->Kill();
    wiggle_.reset();
}

void TicTacToe_ResetButton::Wiggle() {
    engine::Transform* t = _button ? _button->transform() : transform();
    // Starts from upright, so an interrupted wiggle does not add its tilt to this one.
    t->SetLocalRotation(engine::Quaternion::identity());
    engine::Ref<TicTacToe_ResetButton> self = this;
    // Two yoyo loops are one swing to 20 degrees and one back, 0.48 seconds in all after a 4
    // second delay. Completion calls Wiggle again, so the button swings about every 4.48 seconds
    // until the game restarts.
    wiggle_ = engine::TweenLocalRotate(t, {0, 0, kWiggleAngle}, kWiggleSeconds)
                  ->SetLoops(2, engine::LoopType::Yoyo)
                  ->SetEase(engine::Ease::InOutSine)
                  ->SetDelay(kHighlightDelay)
                  ->OnComplete([self] {
                      if (self && self->hasGameEnded) self->Wiggle();
                  });
}

void TicTacToe_ResetButton::StopHighlight() {
    // The delayed swap is stopped before the original sprite goes back; if the player restarts
    // within 4 seconds, it would otherwise turn the button blue during the new game.
    if (highlight_.running()) StopCoroutine(highlight_);
    if (wiggle_ && wiggle_->IsActive()) wiggle_->Kill();
    wiggle_.reset();
    engine::Transform* t = _button ? _button->transform() : transform();
    // A killed tween leaves the button at whatever angle it had reached.
    t->SetLocalRotation(engine::Quaternion::identity());
    if (auto* image = _button ? _button->GetComponent<engine::Image>() : nullptr)
        image->SetSprite(_originalSprite.get());
}

// Runs with the same delay as the first wiggle, so the blue sprite and the first swing appear
// together.
engine::Routine TicTacToe_ResetButton::SwapSpriteAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (auto* image = _button ? _button->GetComponent<engine::Image>() : nullptr)
        image->SetSprite(_blueVariant.get());
}

// --- wave button ---

void TicTacToe_VorboWaveButton::SetParts(engine::Button* button, TicTacToe_Game* game,
                                         float lockSeconds) {
    _button = button;
    _gameLogic = game;
    lockDuration = lockSeconds;
}

void TicTacToe_VorboWaveButton::Start() {
    if (!_button) return;
    engine::Ref<TicTacToe_VorboWaveButton> self = this;
    _button->onClick().AddListener([self] {
        if (self) self->OnWave();
    });
}

// Clicks during the lock are dropped, not queued. The lock is taken even when there is no leader
// to animate.
void TicTacToe_VorboWaveButton::OnWave() {
    if (locked) return;
    auto* leader = LeaderOf(_gameLogic.get());
    if (leader && leader->Animation()) {
        engine::Camera* camera = engine::Camera::main();
        engine::Transform* target = camera ? camera->transform() : nullptr;
        // The upper bound is exclusive, so the draw is 0 or 1 and both reactions are equally
        // likely.
        if (engine::Random::Range(0, 2) == 0)
            leader->Animation()->Laugh(target);
        else
            leader->Animation()->WaveAt(target);
    }
    locked = true;
    engine::Ref<TicTacToe_VorboWaveButton> self = this;
    StartCoroutine(Tamblin::Utils::DoAfter(lockDuration, [self] {
        if (self) self->locked = false;
    }));
}

// --- back button ---

void TicTacToe_BackButton::SetParts(engine::Button* button, engine::SceneObject* charSelect) {
    _backButton = button;
    _charSelectPrefab = charSelect;
}

void TicTacToe_BackButton::Start() {
    if (!_backButton) return;
    engine::Ref<TicTacToe_BackButton> self = this;
    _backButton->onClick().AddListener([self] {
        if (self) self->OnBack();
    });
}

void TicTacToe_BackButton::OnBack() {
    engine::AudioMiddleware::PlaySound(kExitSound);
    // Created under this object's parent, not under the object itself, so the new screen is not
    // destroyed with it on the next line. Without a template the board still closes.
    if (_charSelectPrefab) engine::Instantiate(_charSelectPrefab.get(), transform()->parent());
    engine::Object::Destroy(sceneObject());
    engine::AudioMiddleware::PlaySound(kCloseSound);
}

}  // namespace Tamblin::Activities::TicTacToe

namespace ttt = Tamblin::Activities::TicTacToe;
// `minSpinnerHandRotations` is registered in full turns, the unit it has before Start; the tween,
// the routine and the last selection are run-time state and are left out.
ENGINE_REGISTER(ttt::TicTacToe_SpinnerSelectCharacter, engine::GameBehaviour,
                "Tamblin.Activities.TicTacToe.TicTacToe_SpinnerSelectCharacter",
                t.Field("spinTime", &ttt::TicTacToe_SpinnerSelectCharacter::spinTime);
                t.Field("spinnerHand", &ttt::TicTacToe_SpinnerSelectCharacter::spinnerHand);
                t.Field("minSpinnerHandRotations",
                        &ttt::TicTacToe_SpinnerSelectCharacter::minSpinnerHandRotations);
                t.Field("_gameLogic", &ttt::TicTacToe_SpinnerSelectCharacter::_gameLogic);
                t.Field("openBoardDelay", &ttt::TicTacToe_SpinnerSelectCharacter::openBoardDelay);
                t.Field("quadrant2", &ttt::TicTacToe_SpinnerSelectCharacter::quadrant2);
                t.Field("quadrant4", &ttt::TicTacToe_SpinnerSelectCharacter::quadrant4);
                t.Field("_pibboX", &ttt::TicTacToe_SpinnerSelectCharacter::_pibboX);
                t.Field("_zinniX", &ttt::TicTacToe_SpinnerSelectCharacter::_zinniX);
                t.Field("_bunjoX", &ttt::TicTacToe_SpinnerSelectCharacter::_bunjoX))
ENGINE_REGISTER(ttt::TicTacToe_ResetButton, engine::GameBehaviour,
                "Tamblin.Activities.TicTacToe.TicTacToe_ResetButton",
                t.Field("_button", &ttt::TicTacToe_ResetButton::_button);
                t.Field("_gameLogic", &ttt::TicTacToe_ResetButton::_gameLogic);
                t.Field("_originalSprite", &ttt::TicTacToe_ResetButton::_originalSprite);
                t.Field("_blueVariant", &ttt::TicTacToe_ResetButton::_blueVariant))
ENGINE_REGISTER(ttt::TicTacToe_VorboWaveButton, engine::GameBehaviour,
                "Tamblin.Activities.TicTacToe.TicTacToe_VorboWaveButton",
                t.Field("_button", &ttt::TicTacToe_VorboWaveButton::_button);
                t.Field("_gameLogic", &ttt::TicTacToe_VorboWaveButton::_gameLogic);
                t.Field("lockDuration", &ttt::TicTacToe_VorboWaveButton::lockDuration))
ENGINE_REGISTER(ttt::TicTacToe_BackButton, engine::GameBehaviour,
                "Tamblin.Activities.TicTacToe.TicTacToe_BackButton",
                t.Field("_backButton", &ttt::TicTacToe_BackButton::_backButton);
                t.Field("_charSelectPrefab", &ttt::TicTacToe_BackButton::_charSelectPrefab))
