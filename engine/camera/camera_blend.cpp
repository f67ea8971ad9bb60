/*
 * Turns blend definitions into easing curves, looks definitions up by camera names, and mixes the
 * states of two cameras during a blend. A blend can start from another blend, forming a chain that
 * is walked recursively for membership, camera collection and state. Nothing here advances time:
 * the owner sets it on the newest blend, and the earlier ones keep theirs, which holds their
 * weights still while their cameras go on moving.
 */
#include "engine/camera/camera_blend.h"

#include <algorithm>

#include "engine/animation/animation_fields.h"
#include "engine/camera/virtual_camera.h"
#include "engine/math/mathf.h"

namespace engine {

// Ties each style to its text name; a new enumerator needs an entry here as well as a case in
// BlendCurve.
template <>
struct EnumNames<CameraBlendStyle> {
    static const std::vector<std::pair<CameraBlendStyle, const char*>>& Get() {
        static const std::vector<std::pair<CameraBlendStyle, const char*>> names = {
            {CameraBlendStyle::Cut, "Cut"},       {CameraBlendStyle::EaseInOut, "EaseInOut"},
            {CameraBlendStyle::EaseIn, "EaseIn"}, {CameraBlendStyle::EaseOut, "EaseOut"},
            {CameraBlendStyle::HardIn, "HardIn"}, {CameraBlendStyle::HardOut, "HardOut"},
            {CameraBlendStyle::Linear, "Linear"}, {CameraBlendStyle::Custom, "Custom"}};
        return names;
    }
};

namespace {
// From 0 to 1 over 0..1 with the given end tangents.
AnimationCurve Tangents(float start, float end) {
    // Each key uses the same tangent on both sides. A tangent of 0 makes the curve level off at
    // that end, and a larger one makes it steeper.
    return AnimationCurve({Keyframe(0, 0, start, start), Keyframe(1, 1, end, end)});
}
}  // namespace

AnimationCurve CameraBlendDefinition::BlendCurve() const {
    switch (m_Style) {
        case CameraBlendStyle::Cut:
        case CameraBlendStyle::EaseInOut:
            // A cut has no curve of its own and shares this one; callers test IsCut first and then
            // start no blend.
            return AnimationCurve::EaseInOut(0, 0, 1, 1);
        case CameraBlendStyle::EaseIn:
            // Steep at the start and flat at the end, so the incoming camera's weight rises
            // quickly and then settles; EaseOut is the reverse.
            return Tangents(1.4f, 0.0f);
        case CameraBlendStyle::EaseOut:
            return Tangents(0.0f, 1.4f);
        case CameraBlendStyle::HardIn:
            return Tangents(0.0f, 3.0f);
        case CameraBlendStyle::HardOut:
            return Tangents(3.0f, 0.0f);
        case CameraBlendStyle::Linear:
            return AnimationCurve::Linear(0, 0, 1, 1);
        case CameraBlendStyle::Custom:
            return m_CustomCurve;
    }
    return AnimationCurve::EaseInOut(0, 0, 1, 1);
}

std::optional<CameraBlendDefinition> CameraBlendSettings::Find(std::string_view from,
                                                               std::string_view to) const {
    const std::string_view patterns[4][2] = {
        {from, to}, {kAnyCamera, to}, {from, kAnyCamera}, {kAnyCamera, kAnyCamera}};
    // The whole table is scanned for one pattern before the next is tried, so precision beats
    // table order. With ANY to B listed before A to B, a change from A to B still takes the second
    // entry. Among entries with the same names the first wins.
    for (auto& [f, t] : patterns)
        for (const auto& entry : m_CustomBlends)
            if (entry.m_From == f && entry.m_To == t) return entry.m_Blend;
    return std::nullopt;
}

CameraBlend::CameraBlend(VirtualCamera* from, std::shared_ptr<CameraBlend> fromBlend,
                         VirtualCamera* to, AnimationCurve curve, float duration)
    : camA_(from),
      fromBlend_(std::move(fromBlend)),
      camB_(to),
      curve_(std::move(curve)),
      duration_(duration) {
    // Both states are captured at once, so a camera destroyed before the first State call still
    // has one to blend with. When blending from a blend, `from` is null and lastA_ is filled by
    // State instead.
    if (from) lastA_ = from->State();
    if (to) lastB_ = to->State();
}

float CameraBlend::BlendWeight() const {
    // A blend without length counts as finished, which also avoids dividing by zero. Otherwise 0.5
    // s into a 2 s blend reads the curve at 0.25; the clamp keeps a custom curve that overshoots
    // within 0..1.
    if (duration_ <= 0.0f) return 1.0f;
    return Mathf::Clamp01(curve_.Evaluate(time_ / duration_));
}

bool CameraBlend::Uses(const VirtualCamera* vcam) const {
    // Needed because camA_ is null when blending from a blend, and either reference can be null
    // after its camera is destroyed; a null argument would then match.
    if (!vcam) return false;
    if (camA_.get() == vcam || camB_.get() == vcam) return true;
    return fromBlend_ && fromBlend_->Uses(vcam);
}

void CameraBlend::CollectCameras(std::vector<VirtualCamera*>& out) const {
    auto add = [&out](VirtualCamera* v) {
        // Skips cameras already in the list, including those the caller put there, since one
        // camera can appear at several levels of the chain.
        if (v && std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    };
    add(camB_.get());
    add(camA_.get());
    if (fromBlend_) fromBlend_->CollectCameras(out);
}

CameraState CameraBlend::State() const {
    // Each live side refreshes its cached state; a destroyed camera reads as null and leaves the
    // last one in place. The caches are mutable so that this const read can update them.
    if (VirtualCamera* b = camB_.get()) lastB_ = b->State();
    if (fromBlend_)
        lastA_ = fromBlend_->State();
    else if (VirtualCamera* a = camA_.get())
        lastA_ = a->State();
    return CameraState::Lerp(lastA_, lastB_, BlendWeight());
}

}  // namespace engine

// Registers the definition, the table entry and the table asset; a blend under way is runtime
// state and has no registration.
ENGINE_REGISTER(engine::CameraBlendDefinition, void, "Engine.CameraBlendDefinition",
                t.Field("m_Style", &engine::CameraBlendDefinition::m_Style);
                t.Field("m_Time", &engine::CameraBlendDefinition::m_Time);
                t.Field("m_CustomCurve", &engine::CameraBlendDefinition::m_CustomCurve))
ENGINE_REGISTER(engine::CameraCustomBlend, void, "Engine.CameraCustomBlend",
                t.Field("m_From", &engine::CameraCustomBlend::m_From);
                t.Field("m_To", &engine::CameraCustomBlend::m_To);
                t.Field("m_Blend", &engine::CameraCustomBlend::m_Blend))
ENGINE_REGISTER(engine::CameraBlendSettings, engine::ConfigAsset, "Engine.CameraBlendSettings",
                t.Field("m_CustomBlends", &engine::CameraBlendSettings::m_CustomBlends))
