#pragma once
// A balloon prop: it floats up when free, keeps upright, bends to and fro, takes the next colour
// of its list when it starts (the index runs on per world), and is lost once it floats out of
// view.
#include <vector>

#include "core/views/visibility_changer.h"
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Renderer;
class World;
}  // namespace engine
namespace Tamblin::Materials {
class KlemmPlasticMaterial;
}

namespace Tamblin::Props {

class BaseProp;

// The next balloon colour of the run, one index for every balloon of a world.
struct BalloonColorIndex {
    explicit BalloonColorIndex(engine::World&) {}
    static BalloonColorIndex& Current();
    int colorIndex = 0;
};

class Balloon : public engine::GameBehaviour, public IVisibilityChangeHandler {
    ENGINE_OBJECT(Balloon, engine::GameBehaviour)
public:
    static constexpr const char* kBendAmount = "BendAmount";
    static constexpr const char* kFillAmount = "FillAmount";

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override { subscriptions_.clear(); }
    void LateUpdate() override;
    void HandleVisibilityChanged(bool isVisible) override;

    void Inflate(float time);
    void SetColor(const engine::Color& color);
    engine::Color GetColor() const;
    bool IsFloating() const { return isFloating_; }
    bool AdjustRotation() const { return adjustRotation; }
    void SetAdjustRotation(bool value) { adjustRotation = value; }

    engine::Event<Balloon*> OnFloatedAway;

    engine::Ref<Materials::KlemmPlasticMaterial> balloonMaterial;
    std::vector<engine::Color> balloonColors;
    engine::Ref<engine::Renderer> visibilityRenderer;
    float floatSpeed = 1.0f;
    engine::Ref<engine::Animator> anim;
    bool adjustRotation = true;

private:
    engine::Routine Bend();
    engine::Routine Fill(float time);

    engine::Ref<BaseProp> prop_;
    bool isFloating_ = false;
    engine::Color color_ = engine::Color::clear();
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Tamblin::Props
