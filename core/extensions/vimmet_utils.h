#pragma once
// Vimmet::Utils, the developer library's static utilities (Tamblin::Utils in
// core/extensions/tamblin_utils.h is the franchise game's one). The members both classes carry
// behave alike, so those forward to the Tamblin copy rather than repeat it; the geometry members
// come from UtilsGeometry (core/geometry/vimmet_utils_geometry.h). Routines are built, not started:
// the caller starts them on one of its components; waits count scaled game time.
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "core/extensions/random_extension.h"
#include "core/extensions/tamblin_enumerable_extensions.h"
#include "core/extensions/tamblin_misc_extensions.h"
#include "core/extensions/tamblin_utils.h"
#include "core/geometry/vimmet_utils_geometry.h"
#include "engine/animation/animation_curve.h"
#include "engine/math/quaternion.h"

namespace Vimmet {

class Utils : public UtilsGeometry {
public:
    // Half-width of the numeric derivative.
    static constexpr float Delta = 1e-6f;

    // --- frame-stepped routines ---
    static engine::Routine DoActionForDuration(float duration,
                                               std::function<void(float)> repeatAction,
                                               std::function<void()> completionAction = {}) {
        return Tamblin::Utils::DoActionForDuration(duration, std::move(repeatAction),
                                                   std::move(completionAction));
    }
    // Like DoActionForDuration while the condition holds; a false condition just ends it, and
    // the final call with 1 happens only if the condition (asked again) still holds.
    static engine::Routine DoActionForDurationWhileTrue(float duration,
                                                        std::function<void(float)> repeatAction,
                                                        std::function<bool()> condition);
    static engine::Routine DoAfter(float time, std::function<void()> action) {
        return Tamblin::Utils::DoAfter(time, std::move(action));
    }
    static engine::Routine DoNextFrame(std::function<void()> action) {
        return Tamblin::Utils::DoNextFrame(std::move(action));
    }
    static engine::Routine ResetTrigger(engine::Animator* animator, std::string trigger,
                                        float delay) {
        return Tamblin::Utils::ResetTrigger(animator, std::move(trigger), delay);
    }
    static engine::Routine ResetTrigger(engine::Animator* animator, int triggerId, float delay) {
        return Tamblin::Utils::ResetTrigger(animator, triggerId, delay);
    }

    // --- rotation smoothing, once per frame with a velocity the caller keeps ---
    static engine::Quaternion SmoothDampRotation(const engine::Quaternion& currentRotation,
                                                 const engine::Quaternion& targetRotation,
                                                 float& currentVelocity, float smoothTime);
    static engine::Quaternion SmoothDampRotationUnclamped(const engine::Quaternion& currentRotation,
                                                          const engine::Quaternion& targetRotation,
                                                          float& currentVelocity, float smoothTime);

    // --- numbers ---
    static int Mod(int value, int modulo) { return Tamblin::Utils::Mod(value, modulo); }
    // The float remainder keeps the dividend's sign, hence the double fmod: Mod(-0.5, 2) = 1.5.
    static float Mod(float value, float modulo);
    static engine::Vector2 Polar(float length, float angleInRadians) {
        return Tamblin::Utils::Polar(length, angleInRadians);
    }
    static float Normalize(float value, float min, float max) {
        return Tamblin::Utils::Normalize(value, min, max);
    }
    static float RemapValue(float oldValue, float oldMin, float oldMax, float newMin,
                            float newMax) {
        return Tamblin::Utils::RemapValue(oldValue, oldMin, oldMax, newMin, newMax);
    }
    static float Loop(float t, float length) { return Tamblin::Utils::Loop(t, length); }
    static engine::Vector3 With(const engine::Vector3& v, std::optional<float> x = {},
                                std::optional<float> y = {}, std::optional<float> z = {}) {
        return Tamblin::MiscExtensions::With(v, x, y, z);
    }
    static float CalculateFallDuration(float fallHeight, float g);
    // The height a throw at speed upwardForce reaches.
    static float CalculateUpwardDistanceTravelled(float upwardForce, float g);
    static float CalculateFallDistanceAtTime(float time, float g) { return time * g * time * 0.5f; }
    static bool EditorIsClosing() { return false; }

    // --- random picks (engine source; integer ranges exclude the upper end) ---
    static std::vector<int> GetRandomNumbers(int howMany, int maxExclusive, bool allowRepeat) {
        return Tamblin::RandomExtension::GetRandomNumbers(howMany, maxExclusive, allowRepeat);
    }
    template <class T>
    static std::vector<T> PickRandomItems(const std::vector<T>& list, int howMany) {
        return Tamblin::RandomExtension::PickRandomItems(list, howMany, false);
    }
    template <class Seq, class T = std::ranges::range_value_t<Seq>>
    static T RandomElement(const Seq& sequence, T defaultValue) {
        return Tamblin::IEnumerableExtensions::RandomElement(sequence, std::move(defaultValue));
    }
    template <class Seq, class Condition>
    static int Count(const Seq& sequence, Condition&& condition) {
        int n = 0;
        for (const auto& e : sequence)
            if (condition(e)) ++n;
        return n;
    }

    // --- colour, text, hierarchy ---
    static engine::Color ColorFromHex(std::string_view hexString) {
        return Tamblin::Utils::ColorFromHex(hexString);
    }
    static void SetHexColor(engine::Color& color, std::string_view hex) {
        Tamblin::Utils::SetHexColor(color, hex);
    }
    static float HexToFloat(char hexChar) { return Tamblin::Utils::HexToFloat(hexChar); }
    static void SendEmail(std::string_view emailAddress, std::string_view subject) {
        Tamblin::Utils::SendEmail(emailAddress, subject);
    }
    static std::string URLEscape(std::string_view value) {
        return Tamblin::Utils::URLEscape(value);
    }
    static void DestroyAllChildren(engine::Transform* parent) {
        Tamblin::Utils::DestroyAllChildren(parent);
    }
    // Breadth first, the parent itself first; null when no transform has that name.
    static engine::Transform* FindDeepChild(engine::Transform* parent, std::string_view name);

    // --- calculus on keyframed curves ---
    // Between the first and the last key's times; one-sided at the ends. No keys throws
    // std::out_of_range.
    static float Differentiate(const engine::AnimationCurve& curve, float x);
    static float Differentiate(const engine::AnimationCurve& curve, float x, float xMin,
                               float xMax);
    // Slopes at i / resolution for i = 0 .. resolution - 1, computed as the sequence is walked;
    // the curve must outlive it.
    static auto GetPointSlopes(const engine::AnimationCurve& curve, int resolution) {
        return std::views::iota(0, std::max(0, resolution)) |
               std::views::transform([&curve, resolution](int i) {
                   return Differentiate(curve,
                                        static_cast<float>(i) / static_cast<float>(resolution));
               });
    }
    // A curve through the sampled slopes, thinned by polyline simplification when smoothing > 0,
    // with smoothed tangents.
    static engine::AnimationCurve Derivative(const engine::AnimationCurve& curve,
                                             int resolution = 100, float smoothing = 0.05f);
    // Trapezoid rule.
    static float Integrate(const engine::AnimationCurve& curve, float xStart = 0.0f,
                           float xEnd = 1.0f, int sliceCount = 100);

private:
    static engine::Quaternion SmoothDampRotationCore(const engine::Quaternion& current,
                                                     const engine::Quaternion& target,
                                                     float& velocity, float smoothTime,
                                                     bool clamped);
};

}  // namespace Vimmet
