#pragma once
// Tells a target when the renderer on this object becomes visible to some camera, or to none.
// Background characters, balloons, toy figures and brick builds add it at run time to their
// renderer's object and name themselves as the target.
#include <memory>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Tamblin {

class IVisibilityChangeHandler {
public:
    virtual ~IVisibilityChangeHandler() = default;
    virtual void HandleVisibilityChanged(bool isVisible) = 0;
};

class VisibilityChanger : public engine::GameBehaviour {
    ENGINE_OBJECT(VisibilityChanger, engine::GameBehaviour)
public:
    // A target that is an engine object is watched: once destroyed it is no longer told.
    void SetTarget(IVisibilityChangeHandler* handler);
    IVisibilityChangeHandler* target() const;

    void OnBecameVisible() override { Notify(true); }
    void OnBecameInvisible() override { Notify(false); }

private:
    void Notify(bool isVisible);

    IVisibilityChangeHandler* target_ = nullptr;
    std::weak_ptr<engine::ObjectLife> targetLife_;
    bool targetIsObject_ = false;
};

}  // namespace Tamblin
