#pragma once
// The tappable part of a scenery object (on a collider of the scenery layer). A tap it accepts
// reaches every effect enabled on the object or below it, and every other listener, in
// subscription order. A locked controller ignores taps; so does a single-use one once used.
#include "core/events/delegate.h"
#include "core/events/delegate_list.h"
#include "engine/scene/component.h"
#include "levels/fun/i_object_incidental_fun.h"

namespace Tamblin::Interaction::Objects {

class ObjectIncidentalFunController : public engine::GameBehaviour, public IObjectIncidentalFun {
    ENGINE_OBJECT(ObjectIncidentalFunController, engine::GameBehaviour)
public:
    using Handler = Quillmoth::Core::Delegate<>;

    void PerformInteraction() override;
    // Raises OnStopInteraction: every enabled effect stops.
    void StopInteraction() override;

    void Lock() { _isLocked = true; }
    void Unlock() { _isLocked = false; }
    bool IsLocked() const { return _isLocked; }
    bool InteractionUsed() const { return _interactionUsed; }

    void AddOnPerformInteraction(Handler handler) { onPerformInteraction_.Add(std::move(handler)); }
    void RemoveOnPerformInteraction(const Handler& handler) {
        onPerformInteraction_.Remove(handler);
    }
    void AddOnStopInteraction(Handler handler) { onStopInteraction_.Add(std::move(handler)); }
    void RemoveOnStopInteraction(const Handler& handler) { onStopInteraction_.Remove(handler); }

    void SetSingleUsageIncidentalFun(bool value) { _singleUsageIncidentalFun = value; }
    void SetPreventReset(bool value) { _preventReset = value; }

private:
    bool _singleUsageIncidentalFun = false;
    bool _preventReset = false;
    bool _isLocked = false;
    bool _interactionUsed = false;
    Quillmoth::Core::DelegateList<> onPerformInteraction_;
    Quillmoth::Core::DelegateList<> onStopInteraction_;
};

}  // namespace Tamblin::Interaction::Objects
