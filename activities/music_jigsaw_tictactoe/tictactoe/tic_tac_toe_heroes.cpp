/*
 * Moves the party leader to the table and the other heroes to their benches, and keeps them locked
 * meanwhile. A change of leader restarts the controller's Placement, which locks the heroes, gives
 * each TicTacToe_Character its order and unlocks them after a fixed wait unless isLocked is set. A
 * character holds at most one arrival subscription at a time, so a new walk replaces the old one's
 * ending. The props controller works apart from this and only switches the table prop and chips on
 * and off.
 */
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_heroes.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Activities::TicTacToe {

namespace {
using Levels::Characters::CharacterComponent;
using ICharacterPartySystem = TicTacToe_CharactersController::ICharacterPartySystem;

// The hero must not be null; a hero without a nav agent is left as it is.
void SetAvoidance(CharacterComponent* hero, engine::ObstacleAvoidanceType type) {
    if (engine::NavMeshAgent* agent = hero->NavMeshAgent()) agent->SetObstacleAvoidanceType(type);
}

float Distance(const engine::Vector3& a, const engine::Vector3& b) {
    return (a - b).magnitude();
}
}  // namespace

// --- one hero ---

void TicTacToe_Character::SetParts(CharacterComponent* hero, engine::Transform* bench) {
    charComponent = hero;
    benchPos = bench;
}

void TicTacToe_Character::Start() {
    if (engine::Camera* camera = engine::Camera::main()) cam = camera->transform();
}

// Drops the subscriptions so that movement no longer reports arrivals to this object.
void TicTacToe_Character::OnDestroy() {
    tableArrival_.Reset();
    benchArrival_.Reset();
}

// Start may have found no camera, or the cached one may be gone, so the current main camera is the
// fallback. The result can still be null.
engine::Transform* TicTacToe_Character::CameraTransform() const {
    if (cam) return cam.get();
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform() : nullptr;
}

void TicTacToe_Character::GoToTable(engine::Transform* targetTransform) {
    CharacterComponent* hero = charComponent.get();
    if (!hero || !targetTransform) return;
    // A new order replaces the arrival of the last one.
    tableArrival_.Reset();
    benchArrival_.Reset();
    // Cleared before the distance check, so that even a hero who is already at the table can be
    // sent to the bench later.
    isSitting = false;
    SetAvoidance(hero, engine::ObstacleAvoidanceType::LowQualityObstacleAvoidance);
    // A hero this close gets no walk, and so no turn to the camera and no wave either.
    if (Distance(hero->transform()->position(), targetTransform->position()) < kNearEnough) return;
    auto* movement = hero->Movement();
    if (!movement) return;
    if (engine::Transform* camera = CameraTransform())
        movement->RotateTowardPosition(camera->position());
    engine::Ref<TicTacToe_Character> self = this;
    // Subscribed before the walk is ordered, so that an arrival reported at once is not missed.
    tableArrival_ = movement->SubscribeOnDestinationReached([self] {
        if (self) self->OnArrivedAtTable();
    });
    movement->GoToPosition(targetTransform->position(), 1);
}

void TicTacToe_Character::OnArrivedAtTable() {
    // The subscription serves one arrival; if it were kept, this hero's next walk would end in a
    // wave as well.
    tableArrival_.Reset();
    CharacterComponent* hero = charComponent.get();
    if (hero && hero->Animation()) hero->Animation()->WaveAt(CameraTransform());
}

void TicTacToe_Character::GoToBenchAndSit() {
    CharacterComponent* hero = charComponent.get();
    // A seated hero ignores repeated orders, so a change of leader does not make it sit down
    // again.
    if (isSitting || !hero || !benchPos) return;
    tableArrival_.Reset();
    benchArrival_.Reset();
    // Already at the bench, the hero has no walk to finish, so it sits directly instead of waiting
    // for an arrival.
    if (Distance(hero->transform()->position(), benchPos->position()) < kNearEnough) {
        Sit();
        return;
    }
    auto* movement = hero->Movement();
    if (!movement) return;
    movement->RotateTowardPosition(benchPos->position());
    engine::Ref<TicTacToe_Character> self = this;
    benchArrival_ = movement->SubscribeOnDestinationReached([self] {
        if (self) self->OnArrivedAtBench();
    });
    movement->GoToPosition(benchPos->position(), 1);
}

void TicTacToe_Character::OnArrivedAtBench() {
    benchArrival_.Reset();
    Sit();
}

void TicTacToe_Character::Sit() {
    CharacterComponent* hero = charComponent.get();
    if (!hero) return;
    if (engine::Transform* camera = CameraTransform(); camera && hero->Movement())
        hero->Movement()->RotateTowardPosition(camera->position());
    if (engine::Animator* animator = hero->Animator()) animator->SetTrigger("SitDown");
    // Avoidance stays off while the hero sits; GoToTable turns it on again.
    SetAvoidance(hero, engine::ObstacleAvoidanceType::NoObstacleAvoidance);
    isSitting = true;
}

// --- the heroes together ---

void TicTacToe_CharactersController::SetParts(std::shared_ptr<ICharacterPartySystem> party,
                                              engine::Transform* table,
                                              std::vector<TicTacToe_Character*> heroes) {
    partySystem = std::move(party);
    targetTransform = table;
    characters.assign(heroes.begin(), heroes.end());
}

void TicTacToe_CharactersController::Start() {
    if (!partySystem) return;
    engine::Ref<TicTacToe_CharactersController> self = this;
    leaderSet_ = engine::Subscribe(
        partySystem.get(), &ICharacterPartySystem::AddOnPartyLeaderSetEvent,
        &ICharacterPartySystem::RemoveOnPartyLeaderSetEvent, [self](const std::string& name) {
            if (self) self->OnPartyLeaderSet(name);
        });
    // ChangePartyLeader compares each hero with this value, so it is set before the first
    // placement starts.
    selectedCharacter_ = partySystem->GetPartyLeaderCharacter();
    placement_ = StartCoroutine(Placement(true));
}

void TicTacToe_CharactersController::OnDestroy() {
    leaderSet_.Reset();
    // A stopped placement never reaches its own unlock, so the heroes are unlocked here.
    if (placement_.running()) {
        StopCoroutine(placement_);
        SetHeroesLocked(false);
    }
}

void TicTacToe_CharactersController::OnPartyLeaderSet(const std::string& leaderName) {
    // The event may name the hero who is already selected; restarting would lock everyone again
    // for nothing.
    if (selectedCharacter_ && selectedCharacter_->Name() == leaderName) return;
    selectedCharacter_ = partySystem ? partySystem->GetPartyLeaderCharacter() : nullptr;
    // The running placement is cut off before its unlock, so its lock is given back before the new
    // run takes its own.
    if (placement_.running()) {
        StopCoroutine(placement_);
        SetHeroesLocked(false);
    }
    placement_ = StartCoroutine(Placement(false));
}

void TicTacToe_CharactersController::SetHeroesLocked(bool locked) const {
    if (!partySystem) return;
    for (CharacterComponent* hero : partySystem->Characters()) {
        if (!hero || !engine::IsAlive(hero) || !hero->Actor()) continue;
        if (locked)
            hero->Actor()->Lock();
        else
            hero->Actor()->Unlock();
    }
}

// Besides locking or unlocking now, this records the wish in isLocked for a placement that ends
// later.
void TicTacToe_CharactersController::SetAvailability(bool value) {
    SetHeroesLocked(!value);
    isLocked = !value;
}

// Compares by object, not by name. With no selected leader every character gets the bench order.
void TicTacToe_CharactersController::ChangePartyLeader() {
    for (const auto& character : characters) {
        if (!character) continue;
        if (character->CharComponent() && character->CharComponent() == selectedCharacter_.get())
            character->GoToTable(targetTransform.get());
        else
            character->GoToBenchAndSit();
    }
}

engine::Routine TicTacToe_CharactersController::Placement(bool withInitialWait) {
    // Locked before the first wait, so that a tap can't change the leader while the heroes are
    // still to be placed.
    SetHeroesLocked(true);
    if (withInitialWait) co_await engine::WaitForSeconds(kFirstWaitSeconds);
    ChangePartyLeader();
    // The wait is a fixed time and does not depend on the heroes' arrival.
    co_await engine::WaitForSeconds(kPlacementSeconds);
    // isLocked is true if the start button was pressed during the wait; the heroes then stay
    // locked for the game.
    if (!isLocked) SetHeroesLocked(false);
}

// --- table props ---

void TicTacToe_PropsController::SetParts(engine::Transform* tableProp, engine::Transform* chips) {
    table = tableProp;
    chipRoot = chips;
}

// Each prop is optional and is switched through its scene object, so its children go with it.
void TicTacToe_PropsController::SetShown(bool shown) {
    if (table) table->sceneObject()->SetActive(shown);
    if (chipRoot) chipRoot->sceneObject()->SetActive(shown);
}

void TicTacToe_PropsController::OnGameStart() {
    SetShown(false);
}

void TicTacToe_PropsController::OnGameExit() {
    SetShown(true);
}

}  // namespace Tamblin::Activities::TicTacToe

namespace ttt = Tamblin::Activities::TicTacToe;
// The first key, "CharComponent", differs in case from its member. In the controller below,
// partySystem is injected, while the table target and the characters are plain fields.
ENGINE_REGISTER(ttt::TicTacToe_Character, engine::GameBehaviour,
                "Tamblin.Activities.TicTacToe.TicTacToe_Character",
                t.Field("CharComponent", &ttt::TicTacToe_Character::charComponent);
                t.Field("benchPos", &ttt::TicTacToe_Character::benchPos))
ENGINE_REGISTER(ttt::TicTacToe_CharactersController, engine::GameBehaviour,
                "Tamblin.Activities.TicTacToe.TicTacToe_CharactersController",
                t.Inject("partySystem", &ttt::TicTacToe_CharactersController::partySystem);
                t.Field("targetTransform", &ttt::TicTacToe_CharactersController::targetTransform);
                t.Field("characters", &ttt::TicTacToe_CharactersController::characters))
ENGINE_REGISTER(ttt::TicTacToe_PropsController, engine::GameBehaviour,
                "Tamblin.Activities.TicTacToe.TicTacToe_PropsController",
                t.Field("table", &ttt::TicTacToe_PropsController::table);
                t.Field("chipRoot", &ttt::TicTacToe_PropsController::chipRoot))
