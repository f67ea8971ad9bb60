#pragma once
// Base of most scene components: the component's lifetime as a cancellation token, so async work
// started by the component stops when it is destroyed.
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"

namespace QXVCore::Harrowfen::Components {

class ComponentBase : public engine::GameBehaviour {
    ENGINE_OBJECT(ComponentBase, engine::GameBehaviour)
public:
    // Subclasses that override it call this first.
    void OnDestroy() override;

protected:
    // Cancelled once, when the component is destroyed; stays cancelled.
    engine::CancellationToken OnDestroyCancelToken() const {
        return _onDestroyCancelTokenSource.Token();
    }

private:
    engine::CancellationTokenSource _onDestroyCancelTokenSource;
};

}  // namespace QXVCore::Harrowfen::Components
