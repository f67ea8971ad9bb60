/*
 * Logs where listed actors are let go, through drag-end subscriptions that last from OnEnable to
 * OnDisable. A list given to SetActors while enabled takes effect at the next OnEnable.
 */
#include "activities/sample/drop_reporter.h"

#include <fmt/format.h>

#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"

namespace Tamblin::Activities::Sample {

using Game::Interaction::Actors::Actor;
using Game::Interaction::Actors::IActor;

void DropReporter::OnEnable() {
    // Clearing first keeps a repeated OnEnable from logging each drop twice. Empty references in
    // the list are skipped.
    dropSubscriptions_.clear();
    for (const auto& actor : _actors)
        if (auto* a = actor.get())
            dropSubscriptions_.push_back(
                engine::Subscribe(a, &Actor::AddOnActorDragEnded, &Actor::RemoveOnActorDragEnded,
                                  Actor::ActorHandler(this, &DropReporter::OnDropped)));
}

void DropReporter::OnDisable() {
    dropSubscriptions_.clear();
}

void DropReporter::SetActors(std::vector<engine::Ref<Actor>> actors) {
    _actors = std::move(actors);
}

void DropReporter::OnDropped(IActor* actor) {
    engine::Transform* t = actor ? actor->Transform() : nullptr;
    if (!t) return;
    const engine::Vector3 p = t->position();
    // The comparison is strict: a height of exactly 0.5 counts as on the floor, 0.6 as in the air.
    // It is the transform's own position that is measured.
    engine::Debug::Log(fmt::format("[DropReporter] {} dropped {} at ({:.1f}, {:.1f}, {:.1f})",
                                   actor->Name(), p.y > kAirHeight ? "in the air" : "on the floor",
                                   p.x, p.y, p.z));
}

ENGINE_REGISTER(DropReporter, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.Sample.DropReporter",
                t.Field("_actors", &DropReporter::_actors))

}  // namespace Tamblin::Activities::Sample
