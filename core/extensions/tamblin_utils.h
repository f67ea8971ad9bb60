#pragma once
// Tamblin::Utils, the franchise game's static grab-bag (Vimmet::Utils in
// core/extensions/vimmet_utils.h is the developer library's one, sharing these formulas). The
// frame-stepped helpers only build a routine: the caller starts it on one of its own components,
// and stopping it just ends it. Waits count scaled game time.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/transform.h"

namespace Tamblin {

class Utils {
public:
    // Answer of HasInternetAvailable inside the editor; true until set, in each world.
    static bool hasInternetConnection();
    static void SetHasInternetConnection(bool value);

    // --- frame-stepped routines ---
    // repeatAction gets elapsed / duration once per frame, starting with 0; the last call gets
    // exactly 1 and the completion follows in the same step. duration <= 0: only that last call.
    static engine::Routine DoActionForDuration(float duration,
                                               std::function<void(float)> repeatAction,
                                               std::function<void()> completionAction = {});
    // time <= 0 calls the action in the first step, without waiting.
    static engine::Routine DoAfter(float time, std::function<void()> action);
    static engine::Routine DoNextFrame(std::function<void()> action);
    // An animator destroyed during the delay is skipped.
    static engine::Routine ResetTrigger(engine::Animator* animator, std::string trigger,
                                        float delay);
    static engine::Routine ResetTrigger(engine::Animator* animator, int triggerId, float delay);

    // --- animator parameters (by ordinal name, or by the name's hash) ---
    static bool HasParameter(std::string_view parameter, const engine::Animator* animator);
    static bool HasParameter(int parameter, const engine::Animator* animator);

    // --- numbers ---
    // A true modulo: -1 mod 5 = 4.
    static int Mod(int value, int modulo) { return ((value % modulo) + modulo) % modulo; }
    static engine::Vector2 Polar(float length, float angleInRadians);
    static float Normalize(float value, float min, float max);
    // Not clamped.
    static float RemapValue(float oldValue, float oldMin, float oldMax, float newMin,
                            float newMax) {
        return (oldValue - oldMin) * (newMax - newMin) / (oldMax - oldMin) + newMin;
    }
    // Wraps t into 0..length; an exact negative multiple gives length itself.
    static float Loop(float t, float length);
    static float Sin(float t, float frequency, float amplitude);
    // iterations + 1 keys on a sine, times 0..1, flat tangents.
    static engine::AnimationCurve AnimationCurveSin(int iterations, float frequency,
                                                    float amplitude);
    // A half-sine hump 0 -> 1 (at 0.5) -> 0, built once and shared.
    static const engine::AnimationCurve& JumpCurve();

    // --- screen and device ---
    // The position with x (or y) moved to the screen edge, at the depth position.z - camera z
    // (right for a camera looking along +z without rotation).
    static engine::Vector3 ScreenLeftPosition(const engine::Camera* camera,
                                              const engine::Vector3& position);
    static engine::Vector3 ScreenRightPosition(const engine::Camera* camera,
                                               const engine::Vector3& position);
    static engine::Vector3 ScreenTopPosition(const engine::Camera* camera,
                                             const engine::Vector3& position);
    static engine::Vector3 ScreenBottomPosition(const engine::Camera* camera,
                                                const engine::Vector3& position);
    static engine::Vector3 ScreenLeftPosition(const engine::Camera* camera,
                                              const engine::Transform* transform);
    static engine::Vector3 ScreenRightPosition(const engine::Camera* camera,
                                               const engine::Transform* transform);
    static engine::Vector3 ScreenTopPosition(const engine::Camera* camera,
                                             const engine::Transform* transform);
    static engine::Vector3 ScreenBottomPosition(const engine::Camera* camera,
                                                const engine::Transform* transform);
    static bool IsDeviceAspectLargerThan(float value);
    static bool IsWideScreenDevice() { return IsDeviceAspectLargerThan(1.5f); }
    // Detaches each child before destroying it, so the loop ends although destruction is deferred.
    static void DestroyAllChildren(engine::Transform* parent);
    static bool EditorIsClosing() { return false; }

    // --- random (engine source, one draw per component) ---
    static engine::Vector3 RandomVector();
    static float SignedRandomValue();

    // --- reachability, time, colour, mail ---
    static bool HasInternetAvailable();
    // Whole seconds since 1970-01-01 UTC.
    static std::int64_t TimeStamp();
    // UTC "yyyyMMddHHmmssfff".
    static std::string TimeStampString();
    // Exactly six hex digits "RRGGBB", any letter case, no "#"; alpha is 1. Shorter text throws
    // std::out_of_range.
    static engine::Color ColorFromHex(std::string_view hexString);
    static void SetHexColor(engine::Color& color, std::string_view hex);
    // '1'..'9' and 'A'..'F'; anything else (also '0' and lower case) is 0.
    static float HexToFloat(char hexChar);
    static void SendEmail(std::string_view emailAddress, std::string_view subject);
    // Form-encoded (UTF-8 bytes as lower-case %xx, letters, digits and -_.!*() kept), then every
    // "+" (the spaces) as "%20".
    static std::string URLEscape(std::string_view value);

private:
    static inline std::optional<engine::AnimationCurve> jumpCurve;
};

}  // namespace Tamblin
