// Blast off on the level kit: a round's shapes and spawn points, the hints while heroes carry
// shapes, wrong slots and their grace, the right slot reported once, the launch button lit
// once, the press, the voiced countdown on the overlay, take-off and the next round, the
// heroes' taps, leaving mid-round, a press that fails, and a configuration of another type.
#include "activities/rocket/blast_off/blast_off.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "activities/rocket/blast_off/blast_off_activity.h"
#include "activities/rocket/blast_off/blast_off_activity_view.h"
#include "activities/rocket/blast_off/shape_controller.h"
#include "activities/rocket/blast_off/shape_performers.h"
#include "activities/rocket/blast_off/slot_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/config_asset.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "interaction/actors/actions/action_config.h"
#include "levels/contracts/i_character_visibility_system.h"
#include "levels/environment/anchor_component.h"
#include "levels/heroes/character_gatherer_controller.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"
#include "levels/level/i_level_view.h"
#include "tests/kit/levels/capturable.h"
#include "tests/kit/levels/level_kit.h"

namespace {

namespace BO = Tamblin::Activities::Rocket::BlastOff;
using BO::PieceEnum;
using CelebrationKind = Tamblin::Levels::Activities::CelebrationKind;

// Builds a rocket launch out of small scene objects and plays it through the activity. Build wires
// slots, shapes, button, rocket and overlay together, and nothing is dealt until a test calls
// Activate. From there a round runs from shapes entering slots, through the lit button and the
// press, to the countdown, take-off and the next deal. Tests feed in events by calling handlers
// directly and read the results from fakes, the signal calls, the sound log and the message log.
class FakeLevelView : public Game::Levels::Internal::UI::Views::ILevelView {
public:
    // Keeps the effect of the latest show or hide call, which is all the launch test needs to see
    // that the home button goes and comes back.
    bool homeShown = true;
    void Show() override {}
    void Hide() override {}
    void Init() override {}
    engine::rx::ObservablePtr<engine::rx::Unit> OnHomeButtonClicked() const override {
        // No test clicks the home button, so there is no stream to offer.
        return nullptr;
    }
    void HideHomeButton() override { homeShown = false; }
    void ShowHomeButton() override { homeShown = true; }
    void Dispose() override {}
};

// Holds a single flag and no count: after two locks one unlock is enough to open it. It records
// the last state and says nothing about balanced calls.
class FakeVisibility
    : public Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterVisibilitySystem {
public:
    bool locked = false;
    bool IsLocked() const override { return locked; }
    void Lock() override { locked = true; }
    void Unlock() override { locked = false; }
    void Dispose() override {}
};

// The key is what the sound log records, so it is also how PlaysOf recognises the sound.
Tamblin::Audio::SoundConfig* Sound(const std::string& key) {
    auto* s = engine::ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
    s->SetSoundKey(key);
    return s;
}

// Counts every play since the log was last cleared. Within a test the numbers only grow, so a
// later expectation includes the earlier plays.
int PlaysOf(const std::string& key) {
    const auto& plays = engine::AudioMiddleware::plays();
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [&](const auto& p) { return p.key == key; }));
}

// Gives the animator the parameters that the code under test will set, and one looping idle state
// with no transitions. A trigger or bool therefore shows what was asked for and not what an
// animation made of it.
engine::Animator* MakeAnimator(engine::SceneObject* object, std::vector<const char*> triggers,
                               std::vector<const char*> bools) {
    auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
    for (const char* t : triggers)
        controller->AddParameter(t, engine::AnimatorControllerParameterType::Trigger);
    for (const char* b : bools)
        controller->AddParameter(b, engine::AnimatorControllerParameterType::Bool);
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.loop = true;
    controller->AddLayer("Base Layer").states = {idle};
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
}

engine::SceneObject* Child(engine::Transform* parent, const std::string& name,
                           engine::Vector3 at = {}) {
    auto* o = engine::SceneObject::Create(name);
    o->transform()->SetParent(parent, false);
    // The position is set after the parent, so the parenting cannot alter it.
    o->transform()->SetPosition(at);
    return o;
}

// Declared here because MakeShape, inside the fixture, calls it before its definition further
// down.
Game::Interaction::Actors::Actions::ActionConfig* Action(const std::string& id);

// The constructor prepares what does not depend on the test: sounds, cameras, heroes and the
// configuration. Build then makes the scene with the counts a test asks for, and has to run before
// any of the helpers, which read pointers that are null or lists that are empty until then.
class BlastOffTest : public testkit::levels::LevelFixture {
protected:
    // Index i gives the kind of both shape i and slot i, so Enter(i, i) is a right placement and
    // any other pair a wrong one.
    static constexpr PieceEnum kKinds[3] = {PieceEnum::Square, PieceEnum::Circle,
                                            PieceEnum::Triangle};

    BlastOffTest() {
        // The clips last 0.1 s, far less than the one-second steps of the countdown.
        engine::AudioMiddleware::LoadSoundGroups(R"({"groups": {
            "SFX_Right": {"variations": [{"name": "r", "length": 0.1}]},
            "SFX_Wrong": {"variations": [{"name": "w", "length": 0.1}]},
            "SFX_Count": {"variations": [{"name": "c", "length": 0.1}]},
            "VO_Number": {"variations": [{"name": "n", "length": 0.1}]}}})");
        cameras->known = {"cam_blast_off", "cam_launch"};
        testkit::levels::HeroOptions heroes;
        heroes.beforeActivation = testkit::levels::GiveCarrying;
        voice = engine::ConfigAsset::CreateInstance<Tamblin::Audio::CharacterAudio>();
        // Five entries, one for each number of the countdown from 5 to 1.
        voice->SetCountDownSequence({Sound("VO_Number"), Sound("VO_Number"), Sound("VO_Number"),
                                     Sound("VO_Number"), Sound("VO_Number")});
        heroes.voice = voice;
        AddHeroes(heroes);
        party->leader = testkit::levels::kZinniName;
        config = engine::ConfigAsset::CreateInstance<BO::BlastOffActivityConfig>();
        config->SetMainCameraId("cam_blast_off");
        config->SetValues(
            {"cam_launch", nullptr, Sound("SFX_Count"), Sound("SFX_Right"), Sound("SFX_Wrong")});
    }
    // The middleware's state is static, so without the reset the plays of one test would be
    // counted in the next.
    void TearDown() override { engine::AudioMiddleware::Reset(); }

    // The defaults give a complete scene. Two spawn points are too few for three shapes, one
    // anchor leaves the other heroes without a launch position, and useConfig replaces the
    // configuration by one of another type.
    void Build(int spawnPoints = 3, int anchorCount = 3,
               Game::Levels::Activities::Config::ActivityConfig* useConfig = nullptr) {
        parts = MakeActivity<BO::BlastOffActivity>(
            "blast_off", useConfig ? useConfig : config,
            [&](ActivityParts<BO::BlastOffActivity>& p) {
                BO::BlastOff::Parts model;
                for (int i = 0; i < 3; ++i) {
                    // The slots stand at x = -3, 0 and 3. The test of the wrong slot measures its
                    // throw from these positions.
                    auto* slotObject =
                        Child(p.actors, "Slot_" + std::to_string(i), {-3.0f + 3 * i, 1.5f, 4});
                    auto* slotActor = slotObject->AddComponent<Game::Interaction::Actors::Actor>();
                    slotActor->SetName("actor_slot_" + std::to_string(i));
                    auto* trigger = slotObject->AddComponent<engine::BoxCollider>();
                    trigger->SetIsTrigger(true);
                    BO::SlotController::Parts sp;
                    // Outline k of a slot and variant k of a shape belong together; a round shows
                    // the same k on both. The outlines are made first and in order, so child k of
                    // the slot is outline k.
                    for (int k = 0; k < 3; ++k) {
                        auto* outline =
                            Child(slotObject->transform(), "Outline_" + std::to_string(k));
                        sp.shapes.push_back(outline);
                        sp.renderers.push_back(outline->AddComponent<engine::MeshRenderer>());
                    }
                    sp.trigger = trigger;
                    sp.type = kKinds[i];
                    sp.baseMaterial = baseMaterial;
                    sp.actor = slotActor;
                    auto* slot = slotObject->AddComponent<BO::SlotController>();
                    slot->SetParts(sp);
                    slots.push_back(slot);
                    slotTriggers.push_back(trigger);
                    model.slots.push_back(slot);
                }
                for (int i = 0; i < 3; ++i) model.pieces.push_back(MakeShape(p.actors, i));
                // The points lie at x = -4, -2, 0 and so on. No two share an x, which lets the
                // deal test tell them apart by that value alone.
                for (int i = 0; i < spawnPoints; ++i)
                    model.spawnPositions.push_back(Child(p.object->transform(),
                                                         "Spawn_" + std::to_string(i),
                                                         {-4.0f + 2 * i, 0.5f, 0})
                                                       ->transform());
                button = Child(p.actors, "LaunchButton", {6, 0, 2})
                             ->AddComponent<Game::Interaction::Actors::Actor>();
                button->SetName("actor_launch_button");
                // Press and IsDisabled have to exist as parameters here, as the activity sets them
                // by name.
                buttonAnimator = MakeAnimator(button->sceneObject(), {"Press"}, {"IsDisabled"});
                buttonParticles =
                    Child(button->transform(), "Burst")->AddComponent<engine::ParticleSystem>();
                model.launchButton = button;
                auto* modelObject = Child(p.object->transform(), "Model");
                blastOff = modelObject->AddComponent<BO::BlastOff>();
                blastOff->SetParts(model);
                auto* rocketObject = Child(p.object->transform(), "Rocket", {0, 0, 5});
                rocketAnimator = MakeAnimator(rocketObject, {"TakeOff", "Emerge"}, {});
                smoke = Child(rocketObject->transform(), "Smoke");
                // Hidden at first, so that the smoke seen during the launch must have been
                // switched on by it.
                smoke->SetActive(false);
                auto* viewObject = Child(p.object->transform(), "Overlay");
                image = Child(viewObject->transform(), "Number")->AddComponent<engine::Image>();
                // Sprite n belongs to the number n + 1, so a countdown from 5 to 1 walks the list
                // backwards.
                for (int n = 0; n < 5; ++n)
                    sprites.push_back(engine::ConfigAsset::CreateInstance<engine::Sprite>());
                overlay = viewObject->AddComponent<BO::BlastOffActivityView>();
                overlay->SetParts(image, sprites, blastOff);
                // The overlay starts hidden, and its parts are set before that, so the activity
                // only has to show it.
                viewObject->SetActive(false);
                BO::BlastOffActivity::Scene scene;
                scene.view = overlay;
                scene.model = blastOff;
                scene.rocketAnchorTrigger =
                    Child(p.object->transform(), "LaunchArea")
                        ->AddComponent<
                            Tamblin::Levels::Activities::Utils::CharacterGathererController>();
                // The number of anchors decides how many heroes can be placed for the launch: with
                // a single one, the two heroes who do not press find no position and the press
                // fails.
                for (int i = 0; i < anchorCount; ++i)
                    scene.anchors.push_back(
                        Child(p.object->transform(), "Anchor_" + std::to_string(i),
                              {2.0f * i, 0, 3})
                            ->AddComponent<
                                Game::Levels::Internal::Systems::Anchors::AnchorComponent>());
                scene.kioskSignal = Child(p.object->transform(), "Kiosk", {8, 0, 0})->transform();
                scene.launchButton = button;
                scene.launchButtonSignalingRoot = button->transform();
                scene.launchButtonAnimator = buttonAnimator;
                scene.buttonPusherAnchor =
                    Child(p.object->transform(), "Pusher", {6, 0, 1})->transform();
                scene.buttonParticles = buttonParticles;
                scene.rocket = rocketObject->transform();
                scene.rocketAnimator = rocketAnimator;
                scene.takeOffParticles = smoke;
                p.activity->SetScene(scene);
            });
        // The fakes go in after the scene and before any test calls Activate. The tests keep the
        // same shared objects and read the locks from them.
        parts.activity->SetSystems(interaction, levelView, visibility);
    }

    // Makes one carryable shape. The object is switched off while its components are put together
    // and switched on last, so it does not become active half wired.
    BO::PieceController* MakeShape(engine::Transform* parent, int i) {
        const std::string name = "Shape_" + std::to_string(i);
        auto* object = Child(parent, name);
        object->SetActive(false);
        auto* actor = object->AddComponent<Game::Interaction::Actors::Actor>();
        actor->SetName("actor_" + name);
        auto* body = object->AddComponent<engine::Rigidbody>();
        // Two colliders with different tasks: the sphere is a trigger that detects slots, the box
        // is solid and carries the bounce.
        auto* overlap = object->AddComponent<engine::SphereCollider>();
        overlap->SetIsTrigger(true);
        overlap->SetRadius(0.5f);
        auto* solid = object->AddComponent<engine::BoxCollider>();
        // Each shape has a physics material of its own, as the bounce is dealt per shape and a
        // shared one would change them all.
        solid->SetSharedMaterial(engine::ConfigAsset::CreateInstance<engine::PhysicsMaterial>());
        auto* captured = object->AddComponent<BO::BlastOffOnCapturedAction>();
        captured->SetActionConfig(Action("onCaptured"));
        actor->SetActionPerformers({captured});
        auto* container = Child(object->transform(), "Shapes");
        BO::PieceController::Parts pp;
        pp.type = kKinds[i];
        pp.actor = actor;
        pp.root = object->transform();
        pp.overlap = overlap;
        pp.physic = solid;
        pp.body = body;
        pp.freeScale = {1.2f, 1.2f, 1.2f};
        pp.shapeRootContainer = container->transform();
        for (int k = 0; k < 3; ++k) {
            auto* variant = Child(container->transform(), "Variant_" + std::to_string(k));
            // A separate material for every variant. The names repeat within a shape, but the
            // tests compare pointers, so a filled slot must have taken over the very material of
            // the variant shown.
            variant->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
                engine::Material::Create(name + "_paint"));
            pp.shapes.push_back(variant);
        }
        auto* piece = object->AddComponent<BO::PieceController>();
        piece->SetParts(pp);
        // The action and the shape need each other: the actor has to know the action before the
        // shape is given its actor, so the link back comes last.
        captured->SetPieceController(piece);
        object->SetActive(true);
        return piece;
    }

    BO::PieceController* Piece(int i) const { return blastOff->Pieces()[i]; }
    // Calls the trigger handler directly with the slot's collider. The shape does not have to move
    // there, and the physics step plays no part in the result.
    void Enter(int piece, int slot) { Piece(piece)->OnTriggerEnter(slotTriggers[slot]); }
    // Fills the slots in index order, each with its own kind. Shapes must be free to be placed, so
    // a test that carries one lets go of it first.
    void FillAll() {
        for (int i = 0; i < 3; ++i) Enter(i, i);
    }
    // Returns the first active variant, or -1 when none is shown. The comparison with ShownOutline
    // relies on both counting in the same order.
    int ShownShape(const BO::PieceController* piece) const {
        const auto shapes = piece->Shapes();
        for (std::size_t k = 0; k < shapes.size(); ++k)
            if (shapes[k]->activeSelf()) return static_cast<int>(k);
        return -1;
    }
    int ShownOutline(int slot) const {
        for (int k = 0; k < 3; ++k)
            if (slots[slot]->transform()->GetChild(k)->sceneObject()->activeSelf()) return k;
        return -1;
    }
    // Needs an outline to be shown on the slot, since ShownOutline's result is used as the child
    // index.
    engine::Material* OutlineMaterial(int slot) const {
        return slots[slot]
            ->transform()
            ->GetChild(ShownOutline(slot))
            ->sceneObject()
            ->GetComponent<engine::MeshRenderer>()
            ->sharedMaterial();
    }
    // Turning the calls into a set drops order and repeats, so a test can state who was signalled
    // without fixing how often or in which sequence.
    std::set<std::string> Names(const std::vector<std::string>& calls) const {
        return {calls.begin(), calls.end()};
    }

    Tamblin::Audio::CharacterAudio* voice = nullptr;
    BO::BlastOffActivityConfig* config = nullptr;
    // The material of an empty slot's outline. It is compared by pointer after leaving, to see
    // that the filled look is gone.
    engine::Material* baseMaterial = engine::Material::Create("SlotBase");
    std::shared_ptr<FakeLevelView> levelView = std::make_shared<FakeLevelView>();
    std::shared_ptr<FakeVisibility> visibility = std::make_shared<FakeVisibility>();
    ActivityParts<BO::BlastOffActivity> parts;
    // This and the scene pointers below are filled in by Build and stay null until then.
    BO::BlastOff* blastOff = nullptr;
    std::vector<BO::SlotController*> slots;
    std::vector<engine::BoxCollider*> slotTriggers;
    Game::Interaction::Actors::Actor* button = nullptr;
    engine::Animator* buttonAnimator = nullptr;
    engine::ParticleSystem* buttonParticles = nullptr;
    engine::Animator* rocketAnimator = nullptr;
    engine::SceneObject* smoke = nullptr;
    engine::Image* image = nullptr;
    std::vector<engine::Sprite*> sprites;
    BO::BlastOffActivityView* overlay = nullptr;
};

Game::Interaction::Actors::Actions::ActionConfig* Action(const std::string& id) {
    auto* action =
        engine::ConfigAsset::CreateInstance<Game::Interaction::Actors::Actions::ActionConfig>();
    action->SetId(id);
    return action;
}

TEST_F(BlastOffTest, EachRoundDealsAShapePerPairOnFreeSpawnPoints) {
    Build();
    parts.activity->Activate();
    EXPECT_EQ(completion->sets, 1);
    for (int round = 0; round < 6; ++round) {
        // A set per round: three shapes must leave three different x values, so two shapes on one
        // point would shrink it to two.
        std::set<std::string> points;
        for (int i = 0; i < 3; ++i) {
            auto* piece = Piece(i);
            EXPECT_TRUE(piece->sceneObject()->activeSelf());
            const auto at = piece->LastPositionToAppear();
            points.insert(std::to_string(at.x));
            EXPECT_EQ(ShownShape(piece), ShownOutline(i)) << "pair " << i;
            EXPECT_FALSE(slots[i]->IsFilled());
            EXPECT_TRUE(slotTriggers[i]->enabled());
            // Asks for the box, the solid collider; the trigger sphere on the same object has no
            // material set.
            const float bounce = dynamic_cast<engine::Collider*>(
                                     piece->sceneObject()->GetComponent<engine::BoxCollider>())
                                     ->sharedMaterial()
                                     ->bounciness();
            EXPECT_GE(bounce, 0.2f);
            EXPECT_LE(bounce, 0.4f);
        }
        EXPECT_EQ(points.size(), 3u) << "every point used once in round " << round;
        // Deals the next round straight from the model, without a launch between, so the slots,
        // triggers and bounce have to be renewed by the deal itself.
        blastOff->LoadNextRound();
    }
    EXPECT_FALSE(log.Matches("No free spawn position")) << log.Dump();
}

TEST_F(BlastOffTest, WithTooFewSpawnPointsATakenOneIsReusedWithAnError) {
    // Two points serve the first two shapes. The third finds none free, which brings exactly one
    // error, and it still has to appear, or the round could not be finished.
    Build(2);
    parts.activity->Activate();
    EXPECT_EQ(log.Count(engine::LogType::Error), 1) << log.Dump();
    EXPECT_TRUE(log.Matches("^\\[BlastOff::GetRandomSpawnPosition\\] No free spawn position"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Piece(i)->sceneObject()->activeSelf());
}

// With no shape carried the shapes signal; as soon as one is carried the slots do, and letting go
// turns it round again. The carry count, 1 and then 0 here, drives the change.
TEST_F(BlastOffTest, HintsMoveBetweenShapesAndSlotsWithTheCarryCount) {
    Build();
    parts.activity->Activate();
    EXPECT_TRUE(signaling->IsActive(Piece(0)->PieceActor()->Transform()));
    EXPECT_FALSE(signaling->IsActive(slots[0]->SlotActor()->Transform()));
    EXPECT_FALSE(signaling->IsActive(button->transform()));
    testkit::levels::Carry(zinni, Piece(0)->PieceActor());
    ASSERT_TRUE(Piece(0)->IsCarriedByCharacter());
    EXPECT_EQ(blastOff->CapturedPieces(), 1);
    for (int i = 0; i < 3; ++i) {
        // All three shapes fall silent, the two that nobody carries included.
        EXPECT_FALSE(signaling->IsActive(Piece(i)->PieceActor()->Transform())) << i;
        EXPECT_TRUE(signaling->IsActive(slots[i]->SlotActor()->Transform())) << i;
    }
    // A slot tapped while a hero carries: the shapes neither pulse nor resume.
    signaling->calls.clear();
    slots[2]->SlotActor()->NotifyOnActorTapped();
    EXPECT_TRUE(log.Has("actor_slot_2 tapped."));
    EXPECT_TRUE(signaling->CallsOf("signal ").empty());
    EXPECT_FALSE(signaling->IsActive(Piece(1)->PieceActor()->Transform()));
    // The leader carries shape 0: tapping its own slot gives it the wrong-slot grace.
    EXPECT_FALSE(Piece(0)->IgnoresWrongSlots());
    slots[0]->SlotActor()->NotifyOnActorTapped();
    EXPECT_TRUE(Piece(0)->IgnoresWrongSlots());
    EXPECT_TRUE(log.Has("actor_character_zinni - is Carrying actor_Shape_0 to actor_slot_0"));
    Piece(0)->CancelCapture();
    EXPECT_EQ(blastOff->CapturedPieces(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(signaling->IsActive(Piece(i)->PieceActor()->Transform())) << i;
        EXPECT_FALSE(signaling->IsActive(slots[i]->SlotActor()->Transform())) << i;
    }
    signaling->calls.clear();
    slots[1]->SlotActor()->NotifyOnActorTapped();
    // With empty hands a tap on a slot points the child to the shapes, whichever slot it was.
    EXPECT_EQ(Names(signaling->CallsOf("signal ")),
              (std::set<std::string>{"Shape_0", "Shape_1", "Shape_2"}));
}

TEST_F(BlastOffTest, AWrongSlotThrowsTheShapeBackUnlessItsGraceRuns) {
    Build();
    parts.activity->Activate();
    auto* piece = Piece(0);
    // A square entering the circle's slot at x = 0.
    Enter(0, 1);
    EXPECT_TRUE(log.Has("PIECE WRONGLY PLACED!"));
    EXPECT_EQ(PlaysOf("SFX_Wrong"), 1);
    EXPECT_TRUE(
        log.Matches("^\\[PieceController::OnTriggerEnter\\] _isCarriedByCharacter: false "
                    "\\| _potentialSlots: 1 \\| _isPositioned: true \\| _isCorrect: false "
                    "\\| _lastPotentialSlot: Slot_1$"))
        << log.Dump();
    // Thrown half a unit in front of the slot and off to the side; locked until it lands.
    EXPECT_TRUE(piece->PieceActor()->IsLocked());
    EXPECT_FALSE(piece->IsPositioned());
    // Even its own slot must refuse the shape in flight, or a throw could place it by accident.
    Enter(0, 0);
    EXPECT_FALSE(slots[0]->IsFilled()) << "no slot takes a flying shape";
    Seconds(0.7);
    EXPECT_FALSE(piece->PieceActor()->IsLocked());
    // Slot 1 stands at x = 0, so the shape has to land left of -1.9, well clear of the slot that
    // refused it.
    EXPECT_LT(piece->PieceRoot()->position().x, slots[1]->transform()->position().x - 1.9f);
    // Carried with the grace: the wrong slot is ignored, the hero keeps it.
    testkit::levels::Carry(zinni, piece->PieceActor());
    // Three seconds of grace. The entry at once is ignored without a sound; the one after 3.1 s
    // counts again, plays the second wrong sound and takes the shape from the hero.
    piece->DisableTemporarilyWrongSlot(3);
    Enter(0, 2);
    EXPECT_TRUE(log.Has(BO::PieceController::kIgnoredWrongSlotWarning));
    EXPECT_TRUE(piece->IsCarriedByCharacter());
    EXPECT_EQ(PlaysOf("SFX_Wrong"), 1);
    Seconds(3.1);
    Enter(0, 2);
    EXPECT_EQ(PlaysOf("SFX_Wrong"), 2);
    EXPECT_FALSE(piece->IsCarriedByCharacter());
}

TEST_F(BlastOffTest, ADraggedShapeInItsSlotIsReportedOnceAndTheLastLightsTheButtonOnce) {
    Build();
    parts.activity->Activate();
    EXPECT_TRUE(buttonAnimator->GetBool("IsDisabled"));
    int placed = 0;
    // The returned subscription is kept in a variable so that it lasts as long as the counting is
    // needed.
    auto counting = blastOff->OnPiecePlacedCorrectly.Subscribe([&] { ++placed; });
    auto* piece = Piece(1);
    // The order is that of a real drop: the drag is still on when the shape meets the slot, and
    // its end arrives afterwards. Exactly one sound and one celebration show that the end did not
    // place it twice.
    piece->OnDragStarted();
    Enter(1, 1);
    // The placement's cancel ends the drag: its end must not place the shape again.
    piece->OnDragEnded();
    EXPECT_EQ(PlaysOf("SFX_Right"), 1);
    EXPECT_EQ(party->celebrations, (std::vector<CelebrationKind>{CelebrationKind::Medium}));
    EXPECT_TRUE(slots[1]->IsFilled());
    EXPECT_FALSE(slotTriggers[1]->enabled());
    // The filled slot takes the material of the variant shown, while the shape itself disappears.
    EXPECT_EQ(OutlineMaterial(1),
              piece->CurrentShape()->GetComponent<engine::MeshRenderer>()->sharedMaterial());
    EXPECT_FALSE(piece->sceneObject()->activeSelf());
    // Despite its name the event does not fire for each shape. It stays silent after the first and
    // comes once, with the third and last.
    EXPECT_EQ(placed, 0);
    Enter(0, 0);
    Enter(2, 2);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(PlaysOf("SFX_Right"), 3);
    for (auto* trigger : slotTriggers) EXPECT_FALSE(trigger->enabled());
    EXPECT_FALSE(buttonAnimator->GetBool("IsDisabled"));
    EXPECT_TRUE(buttonParticles->isPlaying());
    EXPECT_TRUE(signaling->IsActive(button->transform()));
    // The burst is stopped by hand, so if a second report lit the button again it would be playing
    // once more.
    buttonParticles->Stop();
    parts.activity->OnPiecePlaced();
    EXPECT_FALSE(buttonParticles->isPlaying()) << "lit once, not again while lit";
}

// Walks through a whole launch in one go. Five seconds count down, the take-off is over about 2 s
// later, control returns within 3 s more, and the new round is ready within another 6 s. Each
// check depends on the time used up by those before it.
TEST_F(BlastOffTest, ThePressCountsDownOnTheOverlayTakesOffAndStartsTheNextRound) {
    Build();
    parts.activity->Activate();
    // The button does nothing while a slot is empty but pulse the empty slots.
    button->NotifyOnActorTapped();
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_EQ(signaling->CallsOf("signal ").size(), 3u);
    FillAll();
    std::vector<int> numbers;
    // Records the numbers announced; the sprites are sampled separately, which shows that model
    // and overlay agree.
    auto counting = blastOff->OnRocketCountdownUpdated.Subscribe(
        [&](BO::BlastOff*, const BO::BlastOff::OnRocketCountdownUpdatedEventArgs& a) {
            numbers.push_back(a.RemainingTime);
        });
    std::vector<engine::Sprite*> shown;
    button->NotifyOnActorTapped();
    Frames(1);
    // The fake party's push fails at once: no pause, the launch starts.
    EXPECT_TRUE(button->IsLocked());
    EXPECT_TRUE(interaction->IsLocked());
    EXPECT_TRUE(visibility->locked);
    EXPECT_FALSE(levelView->homeShown);
    // The leader's tap override is given up for the launch and has to be back when the next round
    // stands.
    EXPECT_FALSE(zinni.actor->IsOnTapOverriden());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "camera switch cam_launch"), trace.end());
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_EQ(PlaysOf("SFX_Count"), 1);
    button->NotifyOnActorTapped();
    EXPECT_EQ(PlaysOf("SFX_Count"), 1) << "a locked button does nothing";
    for (int s = 0; s < 5; ++s) {
        // The sprite is read before the second passes, so the first sample is the 5 shown right
        // after the press and the last is the 1.
        shown.push_back(image->sprite());
        EXPECT_TRUE(image->sceneObject()->activeSelf());
        Seconds(1);
    }
    EXPECT_EQ(numbers, (std::vector<int>{5, 4, 3, 2, 1}));
    // Number n uses sprites[n - 1]: 5 takes index 4, and 1 takes index 0.
    EXPECT_EQ(shown, (std::vector<engine::Sprite*>{sprites[4], sprites[3], sprites[2], sprites[1],
                                                   sprites[0]}));
    // One random pick from the party for each number, five in all, so the voice may change from
    // number to number.
    EXPECT_EQ(party->randomPicks, 5);
    Frames(2);
    EXPECT_FALSE(image->sceneObject()->activeSelf()) << "hidden at the end, the view still shown";
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_TRUE(smoke->activeSelf());
    Seconds(2.1);
    EXPECT_EQ(party->celebrations.back(), CelebrationKind::Large);
    // The locks are released in stages: the heroes' visibility with the celebration, the
    // interaction only when the camera is back.
    EXPECT_FALSE(visibility->locked);
    EXPECT_FALSE(Piece(0)->sceneObject()->activeSelf());
    EXPECT_TRUE(interaction->IsLocked());
    Seconds(3);
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_TRUE(levelView->homeShown);
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_FALSE(smoke->activeSelf());
    EXPECT_EQ(trace.back(), "camera switch cam_blast_off");
    Seconds(6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Piece(i)->sceneObject()->activeSelf());
        EXPECT_FALSE(slots[i]->IsFilled());
    }
    EXPECT_FALSE(button->IsLocked());
    EXPECT_FALSE(zinni.actor->IsLocked());
    EXPECT_TRUE(buttonAnimator->GetBool("IsDisabled"));
    EXPECT_TRUE(zinni.actor->IsOnTapOverriden());
    // A number outside the sprites shows the image and keeps its sprite.
    auto* before = image->sprite();
    blastOff->OnRocketCountdownUpdated.Invoke(blastOff,
                                              BO::BlastOff::OnRocketCountdownUpdatedEventArgs{0});
    EXPECT_EQ(image->sprite(), before);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(BlastOffTest, APressThatFailsUnlocksTheLeaderAndTheButton) {
    Build(3, 1);  // one anchor: no launch positions for the two other heroes
    parts.activity->Activate();
    FillAll();
    button->NotifyOnActorTapped();
    // The failure comes to light within two frames. Every lock taken by the press has to be
    // undone, or the child could not try again.
    Frames(2);
    EXPECT_TRUE(log.Matches("PressLaunchButton\\] 2 heroes and 0 launch positions")) << log.Dump();
    EXPECT_FALSE(button->IsLocked());
    EXPECT_FALSE(zinni.actor->IsLocked());
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(overlay->IsShown());
}

TEST_F(BlastOffTest, HeroTapsFetchShapesSayNoOrPress) {
    Build();
    parts.activity->Activate();
    // Carrying: a shake of the head and the empty slots pulse.
    testkit::levels::Carry(bunjo, Piece(2)->PieceActor());
    signaling->calls.clear();
    parts.activity->OnVorboTapped(bunjo.actor);
    EXPECT_EQ(Names(signaling->CallsOf("signal ")),
              (std::set<std::string>{"Slot_0", "Slot_1", "Slot_2"}));
    // A tapped shape that a hero carries: nobody walks.
    signaling->calls.clear();
    parts.activity->OnPieceTapped(Piece(2)->PieceActor());
    EXPECT_EQ(signaling->CallsOf("signal ").size(), 3u);
    // Every shape placed: a hero tap presses the button.
    Piece(2)->CancelCapture();
    FillAll();
    // Pibbo is tapped, not the leader: with every slot filled, a tap on another hero starts the
    // launch too.
    parts.activity->OnVorboTapped(pibbo.actor);
    Frames(1);
    EXPECT_TRUE(interaction->IsLocked());
}

// Leaves at an awkward moment, with one slot filled and one shape in a hero's hands. Both must be
// undone: the shape is dropped and hidden, the trigger is on again and the outline has its base
// material.
TEST_F(BlastOffTest, LeavingMidRoundLetsGoClearsTheRoundAndLocksNothing) {
    Build();
    parts.activity->Activate();
    Enter(1, 1);
    testkit::levels::Carry(zinni, Piece(0)->PieceActor());
    parts.activity->Deactivate();
    EXPECT_FALSE(Piece(0)->IsCarriedByCharacter());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Piece(i)->sceneObject()->activeSelf());
        EXPECT_TRUE(slotTriggers[i]->enabled());
        // The hints have to be taken off the register as well, not just silenced, since the shapes
        // are about to be hidden.
        EXPECT_FALSE(signaling->IsRegistered(Piece(i)->PieceActor()->Transform()));
    }
    EXPECT_EQ(OutlineMaterial(1), baseMaterial);
    EXPECT_FALSE(zinni.actor->IsOnTapOverriden());
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(button->IsLocked());
    EXPECT_FALSE(zinni.actor->IsLocked());
    // A tap that arrives after leaving finds no round to act on. It is answered with a warning and
    // nothing else.
    parts.activity->OnVorboTapped(zinni.actor);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, BO::BlastOffActivity::kTapWarning));
    // Back again: a fresh round.
    parts.activity->Activate();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Piece(i)->sceneObject()->activeSelf());
        EXPECT_FALSE(slots[i]->IsFilled());
    }
    // A carry count left over from the first visit would make the slots signal in place of the
    // shapes.
    EXPECT_EQ(blastOff->CapturedPieces(), 0);
    EXPECT_TRUE(zinni.actor->IsOnTapOverriden());
}

TEST_F(BlastOffTest, AConfigurationOfAnotherTypeSetsNothingUp) {
    // A plain configuration with a valid camera, so its type is the one thing that does not fit.
    auto* other = engine::ConfigAsset::CreateInstance<ActivityConfig>();
    other->SetMainCameraId("cam_blast_off");
    Build(3, 3, other);
    parts.activity->Activate();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Invalid config"));
    EXPECT_TRUE(signaling->registrations.empty());
    EXPECT_EQ(completion->sets, 0);
    EXPECT_FALSE(zinni.actor->IsOnTapOverriden());
    // The activity must not have subscribed to the slots. The tap would otherwise leave its line
    // in the log, as it does in a proper round.
    slots[0]->SlotActor()->NotifyOnActorTapped();
    EXPECT_FALSE(log.Has("actor_slot_0 tapped."));
    // Leaving has to cope with an activity that was never set up, and must not leave a lock
    // behind.
    parts.activity->Deactivate();
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(button->IsLocked());
}

TEST_F(BlastOffTest, TheLeaderDropsItsShapeForATappedOneAndGetsNoGraceForAnotherKindsSlot) {
    Build();
    parts.activity->Activate();
    testkit::levels::Carry(zinni, Piece(0)->PieceActor());
    // Slot 1 takes the circle while Zinni carries the square. The grace is given only when the
    // carried shape fits the tapped slot; the tap is noted instead on the circle, the shape that
    // belongs there.
    slots[1]->SlotActor()->NotifyOnActorTapped();
    EXPECT_FALSE(Piece(0)->IgnoresWrongSlots()) << "slot 1 takes no square";
    EXPECT_EQ(Piece(1)->LastPotentialSlot(), slots[1]);
    parts.activity->OnPieceTapped(Piece(1)->PieceActor());
    EXPECT_FALSE(Piece(0)->IsCarriedByCharacter());
    // The dropped shape lies at the leader's feet, so its capture is locked for about a second.
    // Without that the hero could pick it up again before reaching the tapped one.
    EXPECT_TRUE(Piece(0)->PieceActor()->IsActionLocked("onCaptured"));
    Seconds(1.1);
    EXPECT_FALSE(Piece(0)->PieceActor()->IsActionLocked("onCaptured"));
}

}  // namespace
