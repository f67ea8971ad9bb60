#pragma once
// The control that starts an area's clear sweep. The area only switches it on a while after it
// starts; what the control shows and when it catches touches is its own business.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Tamblin::BrickBuilding {

class BrickBuildingClearBricksUI : public engine::GameBehaviour {
    ENGINE_OBJECT(BrickBuildingClearBricksUI, engine::GameBehaviour)
public:
    bool IsInteractable() const { return isInteractable_; }
    virtual void SetIsInteractable(bool value) { isInteractable_ = value; }

private:
    bool isInteractable_ = false;
};

}  // namespace Tamblin::BrickBuilding
