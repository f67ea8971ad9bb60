/*
 * Makes a built hero able to carry an actor, then performs the pick-up directly. GiveCarrying adds
 * the capture action and the triggers; Carry later plays both sides of it with one shared context,
 * tied together by the ids "capture" and "held".
 */
#include "tests/kit/levels/capturable.h"

#include <memory>

#include "engine/animation/animator.h"
#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/performers/single_capture_action_performer.h"
#include "tests/kit/levels/heroes.h"

namespace testkit::levels {

ENGINE_REGISTER(SetCapturable, Game::Interaction::Performers::ActionPerformerBase,
                "testkit.levels.SetCapturable")

void GiveCarrying(TestHero& h) {
    h.actor->SetTags({"pc"});
    // The controller was made for this hero alone, so the added triggers reach no other hero.
    for (const char* trigger : {"Throw", "Negative"})
        h.animator->runtimeAnimatorController()->AddParameter(
            trigger, engine::AnimatorControllerParameterType::Trigger);
    auto* capture =
        h.object->AddComponent<Game::Interaction::Performers::SingleCaptureActionPerformer>();
    auto* action =
        engine::ConfigAsset::CreateInstance<Game::Interaction::Actors::Actions::ActionConfig>();
    action->SetId("capture");
    capture->SetActionConfig(action);
    Game::Interaction::Affordances::ActorFilter filter;
    filter.Kind = Game::Interaction::Affordances::ActorFilterKind::Alias;
    filter.Alias = "held";
    capture->Configure(filter, h.object->transform());
    // Lists the drag performer again beside the new capture.
    h.actor->SetActionPerformers({h.drag, capture});
}

void Carry(TestHero& hero, Game::Interaction::Actors::Actor* carried) {
    auto context = std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>();
    // The key is the alias the filter was given in GiveCarrying; change both together.
    context->Add("held", carried, {});
    hero.actor->PerformAction("capture", context);
    carried->PerformAction("onCaptured", context);
}

}  // namespace testkit::levels
