#pragma once
// Small components scene content attaches to objects: animation-event relays, a line drawn along
// a spline, a slingshot's string, a particle effect that removes itself after a while, and a
// blob shadow sprite that follows an object and fades with its height.
#include "engine/core/object.h"
#include "engine/events/persistent_call_list.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "hub/components/shadow_fade.h"

namespace engine {
class LineRenderer;
class SplineContainer;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Tamblin::Hub {

// Animation events of the object's clips call these by name.
class AnimationEventScript : public engine::GameBehaviour {
    ENGINE_OBJECT(AnimationEventScript, engine::GameBehaviour)
public:
    void NormalEvent() { normalEvent.Invoke(); }
    void SpecialEvent() { specialEvent.Invoke(); }

    engine::PersistentCallList normalEvent;
    engine::PersistentCallList specialEvent;
};

class DrawLineFromSpline : public engine::GameBehaviour {
    ENGINE_OBJECT(DrawLineFromSpline, engine::GameBehaviour)
public:
    static constexpr int kDefaultSegments = 6;

    void Start() override { DrawLine(); }
    // The first spline's knot count times `segments` points at parameters i / count; the last
    // point stops short of the spline's end.
    void DrawLine();

    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::SplineContainer> splineContainer;
    int segments = kDefaultSegments;
};

class SlingShotString : public engine::GameBehaviour {
    ENGINE_OBJECT(SlingShotString, engine::GameBehaviour)
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> LeftPoint, CenterPoint, RightPoint;

private:
    engine::Ref<engine::LineRenderer> slingshotString_;
};

class ParticleSystemAutoDestroy : public engine::GameBehaviour {
    ENGINE_OBJECT(ParticleSystemAutoDestroy, engine::GameBehaviour)
public:
    void OnEnable() override;
    void OnDisable() override;

    float _timeUntilDestruction = 0.0f;

private:
    engine::Routine DestroyAfterTime();
    engine::Coroutine routine_;
};

// The sprite form: the sprite's colour fades; flat on the ground unless told otherwise.
class DynamicShadow : public BlobShadowBase {
    ENGINE_OBJECT(DynamicShadow, BlobShadowBase)
public:
    void Start() override;
    void LateUpdate() override;

    bool isFixedRotation = true;

private:
    engine::SpriteRenderer* Sprite();

    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    engine::Color clearColor_;
    engine::Quaternion fixedRotation_ = engine::Quaternion::identity();
};

}  // namespace Tamblin::Hub
