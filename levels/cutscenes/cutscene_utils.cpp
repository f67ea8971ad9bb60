/*
 * Hides and restores actors around a cutscene and redirects a timeline's camera outputs to one
 * brain. Hiding and restoring run through one template that finds each actor's deactivator and
 * hands it to a lambda, so they differ only in the call made. Nothing is remembered between calls,
 * so the caller must pass the same actors again to restore them.
 */
#include "levels/cutscenes/cutscene_utils.h"

#include <string>

#include "engine/animation/playable_director.h"
#include "engine/camera/camera_brain.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/i_actor.h"
#include "levels/contracts/i_actor_deactivator.h"

namespace Game::Levels::Internal::Systems::Cutscenes {

namespace {

using Interfaces::IActorDeactivator;

template <class F>
void ForEachDeactivator(const std::vector<CutsceneUtils::IActor*>& actors, const char* caller,
                        F&& apply) {
    for (CutsceneUtils::IActor* actor : actors) {
        // A null actor and an actor without an object both end as a null deactivator, so the one
        // check below covers these cases too.
        engine::SceneObject* object = actor ? actor->ActorObject() : nullptr;
        auto* deactivator =
            object ? object->GetComponentInChildren<IActorDeactivator>(true) : nullptr;
        if (!deactivator) {
            engine::Debug::LogError(std::string("[CutsceneUtils::") + caller + "] " +
                                    (actor ? actor->Name() : std::string("(null)")) +
                                    " carries no IActorDeactivator: left as it is");
            continue;
        }
        apply(*deactivator);
    }
}

}  // namespace

void CutsceneUtils::PrepareForCutscene(const std::vector<IActor*>& actors) {
    ForEachDeactivator(actors, "PrepareForCutscene", [](IActorDeactivator& d) { d.Deactivate(); });
}

void CutsceneUtils::RestoreAfterCutscene(const std::vector<IActor*>& actors) {
    ForEachDeactivator(actors, "RestoreAfterCutscene", [](IActorDeactivator& d) { d.Activate(); });
}

int CutsceneUtils::BindCameraTracks(engine::PlayableDirector* director,
                                    engine::CameraBrain* brain) {
    if (!director || !brain || !director->playableAsset()) return 0;
    int bound = 0;
    const engine::TypeInfo& brainType = engine::TypeOf<engine::CameraBrain>();
    for (const engine::PlayableBinding& output : director->playableAsset()->outputs()) {
        // An output without a target type is passed over before the type test would dereference
        // it. With three outputs, one typeless, one driving something else and one driving a
        // camera brain, the result is 1.
        if (!output.outputTargetType || !output.outputTargetType->IsSubclassOf(brainType)) continue;
        director->SetGenericBinding(output.sourceObject, brain);
        ++bound;
    }
    return bound;
}

}  // namespace Game::Levels::Internal::Systems::Cutscenes
