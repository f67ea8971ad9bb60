#pragma once
// Living scenery: a sun and a moon that follow the camera sideways at their own height and
// animate on a tap, a window wing or door leaf that swings open and shut on taps (and shuts by
// itself after a while), and a blob shadow under a moving object.
#include "engine/core/object.h"
#include "engine/events/persistent_call_list.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "hub/components/shadow_fade.h"
#include "interaction/gestures/abstract_tappable.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Renderer;
class Transform;
}  // namespace engine

namespace Tamblin::Hub {

// Keeps its place beside and ahead of the camera, at its own height (the late frame step).
class CameraFollowingBody {
public:
    void Take(const engine::Transform* body);
    void Follow(engine::Transform* body) const;

private:
    engine::Ref<engine::Transform> camera_;
    engine::Vector3 baseCameraOffset_;
    engine::Vector3 basePosition_;
};

class Sun2022 : public Input::AbstractTappable {
    ENGINE_OBJECT(Sun2022, Input::AbstractTappable)
public:
    static constexpr const char* kIsAnimating = "IsAnimating";

    void Start() override { follow_.Take(transform()); }
    void LateUpdate() override { follow_.Follow(transform()); }
    void OnApplicationFocus(bool focused) override;
    void HandleTap() override { StartAnimation(); }
    // Rays and sound for the clip's length, unless they are playing.
    void StartAnimation();

    engine::Ref<engine::Animator> raysAnimator;
    engine::Ref<engine::AudioSource> ASource;
    engine::Ref<engine::AudioClip> SunClip;

private:
    CameraFollowingBody follow_;
};

class SpriteMoon2022 : public Input::AbstractTappable {
    ENGINE_OBJECT(SpriteMoon2022, Input::AbstractTappable)
public:
    static constexpr float animationDuration = 2.4f;

    void Start() override { follow_.Take(transform()); }
    void LateUpdate() override { follow_.Follow(transform()); }
    void HandleTap() override;
    bool IsAnimating() const { return isAnimating_; }

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> ASource;
    engine::Ref<engine::AudioClip> MoonClip;

private:
    CameraFollowingBody follow_;
    bool isAnimating_ = false;
};

class TappableWindowOrDoor : public Input::AbstractTappable {
    ENGINE_OBJECT(TappableWindowOrDoor, Input::AbstractTappable)
public:
    static constexpr float kOpenBelowDegrees = 45.0f;

    void HandleTap() override;
    virtual void Open();
    virtual void Close();
    // A second per 100 degrees, within 0.35 .. 5 seconds.
    virtual float GetDuration(const engine::Quaternion& startRotation,
                              const engine::Quaternion& endRotation) const;
    virtual void StopCurrentSwing();

    bool IsOpen() const { return isOpen_; }
    // Bound in the scene (a creak, a light coming on), then the listeners code added.
    engine::PersistentCallListOf<TappableWindowOrDoor*> OnOpen, OnFullyOpen, OnClose, OnFullyClose;

    engine::Ref<engine::Transform> swingingTransform;
    engine::Vector3 openRotation;
    bool doAudioClose = true;  // closes by itself after autoCloseTime
    float autoCloseTime = 5.0f;

protected:
    void OnCreated() override;

private:
    // The leaf's local rotation, tweened the shortest way.
    void Swing(const engine::Vector3& toEuler, bool opening);

    engine::Coroutine autoCloseRoutine_;
    engine::Vector3 closeRotation_;
    bool isOpen_ = false;
};

// The material form: the renderer's own material fades; held at fixed world angles.
class Shadow : public BlobShadowBase {
    ENGINE_OBJECT(Shadow, BlobShadowBase)
public:
    void Start() override;
    void LateUpdate() override;

    bool fixedWorldRotation = true;
    engine::Vector3 fixedWorldAngles{90.0f, 0.0f, 0.0f};

private:
    engine::Ref<engine::Renderer> renderer_;
    engine::Color clearColor_;
    engine::Quaternion fixedRotation_ = engine::Quaternion::identity();
};

}  // namespace Tamblin::Hub

namespace engine {
template <>
const TypeInfo& PersistentCallListOf<Tamblin::Hub::TappableWindowOrDoor*>::StaticType();
}  // namespace engine
