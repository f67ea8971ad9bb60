#pragma once
// One tappable thing of a hidden-object picture: an object of the shape (to be found once, its
// outline then shown) or a decoy. Found objects and decoys shake when tapped again.
#include <functional>

#include "engine/physics2d/collider2d.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen {

class HiddenObject : public engine::GameBehaviour {
    ENGINE_OBJECT(HiddenObject, engine::GameBehaviour)
public:
    static constexpr float kOutlineFadeDuration = 0.5f;
    static constexpr float kShakeDuration = 1.5f;

    // Still to be found; designers clear it for decoys.
    bool _pIsEnabled() const { return isEnabled_; }
    bool _wasEnabled() const { return wasEnabled_; }

    // A tap the picture's ray reached: `onTap` runs when this finds the object.
    void OnTap(const std::function<void()>& onTap);

    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::Image> _img;
    engine::Ref<engine::Image> _imgOutline;

private:
    bool isEnabled_ = true;
    bool wasEnabled_ = false;
    engine::TweenPtr _shakeTween;
};

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen
