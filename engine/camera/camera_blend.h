#pragma once
// Blends between virtual cameras: how a change of live camera is eased (a definition), the
// designer's table of definitions by camera names, and one blend under way.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/camera/camera_state.h"
#include "engine/content/config_asset.h"
#include "engine/core/object.h"

namespace engine {

class VirtualCamera;

enum class CameraBlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom };

struct CameraBlendDefinition {
    ENGINE_STRUCT(CameraBlendDefinition)
public:
    CameraBlendStyle m_Style = CameraBlendStyle::EaseInOut;
    float m_Time = 2.0f;           // seconds
    AnimationCurve m_CustomCurve;  // for Custom, over 0..1

    // Cut, or too short to see.
    bool IsCut() const { return m_Style == CameraBlendStyle::Cut || m_Time <= 1e-4f; }
    // Weight of the incoming camera over the blend's normalized time.
    AnimationCurve BlendCurve() const;
};

struct CameraCustomBlend {
    ENGINE_STRUCT(CameraCustomBlend)
public:
    std::string m_From;  // a virtual camera's object name, or kAnyCamera
    std::string m_To;
    CameraBlendDefinition m_Blend;
};

class CameraBlendSettings : public ConfigAsset {
    ENGINE_OBJECT(CameraBlendSettings, ConfigAsset)
public:
    static constexpr std::string_view kAnyCamera = "**ANY CAMERA**";

    std::vector<CameraCustomBlend> m_CustomBlends;

    // The first entry matching exactly, else ANY to `to`, else `from` to ANY, else ANY to ANY.
    std::optional<CameraBlendDefinition> Find(std::string_view from, std::string_view to) const;
};

// One blend under way, from a camera, or from a blend that was under way when the live camera
// changed again (held at the weight it had then, its cameras still updated), to a camera. A
// camera destroyed during the blend stays at its last state.
class CameraBlend {
public:
    CameraBlend(VirtualCamera* from, std::shared_ptr<CameraBlend> fromBlend, VirtualCamera* to,
                AnimationCurve curve, float duration);

    VirtualCamera* CamA() const { return camA_.get(); }  // null when blending from a blend
    const CameraBlend* FromBlend() const { return fromBlend_.get(); }
    VirtualCamera* CamB() const { return camB_.get(); }
    float Duration() const { return duration_; }
    float TimeInBlend() const { return time_; }
    void SetTimeInBlend(float time) { time_ = time; }
    bool IsComplete() const { return time_ >= duration_; }
    float BlendWeight() const;

    // Whether the camera takes part, here or in the blend it started from.
    bool Uses(const VirtualCamera* vcam) const;
    // Every camera taking part, each once, the incoming first.
    void CollectCameras(std::vector<VirtualCamera*>& out) const;
    CameraState State() const;

private:
    Ref<VirtualCamera> camA_;
    std::shared_ptr<CameraBlend> fromBlend_;
    Ref<VirtualCamera> camB_;
    AnimationCurve curve_;
    float duration_;
    float time_ = 0.0f;
    mutable CameraState lastA_, lastB_;
};

}  // namespace engine
