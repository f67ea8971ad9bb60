#pragma once
// Content forms of animation curves and gradients, for fields designers fill. Include this
// header (it brings field_codec.h) where a type registers an AnimationCurve or Gradient field.
//
//   AnimationCurve   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ..],
//                     "preWrapMode": "Clamp", "postWrapMode": "Loop"}
//                    A key may add "inWeight", "outWeight" and "weightedMode"; tangents left out
//                    are 0, wrap modes left out keep the field's. A bare array of [time, value]
//                    pairs gives straight lines between the keys (flat outside them).
//   optional curve   null for none, else a curve
//   Gradient         {"mode": "Blend", "colorKeys": [{"color": [r, g, b, a] or "#RRGGBB",
//                     "time": 0}, ..], "alphaKeys": [{"alpha": 1, "time": 0}, ..]}
//                    at most 8 keys of each kind; members left out keep the field's.
// Write gives the object forms.
#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/animation/gradient.h"
#include "engine/content/field_codec.h"

namespace engine {

template <>
struct EnumNames<WrapMode> {
    static const std::vector<std::pair<WrapMode, const char*>>& Get();
};
template <>
struct EnumNames<WeightedMode> {
    static const std::vector<std::pair<WeightedMode, const char*>>& Get();
};
template <>
struct EnumNames<GradientMode> {
    static const std::vector<std::pair<GradientMode, const char*>>& Get();
};

template <>
struct FieldCodec<AnimationCurve> {
    static void Read(const nlohmann::json& j, AnimationCurve& v, ReadContext& ctx);
    static nlohmann::json Write(const AnimationCurve& v, WriteContext& ctx);
    static std::string TypeName() { return "AnimationCurve"; }
};

template <>
struct FieldCodec<std::optional<AnimationCurve>> {
    static void Read(const nlohmann::json& j, std::optional<AnimationCurve>& v, ReadContext& ctx);
    static nlohmann::json Write(const std::optional<AnimationCurve>& v, WriteContext& ctx);
    static std::string TypeName() { return "AnimationCurve?"; }
};

template <>
struct FieldCodec<Gradient> {
    static void Read(const nlohmann::json& j, Gradient& v, ReadContext& ctx);
    static nlohmann::json Write(const Gradient& v, WriteContext& ctx);
    static std::string TypeName() { return "Gradient"; }
};

}  // namespace engine
