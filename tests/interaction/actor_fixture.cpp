/*
 * Supplies the controllable performer and add-on and the helpers that build and record actors. A
 * performer calls its hook, lets the base class begin the action, then raises Started and Finished
 * at once if its flags say so. The fixture constructor wires a real update service to a coroutine
 * runner, so that frames drive anything waiting on it.
 */
#include "tests/interaction/actor_fixture.h"

#include <stdexcept>

#include "core/util/enum_name.h"
#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"

namespace InteractionTests {

using Core::UpdateService::Interfaces::ICoroutineRunner;
using Core::UpdateService::Interfaces::IUpdateService;
using Game::Interaction::Actors::Actions::ActionConfig;
using Game::Interaction::Actors::Actions::ActionStatus;

bool TestPerformer::CanPerform(const ActionInfoPtr&) {
    if (checkFailures > 0) {
        // Counted down before throwing, so a value of 2 fails exactly two checks and the third
        // gets the normal answer.
        --checkFailures;
        throw std::runtime_error("not ready");
    }
    return canPerform && !IsPerforming();
}

void TestPerformer::PerformAction(const ActionInfoPtr& actionInfo) {
    // Runs ahead of the base class, so a hook that throws stops the call before the base
    // performance begins.
    if (onPerform) onPerform();
    ActionPerformerBase::PerformAction(actionInfo);
    // The base may refuse, or may still be busy with an earlier request whose info differs.
    // Raising events in either case would report progress for an action this call did not begin.
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    if (startsAtOnce) RaiseActionEvent(ActionStatus::Started);
    // A Started subscriber may already have ended the action, so it is checked again to avoid a
    // second Finished.
    if (finishesAtOnce && IsPerforming()) Finish();
}

void TestPerformer::OnStartedAction() {
    ActionPerformerBase::OnStartedAction();
    Trace("started");
}

void TestPerformer::OnFinishedAction() {
    ActionPerformerBase::OnFinishedAction();
    Trace("finished");
}

void TestPerformer::OnAddonsFinished() {
    ++addonsFinished;
    if (finishesWithAddons) Finish();
}

void TestAddon::Activate(const ActionInfoPtr& actionInfo) {
    ActionPerformerAddonBase::Activate(actionInfo);
    ++activations;
    if (finishesOnActivate) Finish();
}

void TestAddon::Deactivate() {
    ActionPerformerAddonBase::Deactivate();
    ++deactivations;
}

ENGINE_REGISTER(TestPerformer, Game::Interaction::Performers::ActionPerformerBase,
                "InteractionTests.TestPerformer")
ENGINE_REGISTER(TestAddon, Game::Interaction::Performers::ActionPerformerAddonBase,
                "InteractionTests.TestAddon")

ActorFixture::ActorFixture() {
    // The runner is bound before Instantiate, which takes the update service's dependencies from
    // the container.
    auto* runner = Spawn<Core::UpdateService::CoroutineRunner>("Runner");
    container.Bind<ICoroutineRunner>().FromInstance(static_cast<ICoroutineRunner*>(runner));
    updateService = container.Instantiate<Core::UpdateService::UpdateService>();
    container.Bind<IUpdateService>().FromInstance(updateService).AsSingle();
}

ActionConfig* ActorFixture::Action(const std::string& id) {
    // Indexing adds a null entry for a new id, and the block below fills it. Later calls return
    // the same asset, so performers and roles can share one action.
    auto& slot = actions_[id];
    if (!slot) {
        slot = engine::ConfigAsset::CreateInstance<ActionConfig>();
        slot->SetId(id);
    }
    return slot;
}

std::vector<TestPerformer*> ActorFixture::Performers(Actor* actor) {
    return actor->sceneObject()->GetComponents<TestPerformer>();
}

void ActorFixture::Record(Actor* actor) {
    // The name is read when the event arrives, so a later rename shows in the trace. The actor is
    // held by raw pointer.
    actor->AddOnActionEvent([this, actor](const IActor::ActionEvent& e) {
        trace.push_back(actor->Name() + " " + e.ActionId + " " +
                        std::string(Quillmoth::Core::EnumName(e.Status)));
    });
}

}  // namespace InteractionTests
