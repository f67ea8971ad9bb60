#pragma once
// Nearest-object searches in the world and on the screen. Candidates are visited in sequence
// order and replace the best only when strictly nearer, so the first of equally near ones wins.
// A sequence holds component pointers or Ref handles; missing (null or destroyed) entries are
// passed over.
#include <iterator>
#include <limits>
#include <optional>

#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"

namespace Tamblin {

class DistanceUtils {
public:
    template <class Range>
    static auto GetNearestObject(const engine::Vector3& targetPos, const Range& targetObjects) {
        return Nearest(targetObjects, [&](const auto* candidate) {
            return std::optional<float>(
                (candidate->transform()->position() - targetPos).sqrMagnitude());
        });
    }

    // maxDistance bounds the squared pixel distance as given (it is not squared).
    template <class Range>
    static auto GetNearestObjectByScreenDistance(const engine::Vector3& targetPos,
                                                 const Range& targetObjects,
                                                 const engine::Camera* camera, float maxDistance) {
        engine::Vector3 target = camera->WorldToScreenPoint(targetPos);
        return Nearest(targetObjects, [&](const auto* candidate) -> std::optional<float> {
            float sqr = ScreenSqrDistance(target, candidate, camera);
            if (sqr < maxDistance) return sqr;
            return std::nullopt;
        });
    }

    // Each point's own reach in pixels (SnapDistance) bounds its distance.
    template <class Range>
    static auto GetNearestAttachPointByScreenDistance(const engine::Vector3& targetPos,
                                                      const Range& attachPoints,
                                                      const engine::Camera* camera) {
        engine::Vector3 target = camera->WorldToScreenPoint(targetPos);
        return Nearest(attachPoints, [&](const auto* point) -> std::optional<float> {
            float sqr = ScreenSqrDistance(target, point, camera);
            float reach = point->SnapDistance();
            if (sqr < reach * reach) return sqr;
            return std::nullopt;
        });
    }

private:
    template <class T>
    static T* Get(T* p) {
        return engine::IsAlive(p) ? p : nullptr;
    }
    template <class T>
    static T* Get(const engine::Ref<T>& r) {
        return r.get();
    }

    template <class T>
    static float ScreenSqrDistance(const engine::Vector3& targetScreen, const T* candidate,
                                   const engine::Camera* camera) {
        engine::Vector3 s = camera->WorldToScreenPoint(candidate->transform()->position());
        float dx = s.x - targetScreen.x, dy = s.y - targetScreen.y;
        return dx * dx + dy * dy;
    }

    // Measure gives the squared distance of a candidate, or none when it does not qualify.
    template <class Range, class Measure>
    static auto Nearest(const Range& candidates, Measure&& measure) {
        using Element = decltype(Get(*std::begin(candidates)));
        Element best = nullptr;
        float bestSqr = std::numeric_limits<float>::max();
        for (const auto& entry : candidates) {
            Element candidate = Get(entry);
            if (!candidate) continue;
            std::optional<float> sqr = measure(candidate);
            if (sqr && *sqr < bestSqr) {
                bestSqr = *sqr;
                best = candidate;
            }
        }
        return best;
    }
};

}  // namespace Tamblin
