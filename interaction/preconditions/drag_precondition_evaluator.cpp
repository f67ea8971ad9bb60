/*
 * Decides a drag by weighing the dragger against whoever holds the draggable now. Both actors are
 * looked up by role, a free draggable is granted at once, and a held one is settled by priority. A
 * missing actor or a dragger without IDragger refuses the drag with a logged error, not an
 * exception.
 */
#include "interaction/preconditions/drag_precondition_evaluator.h"

#include "core/util/g_debug.h"
#include "core/util/serialized_reference.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/preconditions/precondition_lookups.h"

namespace Game::Interaction::Preconditions {

using Core::Util::GDebug::GDebug;

bool DragPreconditionEvaluator::EvaluateInternal(const ActionInfoPtr& actionInfo) {
    Actors::IActor* draggable = nullptr;
    Actors::IActor* dragger = nullptr;
    if (!Lookups::FindByRole(*actionInfo, _draggable.get(), draggable) ||
        !Lookups::FindByRole(*actionInfo, _dragger.get(), dragger))
        return false;
    auto* draggerPerformer = dragger->GetPerformer<Performers::IDragger>();
    if (!draggerPerformer) {
        GDebug::LogError("Unable to find:IDragger for actor: " + dragger->Name());
        return false;
    }
    auto* capturable = draggable->GetPerformer<Performers::ICapturable>();
    // A draggable without ICapturable counts as free, so priorities are compared only when there
    // is a holder.
    if (!capturable || !capturable->IsBeingCaptured()) return true;
    // A dragger that declares no priority ranks lowest.
    auto* prioritized = dynamic_cast<Performers::IPrioritized*>(draggerPerformer);
    const int priority = prioritized ? prioritized->Priority() : 0;
    // A tie keeps the present holder: 2 against 2 is refused, 3 against 2 is granted.
    return priority > capturable->CapturerPriority();
}

ENGINE_REGISTER(DragPreconditionEvaluator, Affordances::PreconditionEvaluatorBase,
                "Game.Interaction.Preconditions.DragPreconditionEvaluator",
                t.Field("_dragger", &DragPreconditionEvaluator::_dragger);
                t.Field("_draggable", &DragPreconditionEvaluator::_draggable);
                Core::Util::SerializedReference::Creatable(t))

}  // namespace Game::Interaction::Preconditions
