/*
 * Implements static helpers that step actions over frames, query animators, shape numbers, find
 * screen edges, and format times, colours and mail links. The routines keep their progress in
 * their own coroutine frame, so several can run side by side. Only two things outlive a call: the
 * shared jump curve, filled on first use, and the editor's connection flag, held by the current
 * world. SendEmail relies on URLEscape, and the colour functions end in HexToFloat, which expects
 * upper-case digits.
 */
#include "core/extensions/tamblin_utils.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/core/ascii.h"
#include "engine/loop/time.h"
#include "engine/loop/world.h"
#include "engine/math/mathf.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"

namespace Tamblin {

namespace {

// Turns a viewport point, 0..1 across the screen, into a world point as far from the camera as
// position is along z. Callers take just one coordinate of the result.
engine::Vector3 EdgePoint(const engine::Camera* camera, const engine::Vector3& position, float vx,
                          float vy) {
    float depth = position.z - camera->transform()->position().z;
    return camera->ViewportToWorldPoint(engine::Vector3(vx, vy, depth));
}

// Scans the controller's parameters until a name matches, so the cost grows with their number. An
// animator without a controller has no parameters and gives false.
template <class Params>
bool AnyParameter(const engine::Animator* animator, Params&& matches) {
    auto* controller = animator->runtimeAnimatorController();
    if (!controller) return false;
    for (const auto& p : controller->parameters)
        if (matches(p.name)) return true;
    return false;
}

}  // namespace

engine::Routine Utils::DoActionForDuration(float duration, std::function<void(float)> repeatAction,
                                           std::function<void()> completionAction) {
    if (duration > 0) {
        float elapsed = 0;
        while (elapsed < duration) {
            repeatAction(elapsed / duration);
            co_await engine::NextFrame{};
            // The delta is read after the resume, so it belongs to the new frame. With duration 1
            // and frames of 0.4 the action gets 0, 0.4, 0.8 and then 1.
            elapsed += engine::Time::deltaTime();
        }
    }
    // repeatAction has to be callable, since it is invoked unchecked; only the completion may be
    // empty.
    repeatAction(1.0f);
    if (completionAction) completionAction();
}

engine::Routine Utils::DoAfter(float time, std::function<void()> action) {
    if (time > 0) co_await engine::WaitForSeconds(time);
    if (action) action();
}

engine::Routine Utils::DoNextFrame(std::function<void()> action) {
    co_await engine::NextFrame{};
    if (action) action();
}

engine::Routine Utils::ResetTrigger(engine::Animator* animator, std::string trigger, float delay) {
    // The raw pointer could dangle once the wait is over, so the Ref is what gets tested
    // afterwards. The trigger name is a by-value parameter, which keeps its text alive in the
    // coroutine frame.
    engine::Ref<engine::Animator> target(animator);
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    if (target) target->ResetTrigger(trigger);
}

engine::Routine Utils::ResetTrigger(engine::Animator* animator, int triggerId, float delay) {
    engine::Ref<engine::Animator> target(animator);
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    if (target) target->ResetTrigger(triggerId);
}

bool Utils::HasParameter(std::string_view parameter, const engine::Animator* animator) {
    return AnyParameter(animator, [&](const std::string& name) { return name == parameter; });
}

bool Utils::HasParameter(int parameter, const engine::Animator* animator) {
    // Each name is hashed on every call and compared with the id, so the id has to come from the
    // same StringToHash.
    return AnyParameter(animator, [&](const std::string& name) {
        return engine::Animator::StringToHash(name) == parameter;
    });
}

// Angle 0 points along +x and grows towards +y: length 2 at a quarter turn gives about (0, 2).
engine::Vector2 Utils::Polar(float length, float angleInRadians) {
    return {std::cos(angleInRadians) * length, std::sin(angleInRadians) * length};
}

float Utils::Normalize(float value, float min, float max) {
    // Clamping first keeps the result in 0..1 for min < max: 15 in 10..20 gives 0.5, 25 gives 1.
    // The two bounds must differ, as their distance is the divisor.
    return (engine::Mathf::Clamp(value, min, max) - min) / (max - min);
}

float Utils::Loop(float t, float length) {
    // Subtracts the whole lengths contained in t: 7 with length 5 gives 2. Negative t is wrapped
    // by its magnitude and mirrored, so -1 gives 5 - 1 = 4. The clamp catches rounding that would
    // land just outside the range.
    if (t >= 0) return engine::Mathf::Clamp(t - std::floor(t / length) * length, 0.0f, length);
    float r = engine::Mathf::Clamp(-t - std::floor(-t / length) * length, 0.0f, length);
    return length - r;
}

float Utils::Sin(float t, float frequency, float amplitude) {
    // The factor is PI, not 2 PI, so frequency counts half waves per unit of t: frequency 1 peaks
    // at t = 0.5 and is back near 0 at t = 1.
    return std::sin(t * engine::Mathf::PI * frequency) * amplitude;
}

engine::AnimationCurve Utils::AnimationCurveSin(int iterations, float frequency, float amplitude) {
    std::vector<engine::Keyframe> keys;
    for (int i = 0; i <= iterations; ++i) {
        // Both casts are needed, since integer division would give 0 for each key but the last.
        // iterations must be at least 1.
        float t = static_cast<float>(i) / static_cast<float>(iterations);
        keys.emplace_back(t, std::sin(t * engine::Mathf::PI * frequency) * amplitude);
    }
    return engine::AnimationCurve(std::move(keys));
}

const engine::AnimationCurve& Utils::JumpCurve() {
    // Ten steps at frequency 1 give 11 keys over one half wave. Callers receive a reference to the
    // stored curve, not a copy.
    if (!jumpCurve) jumpCurve = AnimationCurveSin(10, 1, 1);
    return *jumpCurve;
}

engine::Vector3 Utils::ScreenLeftPosition(const engine::Camera* camera,
                                          const engine::Vector3& position) {
    // Viewport (0, 0) is the lower left corner and (1, 1) the upper right. Left and right keep
    // only x of the projected point, top and bottom only y; the rest stays as the caller passed
    // it.
    return {EdgePoint(camera, position, 0, 0).x, position.y, position.z};
}
engine::Vector3 Utils::ScreenRightPosition(const engine::Camera* camera,
                                           const engine::Vector3& position) {
    return {EdgePoint(camera, position, 1, 0).x, position.y, position.z};
}
engine::Vector3 Utils::ScreenTopPosition(const engine::Camera* camera,
                                         const engine::Vector3& position) {
    return {position.x, EdgePoint(camera, position, 0, 1).y, position.z};
}
engine::Vector3 Utils::ScreenBottomPosition(const engine::Camera* camera,
                                            const engine::Vector3& position) {
    return {position.x, EdgePoint(camera, position, 0, 0).y, position.z};
}
engine::Vector3 Utils::ScreenLeftPosition(const engine::Camera* camera,
                                          const engine::Transform* transform) {
    return ScreenLeftPosition(camera, transform->position());
}
engine::Vector3 Utils::ScreenRightPosition(const engine::Camera* camera,
                                           const engine::Transform* transform) {
    return ScreenRightPosition(camera, transform->position());
}
engine::Vector3 Utils::ScreenTopPosition(const engine::Camera* camera,
                                         const engine::Transform* transform) {
    return ScreenTopPosition(camera, transform->position());
}
engine::Vector3 Utils::ScreenBottomPosition(const engine::Camera* camera,
                                            const engine::Transform* transform) {
    return ScreenBottomPosition(camera, transform->position());
}

bool Utils::IsDeviceAspectLargerThan(float value) {
    // Dividing as floats keeps the fraction: 1920 by 1080 gives 1.78, not 1. The test is strict,
    // so a ratio equal to value is not larger.
    return static_cast<float>(engine::Screen::width()) /
               static_cast<float>(engine::Screen::height()) >
           value;
}

void Utils::DestroyAllChildren(engine::Transform* parent) {
    while (parent->childCount() > 0) {
        // Detaching takes the child out of the list, so index 0 names the next one on each pass.
        auto* child = parent->GetChild(0);
        child->SetParent(nullptr);
        engine::Object::Destroy(child->sceneObject());
    }
}

engine::Vector3 Utils::RandomVector() {
    // Separate locals fix the draw order as x, y, z, which keeps a seeded sequence repeatable. The
    // components are independent, so the vector is not of unit length.
    float x = SignedRandomValue();
    float y = SignedRandomValue();
    float z = SignedRandomValue();
    return {x, y, z};
}

float Utils::SignedRandomValue() {
    // Stretches 0..1 to -1..1: 0.5 becomes 0 and 0.75 becomes 0.5.
    return (engine::Random::value() - 0.5f) * 2.0f;
}

namespace {
// Kept as a system of the world rather than in a static, so a value set in one world does not
// carry over to another.
struct EditorConnection {
    explicit EditorConnection(engine::World&) {}
    bool connected = true;
};
}  // namespace

bool Utils::hasInternetConnection() {
    return engine::World::Current().GetSystem<EditorConnection>().connected;
}
void Utils::SetHasInternetConnection(bool value) {
    engine::World::Current().GetSystem<EditorConnection>().connected = value;
}

// Outside the editor the stored flag is ignored, and every reachability value other than
// NotReachable counts as available.
bool Utils::HasInternetAvailable() {
    if (engine::Application::isEditor()) return hasInternetConnection();
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

std::int64_t Utils::TimeStamp() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string Utils::TimeStampString() {
    using namespace std::chrono;
    // A single clock reading feeds both the milliseconds and the calendar fields; two readings
    // could straddle a second and disagree.
    auto now = system_clock::now();
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::time_t t = system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets. Zero padding fixes the width
    // at 17 digits (45 ms prints as 045), so sorting the strings sorts them by time.
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{:03}", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, ms);
}

engine::Color Utils::ColorFromHex(std::string_view hexString) {
    engine::Color color;
    SetHexColor(color, hexString);
    return color;
}

void Utils::SetHexColor(engine::Color& color, std::string_view hex) {
    // Checked before the first write, so the colour is unchanged when this throws. Characters past
    // the sixth are not read.
    if (hex.size() < 6) throw std::out_of_range("Index was outside the bounds of the array.");
    auto channel = [&](std::size_t i) {
        using engine::Ascii::ToUpper;
        // The first digit weighs 16: "80" gives 128 / 255, about 0.502, and "FF" gives 1. ToUpper
        // is what lets lower-case digits through, because HexToFloat would read them as 0.
        return (16.0f * HexToFloat(ToUpper(hex[i])) + HexToFloat(ToUpper(hex[i + 1]))) / 255.0f;
    };
    color.r = channel(0);
    color.g = channel(2);
    color.b = channel(4);
    color.a = 1.0f;
}

float Utils::HexToFloat(char hexChar) {
    if (hexChar >= '1' && hexChar <= '9') return static_cast<float>(hexChar - '0');
    // Letters continue after 9: 'C' - 'A' + 10 = 12.
    if (hexChar >= 'A' && hexChar <= 'F') return static_cast<float>(hexChar - 'A' + 10);
    return 0.0f;
}

void Utils::SendEmail(std::string_view emailAddress, std::string_view subject) {
    // The subject is escaped so that a "&" in it stays part of its text; the address goes into the
    // link unchanged.
    engine::Application::OpenURL(
        fmt::format("mailto:{}?subject={}", emailAddress, URLEscape(subject)));
}

std::string Utils::URLEscape(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // Bytes are read as unsigned so that those from 0x80 up give valid table indices below: "é" in
    // UTF-8 is C3 A9 and becomes "%c3%a9".
    for (unsigned char c : value) {
        bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_' || c == '.' || c == '!' || c == '*' || c == '(' ||
                    c == ')';
        if (kept)
            out += static_cast<char>(c);
        else if (c == ' ')
            out += "%20";
        else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

}  // namespace Tamblin
