/*
 * Decides whether the rocket may be pulled, in two stages: it resolves five aliases in the
 * action's context, then checks the chain of captures from slot to hero to rope. The aliases come
 * from registered fields or from SetAliases.
 */
#include "activities/rocket/pulley/pull_rocket_precondition_evaluator.h"

#include "core/util/g_debug.h"
#include "core/util/serialized_reference.h"
#include "engine/content/field_codec.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/i_actor.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"

namespace Tamblin::Activities::Rocket {

using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::IActor;
using ::Game::Interaction::Performers::ICapturer;

void PullRocketPreconditionEvaluator::SetAliases(const Aliases& a) {
    _aliasPole = a.pole;
    _aliasPullSlots = a.pullSlots;
    _aliasCharacter = a.character;
    _aliasRope = a.rope;
    _aliasRocket = a.rocket;
}

bool PullRocketPreconditionEvaluator::EvaluateInternal(const ActionInfoPtr& actionInfo) {
    IActor *pole = nullptr, *slot = nullptr, *hero = nullptr, *rope = nullptr, *rocket = nullptr;
    // Each row ties an alias to its field name for the log and to the local it fills. The literals
    // decay to const char*, so the rows share one tuple type, as the list requires.
    for (auto [alias, field, actor] : {std::tuple{&_aliasPole, "_aliasPole", &pole},
                                       std::tuple{&_aliasPullSlots, "_aliasPullSlots", &slot},
                                       std::tuple{&_aliasCharacter, "_aliasCharacter", &hero},
                                       std::tuple{&_aliasRope, "_aliasRope", &rope},
                                       std::tuple{&_aliasRocket, "_aliasRocket", &rocket}}) {
        // Stops at the first miss: with only the rope absent, three rows pass, "Unable to
        // find:_aliasRope" is logged and the rocket is not tried. A null context fails on the
        // first row.
        if (actionInfo && actionInfo->TryGetActorByAlias(*alias, *actor) && *actor) continue;
        GDebug::LogError(std::string("Unable to find:") + field);
        return false;
    }
    auto* slotCapturer = slot->GetPerformer<ICapturer>();
    auto* heroCapturer = hero->GetPerformer<ICapturer>();
    // Both links are needed: a hero who holds the rope outside the slot fails the first test, and
    // one in the slot with empty hands fails the second.
    return slotCapturer && heroCapturer && slotCapturer->IsCapturing(hero->Name()) &&
           heroCapturer->IsCapturing(rope->Name());
}

using P = PullRocketPreconditionEvaluator;
ENGINE_REGISTER(PullRocketPreconditionEvaluator,
                ::Game::Interaction::Affordances::PreconditionEvaluatorBase,
                "Tamblin.Activities.Rocket.PullRocketPreconditionEvaluator",
                t.Field("_aliasPole", &P::_aliasPole);
                t.Field("_aliasPullSlots", &P::_aliasPullSlots);
                t.Field("_aliasCharacter", &P::_aliasCharacter);
                t.Field("_aliasRope", &P::_aliasRope); t.Field("_aliasRocket", &P::_aliasRocket);
                Core::Util::SerializedReference::Creatable(t))

}  // namespace Tamblin::Activities::Rocket
