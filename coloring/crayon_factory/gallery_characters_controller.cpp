/*
 * Turns gallery events into actions of the party's heroes. The group operations walk the list from
 * Heroes() and skip a hero that lacks the component they need, so a missing party makes them do
 * nothing. Wave, Celebrate, LaughAt and PlaySurprised first call StopAll, so a new reaction does
 * not mix with an old walk or action. PlaySurprised also hangs a handler on each walking hero's
 * arrival event, which leads to OnCharacterDestinationReached.
 */
#include "coloring/crayon_factory/gallery_characters_controller.h"

#include "core/extensions/core_extensions.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Activities::VorboCrayonFactory::Gallery {

using Tamblin::Levels::Characters::Movement::GroundMovementData;

namespace {
constexpr float kSurpriseDelay = 0.5f;
}

// Returns a reference, so the case without a party needs a list that outlives the call; the static
// empty vector serves for that.
const std::vector<GalleryCharactersController::Hero*>& GalleryCharactersController::Heroes() const {
    static const std::vector<Hero*> none;
    return characterParty ? characterParty->Characters() : none;
}

void GalleryCharactersController::Start() {
    cam = engine::Camera::main();
}

void GalleryCharactersController::UnlockAll() {
    for (auto* hero : Heroes())
        if (auto* actor = hero->Actor()) actor->SetAllActionsLocked(false);
}

void GalleryCharactersController::LockAll() {
    for (auto* hero : Heroes())
        if (auto* actor = hero->Actor()) actor->SetAllActionsLocked(true);
}

// Cancels both the walk and the actor's actions, since the two are held by different components.
// It does not touch the action locks; those belong to LockAll and UnlockAll.
void GalleryCharactersController::StopAll() {
    for (auto* hero : Heroes()) {
        if (auto* movement = hero->Movement()) movement->CancelDestination();
        if (auto* actor = hero->Actor()) actor->CancelAllActions();
    }
}

void GalleryCharactersController::PositionReset() {
    for (auto* hero : Heroes())
        if (auto* movement = hero->Movement())
            movement->GoToPosition(hero->transform()->position(), 1.0f);
}

void GalleryCharactersController::Wave(engine::Camera* camera) {
    StopAll();
    // The heroes have already been stopped here, so a null camera means they stand still without
    // waving.
    if (!camera) return;
    for (auto* hero : Heroes())
        if (auto* animation = hero->Animation()) animation->WaveAt(camera->transform());
}

void GalleryCharactersController::Celebrate(engine::Camera* camera) {
    StopAll();
    if (characterParty)
        characterParty->AllVorbosCelebrate(camera ? camera->transform() : nullptr, celebrationKind);
}

void GalleryCharactersController::LaughAt(engine::Transform* target) {
    StopAll();
    if (!target) return;
    const auto position = target->position();
    for (auto* hero : Heroes()) {
        if (auto* movement = hero->Movement()) movement->RotateTowardPosition(position);
        if (auto* animation = hero->Animation()) animation->Laugh(nullptr);
    }
}

void GalleryCharactersController::RotateTo(const engine::Vector3& position) {
    for (auto* hero : Heroes())
        if (auto* movement = hero->Movement()) movement->RotateTowardPosition(position);
}

void GalleryCharactersController::SetDefaultLeader() {
    if (characterParty) characterParty->SetPartyLeader(DefaultLeader);
}

void GalleryCharactersController::PlaySurprised(std::vector<engine::Vector3> spots) {
    CoreExtensions::Shuffle(spots);
    StopAll();
    const auto& heroes = Heroes();
    // Handlers from an earlier call may still be attached if their heroes never arrived. They come
    // off before new ones go on, so an old walk cannot set off a second surprise.
    if (!onDestinationReachedHandlers.empty()) {
        for (std::size_t i = 0; i < onDestinationReachedHandlers.size() && i < heroes.size(); ++i)
            if (auto* movement = heroes[i]->Movement())
                movement->RemoveOnDestinationReachedEvent(*onDestinationReachedHandlers[i]);
        onDestinationReachedHandlers = {};
    }
    // The shorter list sets the limit: with 3 spots and 5 heroes, heroes 0 to 2 walk and heroes 3
    // and 4 stay where StopAll left them.
    for (std::size_t i = 0; i < spots.size() && i < heroes.size(); ++i) {
        auto* hero = heroes[i];
        auto* movement = hero->Movement();
        if (!movement) continue;
        movement->SetGroundDestination(
            GroundMovementData(spots[i], npcSpeedFactor, npcSpeedFactor, false));
        auto handler = std::make_shared<Quillmoth::Core::Delegate<>>();
        engine::Ref<GalleryCharactersController> self = this;
        engine::Ref<Hero> heroRef = hero;
        // The delegate holds only a weak pointer to itself. A shared one would make it own itself
        // and it would never be freed.
        std::weak_ptr<Quillmoth::Core::Delegate<>> slot = handler;
        *handler = Quillmoth::Core::Delegate<>([self, heroRef, slot] {
            if (!self || !heroRef) return;
            self->OnCharacterDestinationReached(heroRef.get());
            // The lock fails once a later PlaySurprised has dropped this handler, and then there
            // is nothing to remove. While it succeeds, `held` keeps the delegate alive during the
            // removal.
            if (auto held = slot.lock(); held && heroRef->Movement())
                heroRef->Movement()->RemoveOnDestinationReachedEvent(*held);
        });
        movement->AddOnDestinationReachedEvent(*handler);
        // The entry stays in the list after its hero arrives and goes only at the next
        // PlaySurprised, so ArrivalHandlerCount counts the walks set up, not those still under
        // way.
        onDestinationReachedHandlers.push_back(std::move(handler));
    }
}

void GalleryCharactersController::OnCharacterDestinationReached(Hero* hero) {
    if (!hero) return;
    if (auto* movement = hero->Movement()) movement->CancelDestination();
    if (auto* actor = hero->Actor()) actor->CancelAllActions();
    // The hero walked towards the picture, so it is turned to the camera before the surprise is
    // triggered.
    if (cam)
        if (auto* movement = hero->Movement())
            movement->RotateTowardPosition(cam->transform()->position());
    if (auto* animation = hero->Animation()) animation->TriggerSurprise(nullptr, kSurpriseDelay);
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Gallery

using Tamblin::Activities::VorboCrayonFactory::Gallery::GalleryCharactersController;

// The party is injected as optional, which is why Heroes(), Celebrate and SetDefaultLeader test it
// for null.
ENGINE_REGISTER(GalleryCharactersController, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Gallery.GalleryCharactersController",
                t.Field("celebrationKind", &GalleryCharactersController::celebrationKind);
                t.Field("npcSpeedFactor", &GalleryCharactersController::npcSpeedFactor);
                t.InjectOptional("characterParty", &GalleryCharactersController::characterParty))
