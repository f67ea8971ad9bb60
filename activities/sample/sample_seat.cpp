/*
 * Polls a capture slot on each update and compares its occupant with the one remembered from
 * before. A change is logged through Report, and an arrival also sets the time at which the
 * capture will be cancelled.
 */
#include "activities/sample/sample_seat.h"

#include <fmt/format.h>

#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "interaction/performers/single_capture_action_performer.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Activities::Sample {

using Game::Interaction::Actors::IActor;

void SampleSeat::Update() {
    auto* capture = _capture.get();
    if (!capture) return;
    IActor* held = capture->Captured();
    IActor* seated = _seated.Get();
    // If one hero directly replaces another, both are reported in the same update, the one leaving
    // first.
    if (held != seated) {
        if (seated) Report(seated, "leaves");
        _seated = Game::Interaction::Actors::LiveActor(held);
        if (held) {
            Report(held, "sits in");
            // With a hold of 3 seconds and an arrival at time 10, the release comes on the first
            // update at or after 13.
            _releaseAt = engine::Time::time() + _holdSeconds;
        }
        return;
    }
    // The remembered hero is kept here; a later update finds the slot changed and reports the
    // departure.
    if (held && engine::Time::time() >= _releaseAt) capture->CancelAction();
}

void SampleSeat::Report(IActor* hero, const char* what) const {
    // An action left unset counts as free.
    auto locked = [hero](const engine::Ref<Game::Interaction::Actors::Actions::ActionConfig>& a) {
        return a && hero->IsActionLocked(a->Id()) ? "locked" : "free";
    };
    auto* movement = hero->GetComponent<Levels::Characters::Movement::CharacterMovement>();
    const IActor* seat = _capture ? _capture->Actor() : nullptr;
    engine::Debug::Log(fmt::format("[SampleSeat] {} {} {}: walking {}, dragging {}, movement {}",
                                   hero->Name(), what, seat ? seat->Name() : std::string("?"),
                                   locked(_goToAction), locked(_onDraggedAction),
                                   movement && movement->enabled() ? "on" : "off"));
}

ENGINE_REGISTER(SampleSeat, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.Sample.SampleSeat", t.Field("_capture", &SampleSeat::_capture);
                t.Field("_goToAction", &SampleSeat::_goToAction);
                t.Field("_onDraggedAction", &SampleSeat::_onDraggedAction);
                t.Field("_holdSeconds", &SampleSeat::_holdSeconds))

}  // namespace Tamblin::Activities::Sample
