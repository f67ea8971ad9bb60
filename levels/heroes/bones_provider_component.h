/*
 * Stores two hand transforms and hands them out as plain pointers, with no behaviour of its own.
 */
#pragma once
// The hero's hand bones, where carried objects are attached.
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/scene/transform.h"

namespace Tamblin::Levels::Characters {

class BonesProviderComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(BonesProviderComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    // Null while no transform is set, so check the result before attaching anything to it; the
    // same goes for RightHand.
    engine::Transform* LeftHand() const { return _leftHand.get(); }
    void SetLeftHand(engine::Transform* value) { _leftHand = value; }
    engine::Transform* RightHand() const { return _rightHand.get(); }
    void SetRightHand(engine::Transform* value) { _rightHand = value; }

private:
    engine::Ref<engine::Transform> _leftHand;
    engine::Ref<engine::Transform> _rightHand;
};

}  // namespace Tamblin::Levels::Characters
