#include "core/views/visibility_changer.h"

namespace Tamblin {

void VisibilityChanger::SetTarget(IVisibilityChangeHandler* handler) {
    target_ = handler;
    auto* object = dynamic_cast<engine::Object*>(handler);
    targetIsObject_ = object != nullptr;
    targetLife_ = object ? object->life() : std::shared_ptr<engine::ObjectLife>();
}

IVisibilityChangeHandler* VisibilityChanger::target() const {
    if (targetIsObject_) {
        auto life = targetLife_.lock();
        if (!life || !life->object) return nullptr;
    }
    return target_;
}

void VisibilityChanger::Notify(bool isVisible) {
    // A renderer may change visibility before the adder had the chance to set the target.
    if (auto* t = target()) t->HandleVisibilityChanged(isVisible);
}

ENGINE_REGISTER(VisibilityChanger, engine::GameBehaviour, "Tamblin.VisibilityChanger")

}  // namespace Tamblin
