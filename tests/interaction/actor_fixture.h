#pragma once
// Actors built in code for the interaction tests: a world with a real update service driven by
// simulated frames, actors injected from a container before they wake, a performer whose
// timing each test sets, and an add-on that finishes when told.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/coroutine_runner.h"
#include "core/services/update_service.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/action_performer_addon_base.h"
#include "interaction/performers/action_performer_base.h"
#include "tests/kit/world_test.h"

namespace InteractionTests {

// Starts (and, when told, finishes) inside PerformAction; otherwise waits for Finish.
class TestPerformer : public Game::Interaction::Performers::ActionPerformerBase {
    ENGINE_OBJECT(TestPerformer, Game::Interaction::Performers::ActionPerformerBase)
public:
    bool canPerform = true;
    bool startsAtOnce = true;
    bool finishesAtOnce = false;
    bool finishesWithAddons = false;
    int addonsFinished = 0;
    int checkFailures = 0;                      // CanPerform throws this many more times
    std::vector<std::string>* trace = nullptr;  // "own <id> <what>" lines when set
    std::function<void()> onPerform;            // runs at the start of PerformAction

    bool CanPerform(const ActionInfoPtr&) override;
    void PerformAction(const ActionInfoPtr& actionInfo) override;
    void Finish() { RaiseActionEvent(Game::Interaction::Actors::Actions::ActionStatus::Finished); }

protected:
    void OnStartedAction() override;
    void OnFinishedAction() override;
    void OnAddonsFinished() override;

private:
    void Trace(const std::string& what) {
        if (trace) trace->push_back("own " + ActionId() + " " + what);
    }
};

class TestAddon : public Game::Interaction::Performers::ActionPerformerAddonBase {
    ENGINE_OBJECT(TestAddon, Game::Interaction::Performers::ActionPerformerAddonBase)
public:
    bool canActivate = true;
    bool finishesOnActivate = false;
    int activations = 0;
    int deactivations = 0;

    bool CanActivate(const ActionInfoPtr&) override { return canActivate; }
    void Activate(const ActionInfoPtr& actionInfo) override;
    void Deactivate() override;
    void AddOnAddonFinished(AddonFinishedDelegate handler) override {
        OnAddonFinished.Add(std::move(handler));
    }
    void RemoveOnAddonFinished(const AddonFinishedDelegate& handler) override {
        OnAddonFinished.Remove(handler);
    }
    void Finish() { OnAddonFinished.Invoke(this); }

private:
    Quillmoth::Core::DelegateList<IActionPerformerAddon*> OnAddonFinished;
};

class ActorFixture : public testkit::WorldTest {
public:
    using Actor = Game::Interaction::Actors::Actor;
    using IActor = Game::Interaction::Actors::IActor;
    using ActionInfo = Game::Interaction::Actors::Actions::Collections::ActionInfo;
    using ActionStatus = Game::Interaction::Actors::Actions::ActionStatus;

protected:
    ActorFixture();
    // A scene's context disposes its container; this one is not in a scene. Disposing the update
    // service empties its queue, where a finished execution's scheduler (which holds the service)
    // waits for a next frame that never comes.
    ~ActorFixture() override { updateService->Dispose(); }

    // One asset per id, made on first use.
    Game::Interaction::Actors::Actions::ActionConfig* Action(const std::string& id);
    // An injected, awake actor whose performers (of type P) serve `actionIds` in list order.
    template <class P = TestPerformer>
    Actor* MakeActorOf(const std::string& name, const std::vector<std::string>& actionIds,
                       std::vector<std::string> tags = {}) {
        auto* go = engine::SceneObject::Create(name);
        go->SetActive(false);  // wakes once injected
        auto* actor = go->AddComponent<Actor>();
        actor->SetName(name);
        actor->SetTags(std::move(tags));
        std::vector<engine::Ref<Game::Interaction::Performers::ActionPerformerBase>> performers;
        for (const auto& id : actionIds) {
            auto* performer = go->AddComponent<P>();
            performer->SetActionConfig(Action(id));
            performers.emplace_back(performer);
        }
        actor->SetActionPerformers(std::move(performers));
        container.Inject(*actor);
        go->SetActive(true);
        return actor;
    }
    Actor* MakeActor(const std::string& name, const std::vector<std::string>& actionIds,
                     std::vector<std::string> tags = {}) {
        return MakeActorOf<TestPerformer>(name, actionIds, std::move(tags));
    }
    // The actor's performers in list order.
    static std::vector<TestPerformer*> Performers(Actor* actor);
    static TestPerformer* PerformerOf(Actor* actor, std::size_t index = 0) {
        return Performers(actor).at(index);
    }
    // Records "<actor> <id> <status>" for each action event of the actor from now on.
    void Record(Actor* actor);
    std::shared_ptr<ActionInfo> Info() const { return std::make_shared<ActionInfo>(); }

    engine::DiContainer container;
    std::shared_ptr<Core::UpdateService::UpdateService> updateService;
    std::vector<std::string> trace;

private:
    std::map<std::string, Game::Interaction::Actors::Actions::ActionConfig*> actions_;
};

}  // namespace InteractionTests
