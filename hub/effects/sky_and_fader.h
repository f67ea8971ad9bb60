#pragma once
// The hub's sky and slide cover: the camera's two-colour gradient sky, a controller that blends
// it from one sub-scene's colours to the next one's as the carousel glides, and a full-screen
// fader that covers the middle of each slide. The two listeners take their carousel from the
// scene and follow its code events.
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Material;
}  // namespace engine
namespace Tamblin::Hub {
class TransitionSystem;
}

namespace Tamblin::Materials {

class GradientSkyboxMaterial : public engine::GameBehaviour {
    ENGINE_OBJECT(GradientSkyboxMaterial, engine::GameBehaviour)
public:
    static constexpr float kMinGap = 0.001f;

    void Awake() override { WriteAll(); }
    // Editor validation writes every value again.
    void OnValidate() { WriteAll(); }

    engine::Color TopColor() const { return topColor; }
    void SetTopColor(const engine::Color& color);
    engine::Color BottomColor() const { return bottomColor; }
    void SetBottomColor(const engine::Color& color);
    float TopColorEndPosition() const { return endAndStartPositions.x; }
    // Clamped to 0..2 and kept below the bottom's start.
    void SetTopColorEndPosition(float value);
    float BottomColorStartPosition() const { return endAndStartPositions.y; }
    // Clamped to 0..2 and kept above the top's end.
    void SetBottomColorStartPosition(float value);
    void SetColors(const engine::Color& top, const engine::Color& bottom);
    void SetPositions(float topEnd, float bottomStart);
    // Made on first use, with the camera switched to its sky.
    engine::Material* SkyMaterial();

    engine::Color topColor = engine::Color::black();
    engine::Color bottomColor = engine::Color::white();
    engine::Vector2 endAndStartPositions{0.9f, 1.1f};

private:
    void WriteAll();

    engine::Ref<engine::Material> skyMat_;
};

}  // namespace Tamblin::Materials

namespace Tamblin::Effects {

class SkyGradientTransitionController : public engine::GameBehaviour {
    ENGINE_OBJECT(SkyGradientTransitionController, engine::GameBehaviour)
public:
    struct SkyGradient {
        ENGINE_STRUCT(SkyGradient)
    public:
        engine::Color topColor = engine::Color::white();
        engine::Color bottomColor = engine::Color::white();
    };

    void Awake() override;
    void OnDestroy() override { subscriptions_.clear(); }

    engine::Ref<Hub::TransitionSystem> transitionSystem;
    engine::Ref<Materials::GradientSkyboxMaterial> skyMaterial;
    std::vector<SkyGradient> skyColorsInSceneOrder;

private:
    void HandleTransitionTo(int index);
    void HandleProgress(float proximity);
    void HandleCompleted();

    engine::Color startColorTop_ = engine::Color::white();
    engine::Color startColorBottom_ = engine::Color::white();
    engine::Color endColorTop_ = engine::Color::white();
    engine::Color endColorBottom_ = engine::Color::white();
    std::vector<engine::Subscription> subscriptions_;
};

class TransitionsFader : public engine::GameBehaviour {
    ENGINE_OBJECT(TransitionsFader, engine::GameBehaviour)
public:
    static constexpr float kClearAlpha = -0.01f;
    static constexpr float kCoveredAlpha = 1.3f;

    void Awake() override;
    void OnDestroy() override { subscriptions_.clear(); }

    // The image's alpha at a slide's proximity: up to above 1 at the midpoint and back.
    static float AlphaAt(float proximity, float midPoint);

    engine::Ref<engine::Image> fadeImage;
    engine::Ref<Hub::TransitionSystem> transitionSystem;
    engine::Color fadeColor = engine::Color::black();
    float midPoint = 0.5f;

private:
    void SetImageEnabled(bool enabled) const;

    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Tamblin::Effects
