/*
 * Checks precondition evaluators against actors whose capture and drag state is set by hand. The
 * fixture builds actors from fake performers and packs them into an action info by alias or by
 * role, and an evaluator then answers from that info and the fakes' current state. Tests change a
 * fake between calls and evaluate again, so one info can serve several cases. Refusals come in two
 * kinds: ordinary ones that must leave the error log empty, and those caused by missing actors or
 * performers, which must be logged or thrown. The empty-log checks therefore come before the
 * deliberate errors, as both read the same log.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/core/errors.h"
#include "engine/scene/transform.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/affordances/actor_template.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/preconditions/capture_precondition_evaluator.h"
#include "interaction/preconditions/character_interact_whith_pole_precondition_evaluator.h"
#include "interaction/preconditions/drag_precondition_evaluator.h"
#include "interaction/preconditions/interact_while_being_captured_by_tag_precondition_evaluator.h"
#include "interaction/preconditions/interact_while_capturing_precondition_evaluator.h"
#include "interaction/preconditions/steal_from_captured_character_precondition_evaluator.h"
#include "interaction/preconditions/throw_at_target_precondition_evaluator.h"
#include "tests/interaction/actor_fixture.h"

using Game::Interaction::Actors::Roles::ActorRoleConfig;
using Game::Interaction::Performers::ICapturable;
using Game::Interaction::Performers::ICapturer;
using Game::Interaction::Performers::IDragger;
using Game::Interaction::Performers::IPrioritized;
namespace Pre = Game::Interaction::Preconditions;

namespace InteractionTests {

// The capture and drag roles as state a test sets.
class FakeCapturer : public TestPerformer, public ICapturer {
    ENGINE_OBJECT(FakeCapturer, TestPerformer)
public:
    // Names of the held actors, the one source for IsCapturing and IsFull. It is independent of
    // FakeCapturable::capturer, so a test that needs both sides of a hold must set both.
    std::set<std::string> holding;
    int priority = 0;
    // The qualified call is needed: a plain Actor() would find this override and call itself
    // without end.
    IActor* Actor() const override { return TestPerformer::Actor(); }
    int Priority() const override { return priority; }
    bool IsCapturing(const std::string& name) const override { return holding.count(name) > 0; }
    void SetPriority(int value) override { priority = value; }
    // A single held name already makes the capturer full.
    bool IsFull() const override { return !holding.empty(); }
    IActor* Captured() const override { return nullptr; }
    engine::Transform* GetTransformForActor(IActor*) override { return nullptr; }
    bool IsConstraining() const override { return false; }
    void ConstrainTo(ICapturable*) override {}
    void Unconstrain() override {}
};

class FakeCapturable : public TestPerformer, public ICapturable {
    ENGINE_OBJECT(FakeCapturable, TestPerformer)
public:
    // Null means free. The being-captured, dibs and priority answers all derive from this pointer,
    // so CallDibs and a direct assignment have the same effect.
    ICapturer* capturer = nullptr;
    IActor* Actor() const override { return TestPerformer::Actor(); }
    bool IsBeingCaptured() const override { return capturer != nullptr; }
    // A free object reports priority 0, the same number as a holder with the default priority, so
    // IsBeingCaptured is needed to tell the two apart.
    int CapturerPriority() const override { return capturer ? capturer->Priority() : 0; }
    ICapturer* Capturer() const override { return capturer; }
    void CallDibs(ICapturer* by) override { capturer = by; }
    void UncallDibs() override { capturer = nullptr; }
    bool WasDibsCalled() const override { return capturer != nullptr; }
};

class FakeDragger : public TestPerformer, public IDragger, public IPrioritized {
    ENGINE_OBJECT(FakeDragger, TestPerformer)
public:
    int priority = 0;
    void RemoveTouch(int) override {}
    void CancelAllDrags() override {}
    int Priority() const override { return priority; }
};

ENGINE_REGISTER(FakeCapturer, TestPerformer, "InteractionTests.FakeCapturer",
                t.Interface<ICapturer>())
ENGINE_REGISTER(FakeCapturable, TestPerformer, "InteractionTests.FakeCapturable",
                t.Interface<ICapturable>())
ENGINE_REGISTER(FakeDragger, TestPerformer, "InteractionTests.FakeDragger", t.Interface<IDragger>())

namespace {

class PreconditionEvaluatorTest : public ActorFixture {
protected:
    // An actor whose performers are T... (action ids "a0", "a1", ... in that order).
    template <class... T>
    Actor* Make(const std::string& name, std::vector<std::string> tags = {}) {
        auto* go = engine::SceneObject::Create(name);
        // Kept inactive while the actor is assembled; name, tags, performers and injected services
        // are all in place before activation.
        go->SetActive(false);
        auto* actor = go->AddComponent<Actor>();
        actor->SetName(name);
        actor->SetTags(std::move(tags));
        std::vector<engine::Ref<Game::Interaction::Performers::ActionPerformerBase>> performers;
        // Shared by all expansions of the fold below. The comma fold runs left to right, so
        // component order, id number and position in the performers list agree:
        // Make<FakeCapturable, FakeCapturer>("hero") gives the capturable hero0 and the capturer
        // hero1.
        int i = 0;
        (
            [&] {
                auto* p = go->AddComponent<T>();
                p->SetActionConfig(Action(name + std::to_string(i++)));
                performers.emplace_back(p);
            }(),
            ...);
        actor->SetActionPerformers(std::move(performers));
        container.Inject(*actor);
        go->SetActive(true);
        return actor;
    }
    // Meant for actors that were made with a T; the callers use the result without a null check.
    template <class T>
    static T* Get(Actor* actor) {
        return actor->sceneObject()->GetComponent<T>();
    }
    ActorRoleConfig* Role(const std::string& id) {
        auto* role = engine::ConfigAsset::CreateInstance<ActorRoleConfig>();
        role->SetId(id);
        role->SetAction(Action(id));
        return role;
    }
    // Alias entries carry no role, while role entries are added under the role's id and also carry
    // the role itself. Thus {draggerRole, user} is stored under "dragger" with that role attached.
    std::shared_ptr<ActionInfo> With(std::vector<std::pair<std::string, Actor*>> byAlias,
                                     std::vector<std::pair<ActorRoleConfig*, Actor*>> byRole = {}) {
        auto info = Info();
        for (auto& [alias, actor] : byAlias) info->Add(alias, actor, {});
        for (auto& [role, actor] : byRole) info->Add(role->Id(), actor, {role});
        return info;
    }
};

TEST_F(PreconditionEvaluatorTest, CaptureTriesTheNearestCapturerFirstOnlyForItsRole) {
    Actor* owner = Make<FakeCapturable>("owner");
    Actor* far = Make<FakeCapturer>("far");
    Actor* near = Make<FakeCapturer>("near");
    Actor* mid = Make<FakeCapturer>("mid");
    // Taking the owner's untouched position as the origin, the distances are 9, 1 and 4. The
    // negative coordinate of mid makes sure that distance is compared and not the signed offset.
    far->transform()->SetPosition({0, 0, 9});
    near->transform()->SetPosition({1, 0, 0});
    mid->transform()->SetPosition({0, -4, 0});
    Pre::CapturePreconditionEvaluator evaluator;
    ActorRoleConfig* capturer = Role("capturer");
    evaluator.SetCapturer(capturer);

    Game::Interaction::Affordances::ActorTemplate other;
    other.Roles.emplace_back(Role("tapper"));
    std::vector<IActor*> candidates{far, near, mid};
    // This template asks for a different role, so the candidates must keep the order in which they
    // were given, although it is not the order of distance.
    evaluator.OrderActors(owner, other, candidates);
    EXPECT_EQ(candidates, (std::vector<IActor*>{far, near, mid}));

    Game::Interaction::Affordances::ActorTemplate capturing;
    capturing.Roles.emplace_back(capturer);
    // With the capturer's own role in the template the list is sorted in place, from far, near,
    // mid at 9, 1, 4 to near, mid, far at 1, 4, 9.
    evaluator.OrderActors(owner, capturing, candidates);
    EXPECT_EQ(candidates, (std::vector<IActor*>{near, mid, far}));
    // The info holds no actor in the capturer role, yet it is accepted: here the evaluator affects
    // the order of candidates and does not reject.
    EXPECT_TRUE(evaluator.Evaluate(With({{"a", near}})));
}

TEST_F(PreconditionEvaluatorTest, DragTakesAHeldObjectOnlyWithAStrictlyHigherPriority) {
    // In the first case nobody holds the toy, so the holder's priority of 9 plays no part. The
    // others compare 2 with 1, 2 and 3: only 2 against 1 is admitted, and the tie at 2 is refused.
    struct Case {
        bool held;
        int holderPriority;
        int draggerPriority;
        bool admitted;
    } cases[] = {{false, 9, 0, true}, {true, 1, 2, true}, {true, 2, 2, false}, {true, 3, 2, false}};
    ActorRoleConfig* draggerRole = Role("dragger");
    ActorRoleConfig* draggableRole = Role("draggable");
    Pre::DragPreconditionEvaluator evaluator;
    evaluator.SetDragger(draggerRole);
    evaluator.SetDraggable(draggableRole);
    int n = 0;
    for (const auto& c : cases) {
        // The suffix gives each case its own actors, so no hold or priority leaks from one case
        // into the next.
        const std::string k = std::to_string(n++);
        Actor* user = Make<FakeDragger>("user" + k);
        Actor* toy = Make<FakeCapturable>("toy" + k);
        Actor* holder = Make<FakeCapturer>("holder" + k);
        Get<FakeDragger>(user)->priority = c.draggerPriority;
        Get<FakeCapturer>(holder)->priority = c.holderPriority;
        // Only the toy's side of the hold is set; the holder's own set stays empty, so the answer
        // has to come through the toy's capturer.
        if (c.held) Get<FakeCapturable>(toy)->capturer = Get<FakeCapturer>(holder);
        EXPECT_EQ(evaluator.Evaluate(With({}, {{draggerRole, user}, {draggableRole, toy}})),
                  c.admitted)
            << "case " << k;
    }
    // Losing on priority is an ordinary refusal and must not be logged. This has to be checked
    // before the next calls, which log errors on purpose.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();

    Actor* plain = Make<TestPerformer>("plain");
    Actor* toy = Make<FakeCapturable>("toy");
    // The two failures are told apart in the log: first no actor fills the dragger role, then an
    // actor fills it but has no IDragger performer.
    EXPECT_FALSE(evaluator.Evaluate(With({}, {{draggableRole, toy}})));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find:dragger"));
    EXPECT_FALSE(evaluator.Evaluate(With({}, {{draggerRole, plain}, {draggableRole, toy}})));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find:IDragger for actor: plain"));
}

TEST_F(PreconditionEvaluatorTest, ThrowAndInteractNeedTheCapturerToHoldTheOther) {
    Actor* hero = Make<FakeCapturer>("hero");
    Actor* ball = Make<FakeCapturable>("ball");
    Actor* bare = Make<TestPerformer>("bare");
    ActorRoleConfig* thrower = Role("thrower");
    ActorRoleConfig* throwable = Role("throwable");
    Pre::ThrowAtTargetPreconditionEvaluator throwing;
    throwing.SetThrower(thrower);
    throwing.SetThrowable(throwable);
    Pre::InteractWhileCapturingPreconditionEvaluator interacting;
    interacting.SetCapturerAlias("capturer");
    interacting.SetCapturableAlias("capturable");
    // Both infos are built once and evaluated before and after the hold, so the changed answer can
    // come only from the capturer's state.
    auto throwInfo = With({}, {{thrower, hero}, {throwable, ball}});
    auto interactInfo = With({{"capturer", hero}, {"capturable", ball}});

    EXPECT_FALSE(throwing.Evaluate(throwInfo));
    EXPECT_FALSE(interacting.Evaluate(interactInfo));
    // Holding is matched by actor name. The ball's own capturer stays null, so the capturer's side
    // alone is enough for both evaluators.
    Get<FakeCapturer>(hero)->holding.insert("ball");
    EXPECT_TRUE(throwing.Evaluate(throwInfo));
    EXPECT_TRUE(interacting.Evaluate(interactInfo));

    // An actor absent from the info gives false and a logged error, unlike the missing performer
    // below, which throws. The alias evaluator logs the name of its setting, the role evaluator
    // the id of the role.
    EXPECT_FALSE(interacting.Evaluate(With({{"capturer", hero}})));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find:_capturableAlias"));
    EXPECT_FALSE(throwing.Evaluate(With({}, {{throwable, ball}})));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find:thrower"));
    // A capturer without its capture performer is a content fault the resolver reports.
    EXPECT_THROW(throwing.Evaluate(With({}, {{thrower, bare}, {throwable, ball}})),
                 engine::InvalidOperationException);
    EXPECT_THROW(interacting.Evaluate(With({{"capturer", bare}, {"capturable", ball}})),
                 engine::InvalidOperationException);
}

TEST_F(PreconditionEvaluatorTest, BeingCapturedByTagNeedsAHolderWithTheTag) {
    Actor* toy = Make<FakeCapturable>("toy");
    Actor* shelf = Make<FakeCapturer>("shelf", {"Shelf"});
    Actor* hand = Make<FakeCapturer>("hand", {"Hand"});
    Pre::InteractWhileBeingCapturedByTagPreconditionEvaluator evaluator;
    evaluator.SetCapturableAlias("capturable");
    evaluator.SetCapturerTag("Shelf");
    auto info = With({{"capturable", toy}});
    // The three checks go through the states of the toy: free, held by a capturer with another
    // tag, and held by one with the wanted tag. The first two are normal refusals, so the log
    // stays empty.
    EXPECT_FALSE(evaluator.Evaluate(info));
    Get<FakeCapturable>(toy)->capturer = Get<FakeCapturer>(hand);
    EXPECT_FALSE(evaluator.Evaluate(info));
    Get<FakeCapturable>(toy)->capturer = Get<FakeCapturer>(shelf);
    EXPECT_TRUE(evaluator.Evaluate(info));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

// Starts each test from a chain that the evaluator admits: the hook holds the holder and the
// holder holds the rope. Tests then break one link at a time.
class StealTest : public PreconditionEvaluatorTest {
protected:
    // The rope held by the holder, who hangs on a hook; the goer may walk ("goer0").
    Actor* goer = Make<TestPerformer, FakeCapturer, FakeCapturable>("goer");
    Actor* holder = Make<FakeCapturable, FakeCapturer>("holder");
    Actor* hook = Make<FakeCapturer>("hook");
    Actor* rope = Make<FakeCapturable>("rope");
    Pre::StealFromCapturedCharacterPreconditionEvaluator evaluator;
    // Built from goer and rope, so it must stay declared after them. It keeps the same actors
    // throughout, and later changes to their performers are seen without building it again.
    std::shared_ptr<ActionInfo> info = With({{"goer", goer}, {"targetable", rope}});

    StealTest() {
        evaluator.SetGotoAction(Action("goer0"));
        evaluator.SetGoerAlias("goer");
        evaluator.SetTargetableAlias("targetable");
        HoldRope(holder);
        Get<FakeCapturable>(holder)->capturer = Get<FakeCapturer>(hook);
    }
    // Sets both sides of the hold, the name in the capturer's set and the rope's capturer. An
    // earlier holder keeps "rope" in its set, so after a second call only the rope's own pointer
    // tells who holds it now.
    void HoldRope(Actor* by) {
        Get<FakeCapturer>(by)->holding.insert("rope");
        Get<FakeCapturable>(rope)->capturer = Get<FakeCapturer>(by);
    }
};

TEST_F(StealTest, TakesTheRopeOnlyFromAHeldHolderThatIsNotTheGoer) {
    // Establishes that the starting chain is admitted; without this, the refusals below could have
    // some other cause.
    EXPECT_TRUE(evaluator.Evaluate(info));

    Get<FakeCapturable>(holder)->capturer = nullptr;  // the holder stands on the ground
    EXPECT_FALSE(evaluator.Evaluate(info));
    // Put back so that the next refusal has a single cause, the goer being unable to walk.
    Get<FakeCapturable>(holder)->capturer = Get<FakeCapturer>(hook);

    // TestPerformer is listed first in the goer's Make call, which gives it the id goer0, the
    // go-to action the evaluator was configured with.
    Get<TestPerformer>(goer)->canPerform = false;  // cannot walk there
    EXPECT_FALSE(evaluator.Evaluate(info));
    Get<TestPerformer>(goer)->canPerform = true;
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();

    Get<FakeCapturable>(rope)->capturer = nullptr;  // nobody holds it: no line
    EXPECT_FALSE(evaluator.Evaluate(info));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();

    // The goer already holds the rope, hanging on the hook itself.
    HoldRope(goer);
    // Hanging the goer on the hook keeps the condition that the rope's holder is itself held. What
    // remains to refuse is that goer and holder are the same actor.
    Get<FakeCapturable>(goer)->capturer = Get<FakeCapturer>(hook);
    EXPECT_FALSE(evaluator.Evaluate(info));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(StealTest, LogsAMissingActorOrCapturePerformer) {
    Actor* ground = Make<FakeCapturer>("ground");
    // The ground can hold things but cannot be held, as it has no ICapturable performer. Unlike a
    // holder that is merely free, this is logged as an error.
    HoldRope(ground);
    EXPECT_FALSE(evaluator.Evaluate(info));
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "Unable to locate: ICapturable from characterToStealFrom"));
    // The hook takes the rope's place here: it is present under the alias but has only a capturer
    // performer, so the failure is the missing ICapturable and not a missing actor.
    EXPECT_FALSE(evaluator.Evaluate(With({{"goer", goer}, {"targetable", hook}})));
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "Unable to locate: ICapturable from targetableActor"));
    EXPECT_FALSE(evaluator.Evaluate(With({{"goer", goer}})));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find:_targetableAlias"));
}

TEST_F(PreconditionEvaluatorTest, PoleNeedsTheHeroInATaggedSlotAndHoldingTheWheel) {
    // Needs both performers: as a capturable it sits in the slot, and as a capturer it holds the
    // wheel.
    Actor* hero = Make<FakeCapturable, FakeCapturer>("hero");
    Actor* slot = Make<FakeCapturer>("slot", {"Slot"});
    Actor* hand = Make<FakeCapturer>("hand");
    Actor* wheel = Make<FakeCapturable>("wheel");
    Actor* pole = Make<TestPerformer>("pole");
    Actor* walker = Make<FakeCapturable>("walker");
    Pre::CharacterInteractWhithPolePreconditionEvaluator evaluator;
    evaluator.SetSlotTag("Slot");
    evaluator.SetCharacterAlias("character");
    evaluator.SetWheelAlias("wheel");
    evaluator.SetPoleAlias("pole");
    auto info = With({{"character", hero}, {"wheel", wheel}, {"pole", pole}});
    auto* held = Get<FakeCapturable>(hero);

    // Only the first case meets both conditions. The others spoil one each: a holder without the
    // tag, no holder at all, and the right slot but no wheel.
    struct Case {
        FakeCapturer* heldBy;
        bool holdsWheel;
        bool admitted;
    } cases[] = {{Get<FakeCapturer>(slot), true, true},
                 {Get<FakeCapturer>(hand), true, false},
                 {nullptr, true, false},
                 {Get<FakeCapturer>(slot), false, false}};
    for (const auto& c : cases) {
        held->capturer = c.heldBy;
        // The set is replaced and not added to, so the wheel from an earlier case cannot make the
        // last one pass.
        Get<FakeCapturer>(hero)->holding =
            c.holdsWheel ? std::set<std::string>{"wheel"} : std::set<std::string>{};
        EXPECT_EQ(evaluator.Evaluate(info), c.admitted);
    }
    // The walker sits in the tagged slot but has no capturer performer, so it cannot hold the
    // wheel. That counts as an ordinary refusal, and the log must still be empty afterwards.
    Get<FakeCapturable>(walker)->capturer = Get<FakeCapturer>(slot);
    EXPECT_FALSE(
        evaluator.Evaluate(With({{"character", walker}, {"wheel", wheel}, {"pole", pole}})));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();

    EXPECT_FALSE(evaluator.Evaluate(With({{"character", hero}, {"wheel", wheel}})));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find:_poleAlias"));
}

}  // namespace
}  // namespace InteractionTests
