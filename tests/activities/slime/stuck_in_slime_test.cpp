// The stuck-in-slime area on the level kit: the vehicle taking the lever pieces from its trigger,
// the plank's pile and tilt, the sticky slime, and the activity's rounds, checks and re-entry.
#include "levels/heroes/voice/sound_config.h"
#include "tests/activities/slime/stuck_in_slime_fixture.h"

namespace SlimeTests {
namespace {

// --- the vehicle takes the pieces ------------------------------------------------------------

class VehicleTest : public StuckInSlimeTest {
protected:
    // Builds one truck, one barrel and one plank, each switched on, and records what the vehicle
    // reports. The order matters: the barrel is initialized with the place the vehicle offers for
    // its kind, so the vehicle has to exist first, and the plank gets its systems before its
    // object is switched on.
    VehicleTest() {
        AddTaggedHeroes();
        vehicle = MakeVehicle("Truck", true);
        vehicle->sceneObject()->SetActive(true);
        fulcrumPiece = MakePiece("Barrel", StuckInSlimeVehicleController::LeverFulcrumTag, fulcrum);
        fulcrumPiece.actor->sceneObject()->SetActive(true);
        fulcrum->Initialize(vehicle->GetLeverFulcrumAssemblePosition(fulcrum->GetKind()));
        plankPiece = MakePiece("Plank", StuckInSlimeVehicleController::LeverPlankTag, plank);
        plank->SetSystems(
            std::shared_ptr<Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem>(
                cameras),
            std::shared_ptr<
                Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem>(
                party),
            std::shared_ptr<
                Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem>(
                interaction));
        plankPiece.actor->sceneObject()->SetActive(true);
        vehicle->Initialize();
        // Makes a handler that appends a fixed word to a list. The list is held by reference and
        // the word by value, so the handler can be kept after this constructor returns as long as
        // the list itself lives on. All three reports go into the same list, which lets a test
        // check their order relative to each other and not just their number.
        auto add = [&](auto& list, auto name) { return [&list, name] { list.push_back(name); }; };
        subs.push_back(
            engine::Subscribe(vehicle, &StuckInSlimeVehicleController::AddOnLeverFulcrumPositioned,
                              &StuckInSlimeVehicleController::RemoveOnLeverFulcrumPositioned,
                              StuckInSlimeVehicleController::Handler(add(events, "fulcrum"))));
        subs.push_back(
            engine::Subscribe(vehicle, &StuckInSlimeVehicleController::AddOnLeverPlankPositioned,
                              &StuckInSlimeVehicleController::RemoveOnLeverPlankPositioned,
                              StuckInSlimeVehicleController::Handler(add(events, "plank"))));
        // This report carries the hero who brought the plank too early, so the entry holds its
        // name: Bunjo's refusal reads "wrong actor_character_bunjo".
        subs.push_back(engine::Subscribe(
            vehicle, &StuckInSlimeVehicleController::AddOnLeverPlankWronglyPositioned,
            &StuckInSlimeVehicleController::RemoveOnLeverPlankWronglyPositioned,
            StuckInSlimeVehicleController::CharacterHandler(
                [this](Tamblin::Levels::Characters::CharacterComponent* hero) {
                    events.push_back("wrong " + hero->Name());
                })));
    }
    // Makes a piece look carried: the piece names the shared hands as its capturer, and the hands
    // name the hero. There is one pair of hands, so a second call changes the carrier for a piece
    // carried earlier too. Tests let go by setting the piece's capturer back to null; the hands
    // keep their hero and held piece.
    void Carry(Piece& piece, testkit::levels::TestHero& hero) {
        hands.hero = hero.actor;
        hands.held = piece.actor;
        piece.capturable->capturer = &hands;
    }

    StuckInSlimeVehicleController* vehicle = nullptr;
    StuckInSlimeLeverFulcrum* fulcrum = nullptr;
    StuckInSlimeLeverPlank* plank = nullptr;
    Piece fulcrumPiece, plankPiece;
    Hands hands;
    std::vector<std::string> events;
    // Declared after the event list, so it is destroyed before it: members go in reverse order,
    // and the subscriptions end while the list their handlers write to still exists.
    std::vector<engine::Subscription> subs;
};

TEST_F(VehicleTest, PiecesAreTakenInOrderFromTheTriggerOnly) {
    // A carried plank first: refused, with the carrier named, every time it enters.
    Carry(plankPiece, bunjo);
    vehicle->OnTriggerEnter(plankPiece.collider);
    vehicle->OnTriggerEnter(plankPiece.collider);
    // A dragged plank first: nothing.
    plankPiece.capturable->capturer = nullptr;
    vehicle->OnTriggerEnter(plankPiece.collider);
    // A collider without a parent actor: ignored.
    vehicle->OnTriggerEnter(bunjo.object->GetComponent<engine::Collider>());
    // Four entries into the trigger, two events: only the two carried ones were reported. The
    // dragged plank and the hero's own collider left no trace in the list.
    EXPECT_THAT(events, ::testing::ElementsAre("wrong actor_character_bunjo",
                                               "wrong actor_character_bunjo"));
    EXPECT_FALSE(vehicle->IsLeverPlankAssembled());

    // The earlier refusals leave nothing behind: the fulcrum is still accepted, and after it the
    // same plank that was turned away is taken on its next entry.
    vehicle->OnTriggerEnter(fulcrumPiece.collider);
    EXPECT_TRUE(vehicle->IsLeverFulcrumAssembled());
    EXPECT_EQ(fulcrum->transform()->position(), engine::Vector3(1, 0, -8));  // the barrel place
    EXPECT_TRUE(fulcrum->Rigidbody()->isKinematic());
    vehicle->OnTriggerEnter(plankPiece.collider);
    EXPECT_THAT(events, ::testing::ElementsAre("wrong actor_character_bunjo",
                                               "wrong actor_character_bunjo", "fulcrum",
                                               "plank"));  // raised inside the placing call
    EXPECT_EQ(plankPiece.actor->transform()->position(), engine::Vector3(0, 1, -9));
    // Held in its place for a second.
    plankPiece.actor->transform()->SetPosition({5, 5, 5});
    // The plank was pushed to (5, 5, 5) and is back at its place within three frames. After
    // another 1.1 s the hold of one second is over, so the same push then sticks.
    Frames(3);
    EXPECT_EQ(plankPiece.actor->transform()->position(), engine::Vector3(0, 1, -9));
    Seconds(1.1);
    plankPiece.actor->transform()->SetPosition({5, 5, 5});
    Frames(2);
    EXPECT_EQ(plankPiece.actor->transform()->position(), engine::Vector3(5, 5, 5));
    vehicle->OnTriggerEnter(fulcrumPiece.collider);  // a second fulcrum: ignored
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(VehicleTest, FulcrumPlacesByKindAndUnknownKindsTakeTheBarrels) {
    struct Case {
        FulcrumType kind;
        float x;
    };
    // The four places differ in x, from 1 to 4, so x alone tells which one was returned. The value
    // 9 is outside the named kinds and must give x = 1, the same as the barrel, rather than a null
    // place that the call chain here would dereference.
    for (auto [kind, x] :
         {Case{FulcrumType::Barrel, 1}, Case{FulcrumType::Cone, 2}, Case{FulcrumType::Stool, 3},
          Case{FulcrumType::Barrier, 4}, Case{static_cast<FulcrumType>(9), 1}})
        EXPECT_FLOAT_EQ(vehicle->GetLeverFulcrumAssemblePosition(kind)->position().x, x);
}

TEST_F(VehicleTest, HeroesEnteringThePlankTakeTheNextPlaceAtOnce) {
    bool freed = false;
    subs.push_back(
        engine::Subscribe(vehicle, &StuckInSlimeVehicleController::AddOnVehicleUnstuck,
                          &StuckInSlimeVehicleController::RemoveOnVehicleUnstuck,
                          StuckInSlimeVehicleController::Handler([&] { freed = true; })));
    vehicle->StuckCar(true);
    plank->SetIsPilingVorbos(vehicle);
    // Asking for piling does not start it within the call: the flag is still false here and true
    // 0.6 s later. Tests that send heroes onto the plank wait for that time first.
    EXPECT_FALSE(plank->IsPilingVorbo());
    Seconds(0.6);
    ASSERT_TRUE(plank->IsPilingVorbo());
    int filled = 0;
    subs.push_back(engine::Subscribe(plank, &StuckInSlimeLeverPlank::AddOnPlankPositionFilled,
                                     &StuckInSlimeLeverPlank::RemoveOnPlankPositionFilled,
                                     Quillmoth::Core::Delegate<>([&] { ++filled; })));
    auto heroCollider = [](testkit::levels::TestHero& h) {
        return h.object->GetComponent<engine::Collider>();
    };
    plank->OnTriggerEnter(heroCollider(zinni));
    plank->OnTriggerEnter(heroCollider(zinni));  // once on the plank
    EXPECT_TRUE(plank->IsCharacterOnPlank(zinni.character));
    EXPECT_EQ(plank->CharactersOnPlank(), 1);
    EXPECT_TRUE(interaction->IsLocked());
    // The lead passes on with each entry, as a hero on the plank can no longer lead the walk.
    // Zinni enters and Bunjo leads; once all three are on, nobody is left to take over and Pibbo,
    // the last to enter, keeps the lead.
    EXPECT_EQ(party->leader, "actor_character_bunjo");  // the first hero off the plank leads
    plank->OnTriggerEnter(heroCollider(bunjo));
    EXPECT_EQ(plank->CharactersOnPlank(), 2);
    // The next free place, and no place past the three.
    EXPECT_EQ(plank->PlankPositionToSignal(1), nullptr);
    // Taking a hero off gives its place back, so the count goes 2, 1, then 2 and 3 as Bunjo enters
    // again and Pibbo follows. Without that release the same hero would count as already on the
    // plank and its second entry would be ignored, like Zinni's above.
    plank->RemoveCharacter(bunjo.character);
    EXPECT_EQ(plank->CharactersOnPlank(), 1);
    plank->OnTriggerEnter(heroCollider(bunjo));
    plank->OnTriggerEnter(heroCollider(pibbo));
    EXPECT_EQ(plank->CharactersOnPlank(), 3);
    EXPECT_EQ(party->leader, "actor_character_pibbo");  // all on: the leader stays
    EXPECT_FALSE(freed);  // freed by the third landing, not by entering
    // No frame runs between the entries and this check, so nobody has had time to land. Places are
    // taken inside the trigger call, while the filled report belongs to the landing.
    EXPECT_EQ(filled, 0);
    plank->Unstuck();
    EXPECT_EQ(plank->CharactersOnPlank(), 0);
    EXPECT_FALSE(plank->IsPilingVorbo());
}

// Heroes moved by their own movement: a walker walks up, jumps on and lands; a flying one lands
// at once. Each landing tilts the plank one step and restarts the try-to-free; the third frees.
TEST_F(VehicleTest, HeroesLandOnThePlankThroughTheirOwnMovement) {
    auto* pivot = SceneObject::Create("Tilt")->transform();
    StuckInSlimeLeverPlank::Parts parts;
    parts.rotatingTransform = pivot;
    // The places lie at x = -1, 0 and 1, so a hero's final x shows which one it took: the first to
    // enter ends at -1, the second at 0.
    for (int i = 0; i < 3; ++i)
        parts.plankPositions[static_cast<std::size_t>(i)] =
            Place("PlankPlace" + std::to_string(i), {static_cast<float>(i) - 1, 1, -3});
    plank->SetPlankParts(parts);
    auto* animator = vehicle->sceneObject()->AddComponent<engine::Animator>();
    auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
    for (auto* trigger : {"TryToUnstuck", "Unstuck", "Idle"})
        controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    controller->AddLayer("Base Layer").states.push_back(engine::AnimatorState{});
    animator->SetRuntimeAnimatorController(controller);
    // A fresh set of parts replaces the one the fixture gave the vehicle, so the barrel place,
    // plank place and actor are read back from the vehicle and put in again. Leaving one out would
    // pass it on empty.
    StuckInSlimeVehicleController::Parts vehicleParts;
    vehicleParts.vehicleAnimator = animator;
    vehicleParts.barrel = vehicle->GetLeverFulcrumAssemblePosition(FulcrumType::Barrel);
    vehicleParts.plank = vehicle->PlankPosition();
    vehicleParts.actor = vehicle->Actor();
    vehicle->SetParts(vehicleParts);
    int strains = 0, filled = 0;
    bool freed = false;
    subs.push_back(engine::Subscribe(plank, &StuckInSlimeLeverPlank::AddOnPlankPositionFilled,
                                     &StuckInSlimeLeverPlank::RemoveOnPlankPositionFilled,
                                     Quillmoth::Core::Delegate<>([&] { ++filled; })));
    subs.push_back(
        engine::Subscribe(vehicle, &StuckInSlimeVehicleController::AddOnVehicleUnstuck,
                          &StuckInSlimeVehicleController::RemoveOnVehicleUnstuck,
                          StuckInSlimeVehicleController::Handler([&] { freed = true; })));
    // Counts a strain and clears its trigger in one step. The trigger stays set until it is reset,
    // so without the reset one strain would be counted on every poll. Two strains between polls
    // would count as one, which is why the waits below poll as they go.
    auto strained = [&] {
        if (animator->IsTriggerSet("TryToUnstuck")) {
            ++strains;
            animator->ResetTrigger("TryToUnstuck");
        }
    };
    vehicle->StuckCar(true);
    plank->SetIsPilingVorbos(vehicle);
    Seconds(0.6);
    auto enter = [&](testkit::levels::TestHero& h) {
        plank->OnTriggerEnter(h.object->GetComponent<engine::Collider>());
    };
    // A hero has settled when its body is kinematic and its ground probe is off. Both are needed,
    // because the body alone says nothing about whether the hero's own ground check could still
    // act on it.
    auto landed = [](testkit::levels::TestHero& h) {
        return h.body->isKinematic() && !h.groundCheck->IsProbing();
    };

    // Zinni walks to one unit in front of its place, then jumps; the tilt keeps it on its place.
    enter(zinni);
    // Entering only starts the approach: the hero is still in ground mode and has yet to walk up
    // and jump. The wait that follows has a limit of 8 s, so a hero that never arrives fails the
    // test instead of hanging it.
    EXPECT_EQ(zinni.movement->CurrentMode(), testkit::levels::HeroParts::Mode::Ground);
    ASSERT_TRUE(RunUntil([&] { return landed(zinni); }, 8)) << log.Dump();
    EXPECT_TRUE(zinni.animator->IsTriggerSet("JumpLand"));
    Seconds(1.05);
    // The plank leans by 15 degrees when empty and each landing takes off 5: 10 after the first
    // hero, 5 after the second. The wait of 1.05 s before this check gives the turn time to
    // finish.
    EXPECT_NEAR(pivot->rotation().eulerAngles().z, 10, 0.5f);
    EXPECT_NEAR(zinni.object->transform()->position().y, 1 - 0.14f, 0.01f);

    // Bunjo is carried in the air: it takes the next place at once, in flight.
    auto lift = [&](testkit::levels::TestHero& h) {
        h.movement->SetFreeDestination(Tamblin::Levels::Characters::Movement::FreeMovementData(
            h.object->transform()->position() + engine::Vector3(0, 2, 0), false, 1, false));
    };
    lift(bunjo);
    Seconds(0.5);
    strained();
    EXPECT_EQ(strains, 1);  // 1 s after the only landing
    enter(bunjo);
    ASSERT_TRUE(RunUntil(
        [&] {
            strained();
            return landed(bunjo);
        },
        3))
        << log.Dump();
    EXPECT_NEAR(bunjo.object->transform()->position().x, 0, 0.02f);
    // Polls after every frame instead of once at the end, so a strain raised twice would be
    // counted twice. The total has to be exactly 2: the one counted after Zinni's landing and one
    // after Bunjo's.
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        strained();
    }
    EXPECT_EQ(strains, 2);  // the second landing restarted it
    EXPECT_EQ(filled, 2);
    EXPECT_NEAR(pivot->rotation().eulerAngles().z, 5, 0.5f);
    // Entering the plank locks the level and landing releases it, so between two heroes the player
    // is free to bring the next one.
    EXPECT_FALSE(interaction->IsLocked());

    // The third frees the vehicle on landing: no strain, no report.
    lift(pibbo);
    Seconds(0.1);
    enter(pibbo);
    ASSERT_TRUE(RunUntil([&] { return freed; }, 4)) << log.Dump();
    // A strain comes 1 s after a landing, so 3 s without a new one shows that the third landing
    // started none. Checking right after the vehicle came free would prove nothing.
    Seconds(3);
    strained();
    EXPECT_EQ(strains, 2);
    EXPECT_EQ(filled, 2);
    EXPECT_TRUE(animator->IsTriggerSet("Unstuck"));
}

// A hero let go beside the plank is in the air mode but on the floor: its probe finding the floor
// must not end its flight to its place, or it would hold the place and the level's lock for good.
TEST_F(VehicleTest, AHeroLetGoByTheFloorStillFliesToItsPlace) {
    // Only the places are filled in, with no rotating transform, so this test is about the flight
    // alone and does not look at the tilt.
    StuckInSlimeLeverPlank::Parts parts;
    for (int i = 0; i < 3; ++i)
        parts.plankPositions[static_cast<std::size_t>(i)] =
            Place("PlankPlace" + std::to_string(i), {static_cast<float>(i) - 1, 1, -3});
    plank->SetPlankParts(parts);
    vehicle->StuckCar(true);
    plank->SetIsPilingVorbos(vehicle);
    Seconds(0.6);
    // A target just 0.05 above the hero is enough to switch it to free mode while it practically
    // stands on the floor. The mode is checked below, since a hero in ground mode would walk up
    // and never reach the case under test.
    zinni.movement->SetFreeDestination(Tamblin::Levels::Characters::Movement::FreeMovementData(
        zinni.object->transform()->position() + engine::Vector3(0, 0.05f, 0), false, 1, false));
    Seconds(0.2);
    ASSERT_EQ(zinni.movement->CurrentMode(), testkit::levels::HeroParts::Mode::Free);
    auto* probe = engine::ConfigAsset::CreateInstance<
        Tamblin::Levels::Characters::Movement::GroundCheckConfig>();
    // Starting 0.5 above the hero and reaching 1 unit, the check extends 0.5 below it, well past
    // the 0.05 gap to the floor. The probe therefore finds ground right from the start of the
    // flight.
    probe->LocalOffset = {0, 0.5f, 0};
    probe->CheckDistance = 1;
    probe->CheckRadius = 0.3f;
    zinni.groundCheck->SetConfig(probe);
    plank->OnTriggerEnter(zinni.object->GetComponent<engine::Collider>());
    ASSERT_TRUE(RunUntil(
        [&] { return zinni.body->isKinematic() && zinni.animator->IsTriggerSet("JumpLand"); }, 3))
        << log.Dump();
    EXPECT_NEAR(zinni.object->transform()->position().x, -1, 0.05f);
    EXPECT_FALSE(zinni.groundCheck->IsProbing());
}

TEST_F(VehicleTest, StuckAndFreeSwitchItsCollidersWalkableSurfacesAndTimedSounds) {
    auto* body = SceneObject::Create("Body")->AddComponent<engine::BoxCollider>();
    auto* overlap = SceneObject::Create("Overlap")->AddComponent<engine::BoxCollider>();
    auto* pusher = SceneObject::Create("Pusher");
    auto* walk = SceneObject::Create("NavMesh");
    auto* stuckWalk = SceneObject::Create("StuckNavMesh");
    auto* obstacle = vehicle->sceneObject()->AddComponent<engine::NavMeshObstacle>();
    StuckInSlimeVehicleController::Parts parts;
    parts.actor = vehicle->Actor();
    parts.normalCollider = body;
    parts.overlapColliders = {engine::Ref<engine::Collider>(overlap)};
    parts.actorPusher = pusher;
    parts.navMesh = walk;
    parts.stuckNavMesh = stuckWalk;
    vehicle->SetParts(parts);
    vehicle->SetNavMeshObstacle(obstacle);
    auto sound = [](const char* key) {
        auto* s = engine::ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
        s->SetSoundKey(key);
        return s;
    };
    StuckInSlimeVehicleController::Sounds sounds;
    sounds.driveIn = sound("SFX_In");
    sounds.honk = sound("SFX_Honk");
    sounds.gettingStuck = sound("SFX_Stuck");
    sounds.uhOh = sound("SFX_UhOh");
    vehicle->SetSounds(sounds);

    vehicle->Initialize();
    // Box colliders that nobody has touched would hide a missing call, so the check comes before
    // the vehicle sticks: initializing has to put the vehicle in its free state with both
    // colliders off.
    EXPECT_FALSE(body->enabled());
    EXPECT_FALSE(overlap->enabled());
    vehicle->StuckCar(true);  // the first round sticks silently
    EXPECT_TRUE(body->enabled() && overlap->enabled());
    EXPECT_FALSE(pusher->activeSelf());
    EXPECT_FALSE(walk->activeSelf());
    EXPECT_TRUE(stuckWalk->activeSelf());
    EXPECT_TRUE(obstacle->carving());
    // The wait goes past the 1 s at which a later round plays its second sound, so the silence
    // covers both sounds and not only the immediate one.
    Seconds(1.1);
    EXPECT_FALSE(log.Matches("PlaySound \"SFX_(Stuck|UhOh)\"")) << log.Dump();
    // Coming free reverses each switch made by sticking: both colliders and the carving go off,
    // the pusher and the normal walkable surface come on, and the stuck surface goes off. The two
    // surfaces are never on together in either state.
    vehicle->UnstuckCar();
    EXPECT_FALSE(body->enabled() || overlap->enabled());
    EXPECT_TRUE(pusher->activeSelf() && walk->activeSelf());
    EXPECT_FALSE(stuckWalk->activeSelf());
    EXPECT_FALSE(obstacle->carving());

    vehicle->StuckCar(false);  // later rounds: at once, then 1 s later
    EXPECT_TRUE(log.Matches("PlaySound \"SFX_Stuck\""));
    // The log is not cleared during this test, so a check that a sound is absent covers everything
    // up to here. It has to stand before the wait that lets the sound play, because afterwards it
    // could no longer hold.
    EXPECT_FALSE(log.Matches("PlaySound \"SFX_UhOh\""));
    Seconds(1.1);
    EXPECT_TRUE(log.Matches("PlaySound \"SFX_UhOh\""));
    vehicle->PlayDriveInSounds();  // the engine at 3 s, the honk at 4.5 s
    // The waits add up from the call: at 2.9 s there is no engine yet, at 3.1 s it has started but
    // the honk has not, and at 4.6 s the honk has sounded as well.
    Seconds(2.9);
    EXPECT_FALSE(log.Matches("PlaySound \"SFX_In\""));
    Seconds(0.2);
    EXPECT_TRUE(log.Matches("PlaySound \"SFX_In\""));
    EXPECT_FALSE(log.Matches("PlaySound \"SFX_Honk\""));
    Seconds(1.5);
    EXPECT_TRUE(log.Matches("PlaySound \"SFX_Honk\""));
}

// A settled hero leaving the trigger is taken off a second later and the plank tilts back; the
// pivot follows who carries the plank.
TEST_F(VehicleTest, ASettledHeroLeavingIsTakenOffAndThePivotFollowsTheCarrier) {
    auto* pivot = SceneObject::Create("Tilt")->transform();
    auto* pivotRoot = SceneObject::Create("Pivot")->transform();
    StuckInSlimeLeverPlank::Parts parts;
    parts.rotatingTransform = pivot;
    parts.pivotPointRoot = pivotRoot;
    // The two offsets differ so that the root's local position tells which one was applied: x = 1
    // while a hero carries the plank, x = 2 once it is let go. The change shows after the update
    // call, which the test makes itself each time the carrier changes.
    parts.pivotOffsetWhenGrabbed = {1, 0, 0};
    parts.defaultPivot = {2, 0, 0};
    for (int i = 0; i < 3; ++i)
        parts.plankPositions[static_cast<std::size_t>(i)] =
            Place("PlankPlace" + std::to_string(i), {static_cast<float>(i) - 1, 1, -3});
    plank->SetPlankParts(parts);

    Carry(plankPiece, zinni);
    plank->UpdatePlankPivotPoint();
    EXPECT_EQ(pivotRoot->localPosition(), engine::Vector3(1, 0, 0));
    plankPiece.capturable->capturer = nullptr;
    plank->UpdatePlankPivotPoint();
    EXPECT_EQ(pivotRoot->localPosition(), engine::Vector3(2, 0, 0));

    vehicle->StuckCar(true);
    plank->SetIsPilingVorbos(vehicle);
    Seconds(0.6);
    auto* collider = zinni.object->GetComponent<engine::Collider>();
    plank->OnTriggerEnter(collider);
    // Walking up can take a hero out of the trigger again, so an exit before the landing must not
    // remove it. Otherwise it would lose its place halfway and the wait below would run out.
    plank->OnTriggerExit(collider);  // on its way: it stays
    ASSERT_TRUE(RunUntil([&] { return zinni.animator->IsTriggerSet("JumpLand"); }, 8));
    Seconds(1.1);
    EXPECT_NEAR(pivot->rotation().eulerAngles().z, 10, 0.5f);
    plank->OnTriggerExit(collider);  // settled: off 1 s later
    // The removal is delayed: 0.9 s after the exit the hero still counts as on the plank, at 1.1 s
    // it is off. Its ground probe is on again by then, so its own movement can find the floor.
    Seconds(0.9);
    EXPECT_TRUE(plank->IsCharacterOnPlank(zinni.character));
    Seconds(0.2);
    EXPECT_FALSE(plank->IsCharacterOnPlank(zinni.character));
    EXPECT_TRUE(zinni.groundCheck->IsProbing());
    Seconds(0.1);
    EXPECT_NEAR(pivot->rotation().eulerAngles().z, 15, 0.5f);  // tilted back at once
}

// --- the sticky slime ----------------------------------------------------------------------

class StickySlimeTest : public StuckInSlimeTest {
protected:
    // The object stays switched off until the blob has its name, its capture performer and its
    // systems, so nothing runs on a half-built blob. The frame at the end is part of the set-up:
    // before it the performer has not been picked up and a capture would go unnoticed.
    StickySlimeTest() {
        AddTaggedHeroes();
        auto* object = SceneObject::Create("Blob");
        object->SetActive(false);
        object->transform()->SetPosition({0, 0, -5});
        blob = object->AddComponent<StickySlimeCharacterActor>();
        blob->SetName("actor_blob");
        hold = object->AddComponent<TestHold>();
        blob->SetActionPerformers(
            {engine::Ref<Game::Interaction::Performers::ActionPerformerBase>(hold)});
        blob->SetSystems(
            std::shared_ptr<Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem>(
                cameras),
            std::shared_ptr<
                Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem>(
                signaling));
        object->SetActive(true);
        // A null actor is recorded as "none", so a report without an actor would show up in the
        // list instead of crashing the handler.
        blob->SetOnTargetStuck([this](Game::Interaction::Actors::IActor* a) {
            stuck.push_back(a ? a->Name() : "none");
        });
        Frames(1);  // Start finds the capture performer
    }
    // The performer has to hold the actor before the action starts, because the blob learns from
    // it whom it caught. The action goes through the blob by the performer's id, the same path a
    // real capture takes, rather than straight to the performer.
    void Capture(Game::Interaction::Actors::IActor* actor) {
        hold->held = actor;
        blob->PerformAction(
            hold->ActionId(),
            std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>());
    }
    StickySlimeCharacterActor* blob = nullptr;
    TestHold* hold = nullptr;
    std::vector<std::string> stuck;
};

TEST_F(StickySlimeTest, CapturedHeroIsPulledInAndHintedWhileHeld) {
    Capture(bunjo.actor);
    EXPECT_TRUE(log.Matches("On capture START .* : capturee : actor_character_bunjo"))
        << log.Dump();
    EXPECT_TRUE(signaling->IsRegistered(blob));
    // The hint has two steps: it is registered when the capture starts but becomes active only
    // after the pull, which is over within 0.4 s. Cancelling the hold removes the registration
    // altogether.
    EXPECT_FALSE(signaling->IsActive(blob));  // resumed once the pull is over
    Seconds(0.4);
    EXPECT_THAT(stuck, ::testing::ElementsAre("actor_character_bunjo"));
    EXPECT_TRUE(signaling->IsActive(blob));
    EXPECT_NEAR(bunjo.object->transform()->position().x, 0, 0.05f);
    hold->CancelAction();
    EXPECT_FALSE(signaling->IsRegistered(blob));
}

TEST_F(StickySlimeTest, ACapturedActorWithoutAHeroIsAnErrorAndThePullStillCompletes) {
    auto* thing = SceneObject::Create("Thing")->AddComponent<Actor>();
    thing->SetName("thing");
    Capture(thing);
    Seconds(0.4);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "character stuck doesn't have a CharacterComponent."))
        << log.Dump();
    // The report names the actor itself and not "none": the missing hero component costs an error
    // in the log, but the captured actor is still passed on, so whoever waits for the report is
    // not left waiting.
    EXPECT_THAT(stuck, ::testing::ElementsAre("thing"));
}

TEST_F(StickySlimeTest, VehicleSlimeObstacleFollowsStuckAndFree) {
    auto* object = SceneObject::Create("Puddle");
    auto* puddle = object->AddComponent<StickySlimeVehicleActor>();
    auto* obstacle = object->AddComponent<engine::NavMeshObstacle>();
    puddle->SetParts(nullptr, obstacle);
    // Switched off by hand first, so that finding it on after the next call can only be that
    // call's doing.
    obstacle->SetEnabled(false);
    puddle->EnableNavMesh();
    EXPECT_TRUE(obstacle->enabled());
    puddle->CaptureVehicle();
    puddle->FreeVehicle();
    EXPECT_FALSE(obstacle->enabled());
}

// While a hero is stuck the others gather: each arrival stops and waves, and 2 s after the first
// the gathering is reported. Told that Pibbo comes for its fun animation, the blob reports only
// Pibbo's arrival, a second after it.
TEST_F(StickySlimeTest, HeroesGatherRoundTheStuckOneAndFunArrivalsAreReported) {
    int gathered = 0;
    std::vector<std::string> funArrivals;
    std::vector<engine::Subscription> subs;
    subs.push_back(
        engine::Subscribe(blob, &StickySlimeCharacterActor::AddOnCharactersGatheredAroundNpc,
                          &StickySlimeCharacterActor::RemoveOnCharactersGatheredAroundNpc,
                          Quillmoth::Core::Delegate<>([&] { ++gathered; })));
    subs.push_back(engine::Subscribe(
        blob, &StickySlimeCharacterActor::AddOnCharacterGatheredAroundNpcForFunAnimation,
        &StickySlimeCharacterActor::RemoveOnCharacterGatheredAroundNpcForFunAnimation,
        Quillmoth::Core::Delegate<Game::Interaction::Actors::IActor*>(
            [&](Game::Interaction::Actors::IActor* a) { funArrivals.push_back(a->Name()); })));
    auto collider = [](testkit::levels::TestHero& h) {
        return h.object->GetComponent<engine::Collider>();
    };
    blob->OnTriggerStay(collider(zinni));  // nobody stuck yet: no gathering
    Capture(bunjo.actor);
    Seconds(0.4);  // the pull is over
    // A stay callback repeats for as long as a hero stands in the trigger, so the same hero
    // arriving twice must count once. The single report after 2.1 s confirms it.
    blob->OnTriggerStay(collider(zinni));
    blob->OnTriggerStay(collider(zinni));  // once each
    EXPECT_TRUE(zinni.animator->IsTriggerSet("Wave"));
    Seconds(2.1);
    EXPECT_EQ(gathered, 1);
    // Pibbo arrives after the report and must not open a second gathering for the same stuck hero,
    // so the count is still 1 after another full wait.
    blob->OnTriggerStay(collider(pibbo));  // the window has closed
    Seconds(2.1);
    EXPECT_EQ(gathered, 1);

    StickySlimeCharacterActor::Parts parts;
    parts.pibbo = pibbo.actor;
    parts.bunjo = bunjo.actor;
    blob->SetParts(parts);
    // From here the blob waits for one particular hero. Zinni's stay is ignored although it is in
    // the trigger, and Pibbo's is reported between 0.9 and 1.1 s after its arrival.
    blob->CharacterGoingToDoFunAnimation(pibbo.actor);
    blob->OnTriggerStay(collider(zinni));  // not the one awaited
    blob->OnTriggerStay(collider(pibbo));
    Seconds(0.9);
    EXPECT_TRUE(funArrivals.empty());
    Seconds(0.2);
    EXPECT_THAT(funArrivals, ::testing::ElementsAre(testkit::levels::kPibboName));
}

// --- the activity --------------------------------------------------------------------------

TEST_F(ActivityTest, AConfigOfAnotherTypeLeavesTheAreaInert) {
    // A config of the general type with a camera set: it is a valid object, just not of the type
    // this activity needs, so the type check has to catch it and not a null check.
    auto* other =
        engine::ConfigAsset::CreateInstance<Game::Levels::Activities::Config::ActivityConfig>();
    other->SetMainCameraId("main");
    auto parts = MakeActivity<StuckInSlimeActivity>("stuck", other);
    Frames(1);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Invalid config")) << log.Dump();
    // Activating still marks the area as active, so the level can enter and leave it as usual.
    // What is missing is the state machine, and with it the lock, which nothing would ever
    // release.
    parts.activity->Activate();
    EXPECT_TRUE(parts.activity->IsActive());
    EXPECT_FALSE(parts.activity->HasStateMachine());
    EXPECT_FALSE(interaction->IsLocked());
    parts.activity->Deactivate();
}

TEST_F(ActivityTest, MissingContentIsNamedAndNoRoundStarts) {
    // One way to break the content, the field the error must name, and the number of lever anchors
    // handed to the activity. Cases that spoil the config keep the usual 3 anchors; the last one
    // leaves the config alone and passes 2 instead.
    struct Case {
        std::function<void()> spoil;
        std::string field;
        int leverAnchors = 3;
    };
    const std::vector<Case> cases{
        {[&] { config->StuckVehiclePrefab.pop_back(); }, "StuckVehiclePrefab"},
        {[&] { config->FulcrumPrefab.clear(); }, "FulcrumPrefab"},
        {[&] { config->StuckVehiclePrefab[1] = SceneObject::Create("Bare"); },
         "StuckVehiclePrefab 1"},
        {[] {}, "_frontOfLeverAnchors", 2},
    };
    for (const auto& c : cases) {
        // The cases spoil the config that all of them share, so both lists are copied before and
        // put back after. Without that the second case would still lack the vehicle removed by the
        // first and fail for the wrong reason.
        const auto savedVehicles = config->StuckVehiclePrefab;
        const auto savedFulcrums = config->FulcrumPrefab;
        c.spoil();
        // Clears the messages of the previous case, so the error found below comes from this
        // activity.
        log.Clear();
        auto parts = Make(c.leverAnchors);
        Frames(1);
        EXPECT_TRUE(log.Matches("\\[StuckInSlimeActivity\\] stuck: " + c.field)) << log.Dump();
        parts.activity->Activate();
        EXPECT_FALSE(parts.activity->HasStateMachine()) << c.field;
        EXPECT_EQ(parts.activity->CurrentVehicle(), nullptr);
        EXPECT_FALSE(interaction->IsLocked());
        parts.activity->Deactivate();
        engine::Object::Destroy(parts.object);
        config->StuckVehiclePrefab = savedVehicles;
        config->FulcrumPrefab = savedFulcrums;
        Frames(1);
    }
}

TEST_F(ActivityTest, FirstRoundUsesTheTruckAtThePuddleAndMakesEverythingOnce) {
    completion->completed = true;  // a later playthrough: no walk
    auto parts = Make();
    Frames(1);
    auto* activity = parts.activity;
    activity->Activate();
    ASSERT_NE(activity->Truck(), nullptr);
    EXPECT_EQ(activity->CurrentVehicle(), activity->Truck());
    EXPECT_EQ(activity->Car(), nullptr);
    EXPECT_TRUE(activity->IsVehicleStuck());
    EXPECT_EQ(activity->Truck()->transform()->position(),
              engine::Vector3(0.237f, 1.1f, -8 - 1.077f));
    Frames(1);
    EXPECT_FALSE(static_cast<bool>(fakeTruck));
    EXPECT_TRUE(interaction->IsLocked());  // until the build phase
    auto* fulcrum = activity->Fulcrum();
    ASSERT_NE(fulcrum, nullptr);

    // Leaving and coming back before the introduction ended: the same set-up again, nothing
    // made or registered twice.
    activity->Deactivate();
    EXPECT_FALSE(interaction->IsLocked());
    activity->Activate();
    // The same pointer as before shows that the second activation reused the fulcrum. The counts
    // below look at the whole trace since the start of the test, so exactly 1 means that neither
    // activation registered it again.
    EXPECT_EQ(activity->Fulcrum(), fulcrum);
    const auto& registered = level->trace();
    EXPECT_EQ(std::count(registered.begin(), registered.end(), "actor register actor_Truck"), 1)
        << ::testing::PrintToString(registered);
    EXPECT_EQ(std::count(registered.begin(), registered.end(), "actor register Barrel"), 1)
        << ::testing::PrintToString(registered);

    Seconds(1.6);  // the build phase 1.5 s after the introduction
    EXPECT_EQ(activity->CurrentState(), StuckInSlimeState::CarStuck_BuildWedge);
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(activity->IsFirstActivation());

    // Leaving in the build phase keeps the round and leaves nothing locked.
    activity->Deactivate();
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(fulcrum->sceneObject()->activeSelf());  // hidden while away
    activity->Activate();
    // No time passes between activating and this check, so the round resumes directly in its build
    // phase without the 1.5 s wait of the introduction. The fulcrum is visible again in the same
    // call.
    EXPECT_EQ(activity->CurrentState(), StuckInSlimeState::CarStuck_BuildWedge);
    EXPECT_TRUE(fulcrum->sceneObject()->activeSelf());
    EXPECT_EQ(activity->CurrentVehicle(), activity->Truck());
}

}  // namespace
}  // namespace SlimeTests
