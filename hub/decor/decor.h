#pragma once
// Decor that animates by itself: a hose sagging between two ends, a drifting cloud that rains
// when tapped, a mesh rebuilt from data kept in the scene, wheels turning with their vehicle and
// a texture scrolling on its material. None of them looks at the carousel.
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
class LineRenderer;
class Material;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Tamblin::Hub {

// On the hose's free end, beside its line renderer.
class BezierHose : public engine::GameBehaviour {
    ENGINE_OBJECT(BezierHose, engine::GameBehaviour)
public:
    static constexpr int kPoints = 3;

    void Awake() override;
    void LateUpdate() override;
    // Anchor, midpoint, free end; then the line.
    virtual void Initialize();

    float Elasticity() const { return hoseElasticity; }
    void SetElasticity(float value) { hoseElasticity = value; }
    const std::vector<engine::Vector3>& LinePoints() const { return hoseLinePoints_; }

    engine::Ref<engine::Transform> hoseAnchor;
    int bezierQuality = 15;
    float width = 0.12f;
    float hoseElasticity = 0.5f;

private:
    void Draw();

    engine::Ref<engine::LineRenderer> lineRenderer_;
    std::vector<engine::Vector3> bezierPositions_, leftTangents_, rightTangents_;
    std::vector<engine::Vector3> hoseLinePoints_;
    engine::Vector3 hoseVelocity_;
};

// On a cloud sprite with a gesture input.
class Cloud2022 : public engine::GameBehaviour {
    ENGINE_OBJECT(Cloud2022, engine::GameBehaviour)
public:
    static constexpr float baseRateOverTime = 7.5f;
    static constexpr float toggleOffDelay = 8.0f;
    static constexpr float kWobbleSeconds = 0.65f;

    struct AudioVariables {
        ENGINE_STRUCT(AudioVariables)
    public:
        engine::Ref<engine::AudioSource> ASource;
        engine::Ref<engine::AudioClip> CloudPuff;
    };

    void Awake() override;
    void OnDestroy() override { touch_.Reset(); }
    void OnApplicationFocus(bool focused) override;
    void Update() override;
    void ToggleRainfall();
    bool IsRaining() const { return isRainActive_; }

    engine::AnimationCurve wobbleCurve;
    engine::Ref<engine::ParticleSystem> rainParticleSystem;
    float cloudSpeed = -0.3f;
    engine::Vector2 xMinMax{-75.0f, 75.0f};
    AudioVariables audioVarriables;

private:
    void SetEmission() const;
    void Wobble();

    engine::Vector3 baseScale_{1, 1, 1};
    bool isRainActive_ = false;
    engine::Coroutine toggleOff_;
    engine::Coroutine wobble_;
    engine::Subscription touch_;
};

// A mesh rebuilt from arrays kept with the scene.
class CombinedMesh : public engine::GameBehaviour {
    ENGINE_OBJECT(CombinedMesh, engine::GameBehaviour)
public:
    void Awake() override;
    void SetMeshProperties(std::vector<engine::Vector2> uvs, std::vector<engine::Vector3> vertices,
                           std::vector<int> triangles);

    std::vector<engine::Vector2> uvs;
    std::vector<engine::Vector3> verts;
    std::vector<int> triangles;
};

// On a vehicle: its wheels turn by the distance it moves forward.
class SpinningWheels : public engine::GameBehaviour {
    ENGINE_OBJECT(SpinningWheels, engine::GameBehaviour)
public:
    void Start() override;
    void LateUpdate() override;

    std::vector<engine::Ref<engine::Transform>> wheelTransforms;
    float wheelRadius = 0.4585274f;
    engine::Vector3 wheelAxisLocalOrientation{1, 0, 0};
    engine::Vector3 vehicleForwardOrientation{0, 0, 1};

private:
    engine::Vector3 prevPos_;
    float wheelCircumference_ = 0;
};

}  // namespace Tamblin::Hub

namespace Tamblin::Effects {

// On an object with a renderer: scrolls one texture of its own material.
class TextureScroller : public engine::GameBehaviour {
    ENGINE_OBJECT(TextureScroller, engine::GameBehaviour)
public:
    void Awake() override;
    void Update() override;
    engine::Vector2 CurrentOffset() const { return currentOffset_; }

    std::string textureName = "_MainTex";
    engine::Vector2 scrollSpeed{0, 0};

private:
    int textureId_ = 0;
    engine::Ref<engine::Material> material_;
    engine::Vector2 currentOffset_{0, 0};
};

}  // namespace Tamblin::Effects
