/*
 * Takes a piece from entering the trigger to its parked place under the attach transform.
 * OnTriggerEnter passes entries to the subclass hook, and Catch does the timed work, with the
 * subclass's part supplied as three callbacks. AttachPlace gives the positions and is asked again
 * at each stage, because the number of parked pieces can change during the waits. The piece and
 * the throwing hero can also vanish in a wait, so Catch holds both through Refs.
 */
#include "levels/minigames/sorting_grabber.h"

#include <exception>
#include <string>

#include "core/hierarchy/actor_tags_utils.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/i_actor.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/sound_config.h"
#include "levels/minigames/sortable_item.h"

namespace Game::Levels::MiniGames {

namespace {

using ::Core::Util::GDebug::GDebug;

}  // namespace

void SortingGrabber::Awake() {
    // SetColliderEnabled works on this cached collider and does nothing before Awake has run.
    _collider = sceneObject()->GetComponent<engine::Collider>();
}

void SortingGrabber::SetAttach(engine::Transform* attach, float extraXOffset, float extraZOffset) {
    _attachTransform = attach;
    _extraAttachedXOffset = extraXOffset;
    _extraAttachedZOffset = extraZOffset;
}

void SortingGrabber::SetSounds(Tamblin::Audio::SoundConfig* correct,
                               Tamblin::Audio::SoundConfig* incorrect) {
    _placedCorrectlySFX = correct;
    _placedIncorrectlySFX = incorrect;
}

void SortingGrabber::SetColliderEnabled(bool enabled) {
    if (auto* collider = _collider.get()) collider->SetEnabled(enabled);
}

void SortingGrabber::TryStopGrabbingObject(engine::Transform* transform) {
    if (!transform) return;
    if (auto* actor = transform->sceneObject()->GetComponent<::Game::Interaction::Actors::IActor>())
        actor->Unlock();
}

void SortingGrabber::PlayPlacedSound(bool correct) {
    if (auto* sound = correct ? _placedCorrectlySFX.get() : _placedIncorrectlySFX.get())
        sound->PlaySoundAtTransformAndForget(transform());
}

engine::Vector3 SortingGrabber::AttachPlace() const {
    auto* attach = _attachTransform.get();
    if (!attach) return transform()->position();
    const engine::Vector3 origin = attach->position();
    const engine::Vector3 forward = attach->forward() * _extraAttachedZOffset;
    const engine::Vector3 right = attach->right() * _extraAttachedXOffset;
    // With offsets x 0.2 and z 0.1, one child gives 0.2 right and 0.1 forward, two give 0.2 left
    // and 0.1 forward, none or three give the origin. The axes are those of the attach transform,
    // so the places turn with it. Every child counts, not just pieces.
    switch (attach->childCount()) {
        case 1:
            return origin + right + forward;
        case 2:
            return origin - right + forward;
        default:
            return origin;
    }
}

void SortingGrabber::OnTriggerEnter(engine::Collider* other) {
    // The engine calls a disabled component too: a locked owner catches nothing.
    if (!enabled() || !other) return;
    OnColliderEntered(other);
}

// The callbacks are taken by value so that they live in the coroutine across its waits. The piece
// must be alive at the call, as it is used before the first check.
engine::Task<> SortingGrabber::Catch(SortableItem* piece, std::function<void()> grab,
                                     std::function<bool()> correct,
                                     std::function<void(CharacterComponent*)> caught) {
    engine::Ref<SortableItem> live(piece);
    engine::Ref<CharacterComponent> thrower;
    try {
        const engine::Vector3 place = AttachPlace();
        SortableItem::IActor* carrier = nullptr;
        CharacterComponent* hero = nullptr;
        // If any link fails (nobody carries the piece, the carrier is not a player character, the
        // party does not know its name), the throw is skipped and the piece flies in by itself.
        if (piece->TryGetActorCapturingThisObject(carrier) &&
            carrier->HasTag(::Core::Util::Tags::ActorTagsUtils::PlayerCharacter) &&
            _characterParty && _characterParty->TryGetCharacter(carrier->Name(), hero) && hero) {
            // Set before the lock, so the unlock at the end finds the hero even if a later step
            // throws.
            thrower = hero;
            if (auto* actor = hero->Actor()) {
                actor->Lock();
                ::Game::Interaction::Extensions::InteractionFrameworkSilentExtensions::
                    CancelActionSilent(
                        actor, std::string(::Tamblin::Levels::Characters::Consts::ActionGoTo));
            }
            if (auto* movement = hero->Movement()) {
                // The hero's walk is dropped first, or it would compete with the turn.
                movement->CancelDestination();
                co_await movement->RotateTowardPositionAsync(place, kThrowTurnSeconds,
                                                             OnDestroyCancelToken());
            }
            // The hero may have gone during the turn, so it is read through the Ref again, not
            // through `hero`.
            if (auto* animation = thrower ? thrower->Animation() : nullptr)
                animation->Trigger("Throw");
        }
        // Leaves by the quiet cancellation path, which still reaches the unlock below.
        if (!live) throw engine::OperationCanceledException();
        grab();
        co_await engine::Task<>::Delay(kBeforeFlightSeconds, engine::DelayType::DeltaTime,
                                       OnDestroyCancelToken());
        if (!live) throw engine::OperationCanceledException();
        co_await piece->FlyToPosition(AttachPlace(), kFlightSeconds, 0, false);
        PlayPlacedSound(correct());
        // Taken before SetParent, which adds the piece to the child count: with one piece parked
        // this is the right place, but asked after parenting it would be the left one.
        const engine::Vector3 parked = AttachPlace();
        auto* t = piece->transform();
        if (auto* attach = _attachTransform.get()) t->SetParent(attach, true);
        t->SetPosition(parked);
        t->SetLocalRotation(engine::Quaternion::identity());
        caught(thrower.get());
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        GDebug::LogError("[" + GetType().name + "::Catch] " + e.what(), this);
    }
    // Reached after success, cancellation and a logged error alike. It uses the coroutine's own
    // Ref and no member, so it also works when the grabber's destruction ended the wait.
    if (auto* h = thrower.get(); h && h->Actor()) h->Actor()->Unlock();
}

ENGINE_REGISTER(SortingGrabber, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.MiniGames.SortingGrabber",
                t.Inject("_characterParty", &SortingGrabber::_characterParty);
                t.Field("_attachTransform", &SortingGrabber::_attachTransform);
                t.Field("_extraAttachedXOffset", &SortingGrabber::_extraAttachedXOffset);
                t.Field("_extraAttachedZOffset", &SortingGrabber::_extraAttachedZOffset))

}  // namespace Game::Levels::MiniGames
