#pragma once
// The rocket pulley scene built in code: the three heroes (each can carry and be held), the cow
// and Quib (walkers with their own animations and anchors), the pole, the wheel, the rope, the
// rocket and the four slots, with the configuration's actions, affordances and animations. The
// scene's affordances are played by the test: Capture(holder, held) is what a capture affordance
// does. Every animation lasts kAnimSeconds and reports its Exit on its own.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "activities/rocket/rocket_pulley_activity.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/simple_on_captured_action_performer.h"
#include "interaction/performers/single_capture_action_performer.h"
#include "levels/drone/vorbo_modeler_ui_controller.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/environment/actor_anchors_registry.h"
#include "tests/interaction/fake_touch_service.h"
#include "tests/kit/levels/level_kit.h"

namespace RocketTests {

using Game::Interaction::Actors::Actor;
using Tamblin::Activities::Rocket::PulleyRocketActivityConfig;
using Tamblin::Activities::Rocket::RocketPulleyActivity;
using PulleyState = Tamblin::Activities::Rocket::RocketPulleyState;

// The touch service with its named holds kept.
class HoldingTouchService : public InteractionTests::FakeTouchService {
public:
    bool IsLocked() const override { return locked || !holds.empty(); }
    void Lock(const std::string& source) override { holds.insert(source); }
    void Unlock(const std::string& source) override { holds.erase(source); }
    std::set<std::string> holds;
};

struct PulleyActor {
    Actor* actor = nullptr;
    Game::Interaction::Performers::SingleCaptureActionPerformer* capture = nullptr;
    Game::Interaction::Performers::SimpleOnCapturedActionPerformer* captured = nullptr;
};

class RocketPulleyTest : public testkit::levels::LevelFixture {
protected:
    static constexpr float kAnimSeconds = 0.2f;

    RocketPulleyTest();

    // The activity on the scene; `edit` may change the scene's fields first.
    RocketPulleyActivity* Make(Game::Levels::Activities::Config::ActivityConfig* c = nullptr,
                               const std::function<void(RocketPulleyActivity::Scene&)>& edit = {});
    // The holder captures the held actor, as a capture affordance does.
    void Capture(Actor* holder, Actor* held);
    void Release(Actor* holder);
    // Activated and run to the wheel phase (the first cycle: walk, cow, drone button).
    RocketPulleyActivity* ToWheelPhase();
    // The wheel taken up to the pole by Bunjo, run to the rope phase.
    void PutWheelOnPole(RocketPulleyActivity* activity);
    // Quib's drop, run to OnRopeInteraction.
    void BringRope(RocketPulleyActivity* activity);
    // Zinni carries the rope into pull slot 1 and the pole ties it: one puller.
    void TieRope(RocketPulleyActivity* activity);
    // The next free hero into the next pull slot, after its opening.
    void AddPuller(RocketPulleyActivity* activity, testkit::levels::TestHero& hero, int slot);
    // Log lines of one text, in order.
    std::vector<std::string> Infos(const std::string& prefix = "") const;
    int Count(const std::string& line) const;
    // The animation ids started on an actor's animation, in order.
    std::vector<std::string> Played(Actor* actor) const;
    bool AffordanceOn(Actor* actor, Game::Interaction::Affordances::Affordance* a) const;

    PulleyActor MakeProp(const std::string& name, engine::Vector3 at, bool capturer,
                         bool capturable, bool draggable, bool animated = false);
    Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent* MakeAnchors(
        const std::string& actorName,
        const std::vector<std::pair<std::string, engine::Vector3>>& named,
        engine::Transform* parent = nullptr);
    // An animator on a child of `object` playing every id of the config.
    void Animate(engine::SceneObject* object);
    Game::Interaction::Affordances::Affordance* NewAffordance(const std::string& id);

    PulleyRocketActivityConfig* config = nullptr;
    std::shared_ptr<HoldingTouchService> touch = std::make_shared<HoldingTouchService>();
    // Actor name and named anchors, made in the activity; one actor's may be left out.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, engine::Vector3>>>>
        anchorSpecs;
    std::string skipAnchorsOf;
    testkit::levels::TestHero cow, quib;
    PulleyActor pole, wheel, rope, rocket, poleSlot, slot1, slot2, slot3;
    Game::Interaction::Affordances::Affordance* dragSelf = nullptr;
    engine::SceneObject* mob = nullptr;
    engine::Transform *wheelHint = nullptr, *ropeHint = nullptr, *poleWheelHint = nullptr,
                      *poleHint = nullptr, *cowLook = nullptr;
    Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent* startAnchors = nullptr;
    Tamblin::Levels::Drone::VorboModelerUIController* modeller = nullptr;
    std::vector<std::pair<Actor*, std::string>> played;
};

}  // namespace RocketTests
