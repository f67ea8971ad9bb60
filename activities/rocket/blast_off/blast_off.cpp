/*
 * Runs one round at a time of a shape-matching puzzle. LoadNextRound gives slot i and piece i the
 * same shape index, so each complete pair can be solved, and subscribes to the piece's events.
 * Those events drive everything that follows: captures change _capturedPieces, and that count
 * decides whether pieces or empty slots may pulse. A right placement asks the slots whether the
 * board is full, and only then raises OnPiecePlacedCorrectly. StartCountdown is separate and has
 * to be called from outside once the board is done; it reports each number and then the end
 * through events.
 */
#include "activities/rocket/blast_off/blast_off.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "activities/rocket/blast_off/blast_off_activity_config.h"
#include "activities/rocket/blast_off/shape_controller.h"
#include "activities/rocket/blast_off/slot_controller.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Rocket::BlastOff {

namespace {
using ::Core::Util::GDebug::GDebug;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;
using Handler = Quillmoth::Core::Delegate<>;
using CelebrationKind = ::Tamblin::Levels::Activities::CelebrationKind;

// Null when the piece or its actor is missing; the signalling calls below hand the result on
// unchecked.
engine::Transform* HintTargetOf(const PieceController* piece) {
    auto* actor = piece ? piece->PieceActor() : nullptr;
    return actor ? actor->Transform() : nullptr;
}

engine::Transform* HintTargetOf(const SlotController* slot) {
    auto* actor = slot ? slot->SlotActor() : nullptr;
    return actor ? actor->Transform() : nullptr;
}

void Play2D(::Tamblin::Audio::SoundConfig* sound) {
    if (sound) sound->PlaySoundAndForget();
}
}  // namespace

void BlastOff::SetParts(const Parts& p) {
    allowedSpawnPositions.assign(p.spawnPositions.begin(), p.spawnPositions.end());
    launchButton = p.launchButton;
    _slots.assign(p.slots.begin(), p.slots.end());
    _pieces.assign(p.pieces.begin(), p.pieces.end());
}

std::vector<SlotController*> BlastOff::Slots() const {
    std::vector<SlotController*> out;
    for (const auto& slot : _slots) out.push_back(slot.get());
    return out;
}

std::vector<PieceController*> BlastOff::Pieces() const {
    std::vector<PieceController*> out;
    for (const auto& piece : _pieces) out.push_back(piece.get());
    return out;
}

// Clearing the old subscriptions first means a second Activate doesn't make one tap count twice.
// Initialize has to come earlier if the placement and countdown sounds are to play, since they are
// read from _config.
void BlastOff::Activate() {
    SetEnabled(true);
    slotTapSubscriptions_.clear();
    for (auto* slot : Slots())
        if (auto* actor = slot ? slot->SlotActor() : nullptr)
            slotTapSubscriptions_.push_back(
                engine::Subscribe(actor, &Actor::AddOnActorTapped, &Actor::RemoveOnActorTapped,
                                  ActorDelegate(this, &BlastOff::OnSlotTapped)));
    LoadNextRound();
}

void BlastOff::Deactivate() {
    SetEnabled(false);
    slotTapSubscriptions_.clear();
    // Captures are cancelled before EndCurrentRound hides the pieces. The piece subscriptions stay
    // in place here and are replaced, piece by piece, when the next round loads.
    for (auto* piece : Pieces())
        if (piece) piece->CancelCapture();
    EndCurrentRound();
}

// The count, the taken spawn points and the countdown are reset before any piece is set up,
// because GetRandomSpawnPosition fills the list of taken points again as the loop runs.
void BlastOff::LoadNextRound() {
    _capturedPieces = 0;
    _occupiedSpawnPositions.clear();
    _countdownTimeElapsed = 0;
    const auto slots = Slots();
    const auto pieces = Pieces();
    pieceSubscriptions_.resize(pieces.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto* slot = slots[i];
        if (slot) slot->ResetColor();
        // A slot without its shape: the pair is left out.
        if (i >= pieces.size() || !pieces[i]) continue;
        // One draw serves both halves of a pair: with three shapes k is 0, 1 or 2, and piece and
        // slot both get that k. Pairs draw independently, so two of them may show the same shape
        // in one round. A piece with no shapes falls back to index 0.
        const int count = static_cast<int>(pieces[i]->Shapes().size());
        const int k = count > 0 ? engine::Random::Range(0, count) : 0;
        InitializePiece(i, k);
        if (slot) slot->Initialize(k);
    }
}

// Expects a piece that exists at this index and a pieceSubscriptions_ already sized to the pieces;
// LoadNextRound sees to both.
void BlastOff::InitializePiece(std::size_t index, int shapeIndex) {
    auto* piece = _pieces[index].get();
    piece->Initialize(shapeIndex);
    auto& subscriptions = pieceSubscriptions_[index];
    // The last round's handlers go before the new ones are added, otherwise each further round
    // would add one more call per event and _capturedPieces would drift.
    subscriptions.clear();
    subscriptions.push_back(
        piece->OnCorrectPiecePlaced.Subscribe(Handler(this, &BlastOff::OnCorrectPiecePlaced)));
    subscriptions.push_back(
        piece->OnWrongPiecePlaced.Subscribe(Handler(this, &BlastOff::OnWrongPiecePlaced)));
    subscriptions.push_back(
        piece->OnPieceDragStarted.Subscribe(Handler(this, &BlastOff::OnPieceDragStarted)));
    subscriptions.push_back(
        piece->OnPieceDragEnded.Subscribe(Handler(this, &BlastOff::OnPieceDragEnded)));
    subscriptions.push_back(
        piece->OnPieceCaptureStarted.Subscribe(Handler(this, &BlastOff::OnPieceCaptureStarted)));
    subscriptions.push_back(
        piece->OnPieceCaptureEnded.Subscribe(Handler(this, &BlastOff::OnPieceCaptureEnded)));
    // Placed last, so the shape is chosen and the handlers are listening by the time the piece
    // appears.
    piece->AppearAtPosition(GetRandomSpawnPosition());
}

// Draws among the points not yet used this round and marks the one it takes. With four points and
// three pieces, the draws choose from four, then three, then two. Missing points are skipped, and
// the fallbacks keep a badly filled scene playable.
engine::Vector3 BlastOff::GetRandomSpawnPosition() {
    std::vector<engine::Transform*> free;
    std::vector<engine::Transform*> all;
    for (const auto& ref : allowedSpawnPositions) {
        auto* point = ref.get();
        if (!point) continue;
        all.push_back(point);
        if (std::find(_occupiedSpawnPositions.begin(), _occupiedSpawnPositions.end(), point) ==
            _occupiedSpawnPositions.end())
            free.push_back(point);
    }
    if (free.empty()) {
        // Drawing again could never succeed: a taken point is shared instead.
        GDebug::LogError("[BlastOff::GetRandomSpawnPosition] No free spawn position left for " +
                             std::to_string(_pieces.size()) + " pieces and " +
                             std::to_string(all.size()) + " spawn positions: one is reused",
                         this);
        // With no spawn point at all, the piece appears at this object's own position.
        if (all.empty()) return transform()->position();
        return all[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(all.size())))]
            ->position();
    }
    auto* point =
        free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    _occupiedSpawnPositions.push_back(point);
    return point->position();
}

// Clears the board from view only. The capture count and the taken spawn points keep their values
// until LoadNextRound.
void BlastOff::EndCurrentRound() {
    for (auto* piece : Pieces())
        if (auto* root = piece ? piece->PieceRoot() : nullptr)
            root->sceneObject()->SetActive(false);
    for (auto* slot : Slots())
        if (slot) slot->ResetColor();
}

void BlastOff::DisableSlots() {
    for (auto* slot : Slots())
        if (slot) slot->Disable();
}

// A missing slot counts as filled, so a gap in the list can't block the launch.
bool BlastOff::AreAllPiecesInPosition() const {
    return std::all_of(_slots.begin(), _slots.end(),
                       [](const auto& slot) { return !slot || slot->IsFilled(); });
}

void BlastOff::PausePieceSignaling() {
    if (!_signalingSystem) return;
    for (auto* piece : Pieces()) _signalingSystem->PauseSignaling(HintTargetOf(piece));
}

// Pieces may pulse only while nobody carries one; with a piece in hand the call does nothing, so
// callers needn't check.
void BlastOff::ResumePiecesSignaling() {
    if (!_signalingSystem || _capturedPieces != 0) return;
    for (auto* piece : Pieces())
        _signalingSystem->ResumeSignaling(HintTargetOf(piece), false, false);
}

void BlastOff::SignalPiecesNow() {
    if (!_signalingSystem || _capturedPieces != 0) return;
    for (auto* piece : Pieces()) _signalingSystem->SignalNow(HintTargetOf(piece), true);
}

void BlastOff::PauseSlotSignaling() {
    if (!_signalingSystem) return;
    for (auto* slot : Slots()) _signalingSystem->PauseSignaling(HintTargetOf(slot));
}

// The mirror of ResumePiecesSignaling: it needs at least one carried piece and passes over filled
// slots.
void BlastOff::ResumeSlotsSignaling() {
    if (!_signalingSystem || _capturedPieces < 1) return;
    for (auto* slot : Slots())
        if (slot && !slot->IsFilled())
            _signalingSystem->ResumeSignaling(HintTargetOf(slot), false, false);
}

void BlastOff::SignalMissingShapes() {
    if (!_signalingSystem) return;
    for (auto* slot : Slots())
        if (slot && !slot->IsFilled()) _signalingSystem->SignalNow(HintTargetOf(slot), true);
}

// The count goes up first because ResumeSlotsSignaling reads it. Pausing every slot and then
// resuming the empty ones also silences a slot that was filled since the last call.
void BlastOff::OnPieceCaptureStarted() {
    ++_capturedPieces;
    PausePieceSignaling();
    PauseSlotSignaling();
    ResumeSlotsSignaling();
    OnPieceCapturedByVorbo.Invoke();
}

// Both resume calls run, and the new count lets just one through. From two carried pieces to one,
// the empty slots go on pulsing; from one to zero, the slots stay paused and the pieces pulse
// again.
void BlastOff::OnPieceCaptureEnded() {
    --_capturedPieces;
    PauseSlotSignaling();
    ResumeSlotsSignaling();
    ResumePiecesSignaling();
}

void BlastOff::OnPieceDragStarted() {
    PausePieceSignaling();
}

void BlastOff::OnPieceDragEnded() {
    ResumePiecesSignaling();
}

// A tapped slot answers by pointing at the pieces, but only while none is carried, as both calls
// check the count.
void BlastOff::OnSlotTapped(IActor* slot) {
    engine::Debug::Log((slot ? slot->Name() : std::string("null")) + " tapped.");
    SignalPiecesNow();
    ResumePiecesSignaling();
}

// Relies on the slot already reporting itself filled when the event arrives; otherwise the last
// placement would look like an unfinished board.
void BlastOff::OnCorrectPiecePlaced() {
    GDebug::LogInfo("PIECE PLACED CELEBRATION!");
    if (auto* config = _config.get()) Play2D(config->CorrectPlacedPieceSFX());
    if (_characterParty) _characterParty->AllVorbosCelebrate(nullptr, CelebrationKind::Medium);
    if (!AreAllPiecesInPosition()) {
        PauseSlotSignaling();
        ResumeSlotsSignaling();
        ResumePiecesSignaling();
        return;
    }
    // Reached once the board is full. Despite its name, the event below is raised for the
    // completed board and not for each right piece. Its listeners run before the launch button's
    // hint is resumed.
    DisableSlots();
    OnPiecePlacedCorrectly.Invoke();
    if (auto* button = launchButton.get(); button && _signalingSystem)
        _signalingSystem->ResumeSignaling(button->Transform(), false, false);
}

void BlastOff::OnWrongPiecePlaced() {
    if (auto* config = _config.get()) Play2D(config->WrongPlacedPieceSFX());
    GDebug::LogInfo("PIECE WRONGLY PLACED!");
}

void BlastOff::StartCountdown() {
    if (auto* config = _config.get()) Play2D(config->CountDownSound());
    StartCoroutine(WaitAndUpdateCountdown());
}

// Each number draws its own hero, so the voice can change during the countdown. The event goes out
// even when there is no hero, voice or line to play.
void BlastOff::AnnounceCountdownNumber(int number) {
    auto* hero = _characterParty ? _characterParty->GetRandomCharacter(false) : nullptr;
    auto* voice = hero ? hero->Audio() : nullptr;
    if (auto* line = voice ? voice->GetCountdownNumber(number) : nullptr)
        line->PlayVorboVO(_characterParty.get());
    OnRocketCountdownUpdated.Invoke(this, OnRocketCountdownUpdatedEventArgs{number});
}

// With a duration of 5 and a step of 1 it announces 5, 4, 3, 2 and 1, waiting a second after each.
// Elapsed time then reaches 5, the loop ends and the end event fires, so 0 is never announced.
engine::Routine BlastOff::WaitAndUpdateCountdown() {
    engine::Ref<BlastOff> self(this);
    _countdownTimeElapsed = 0;
    do {
        AnnounceCountdownNumber(
            static_cast<int>(std::ceil(CountdownDuration - _countdownTimeElapsed)));
        co_await engine::WaitForSeconds{CountdownStep};
        // The object can be destroyed during the wait, so nothing of it is touched before this
        // check.
        if (!self) co_return;
        _countdownTimeElapsed += CountdownStep;
    } while (_countdownTimeElapsed < CountdownDuration);
    OnRocketCountdownEnded.Invoke();
}

using B = BlastOff;
// The two systems are optional, which is why they are tested for null before use. The config isn't
// among the fields; it comes in through Initialize.
ENGINE_REGISTER(BlastOff, engine::GameBehaviour, "Tamblin.Activities.Rocket.BlastOff.BlastOff",
                t.InjectOptional("_signalingSystem", &B::_signalingSystem);
                t.InjectOptional("_characterParty", &B::_characterParty);
                t.Field("allowedSpawnPositions", &B::allowedSpawnPositions);
                t.Field("launchButton", &B::launchButton); t.Field("_slots", &B::_slots);
                t.Field("_pieces", &B::_pieces))

}  // namespace Tamblin::Activities::Rocket::BlastOff
