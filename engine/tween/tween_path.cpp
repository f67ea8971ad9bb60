/*
 * Turns waypoints into a path and moves a transform along it. The constructor measures the path
 * into a table of running lengths; a fraction of the length is looked up there and turned into a
 * point, directly for straight segments and through the curve parameter for Catmull-Rom. The tween
 * itself only runs a float from 0 to 1, and its setter places the transform. Its path stays empty
 * until the startup hook fills it.
 */
#include "engine/tween/tween_path.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/transform.h"

namespace engine {

// The weights give exactly b at u = 0 and exactly c at u = 1, so neighbouring segments meet at
// their shared waypoint.
Vector3 Path::CatmullRom(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                         float u) {
    float u2 = u * u;
    float u3 = u2 * u;
    return 0.5f * ((-1.0f * a + 3.0f * b - 3.0f * c + d) * u3 +
                   (2.0f * a - 5.0f * b + 4.0f * c - d) * u2 + (-1.0f * a + c) * u + 2.0f * b);
}

Path::Path(PathType type, std::vector<Vector3> waypoints, bool closed, int resolution)
    : type_(type), wps_(std::move(waypoints)) {
    // Leaves the tables empty and the length 0; PointAtFraction returns before it would index
    // them.
    if (wps_.size() < 2) return;
    if (closed && !(wps_.back() == wps_.front())) wps_.push_back(wps_.front());
    const std::size_t n = wps_.size();
    if (type_ == PathType::Linear) {
        lengths_.push_back(0);
        for (std::size_t i = 1; i < n; ++i)
            lengths_.push_back(lengths_.back() + Vector3::Distance(wps_[i - 1], wps_[i]));
        length_ = lengths_.back();
        return;
    }
    // An open curve leans on the second waypoint before its start and on the last segment's
    // direction continued after its end; a closed one wraps around.
    before_ = closed ? wps_[n - 2] : wps_[1];
    // A closed list repeats its first point at the end, so the neighbours skip that copy: A, B, C
    // is stored as A, B, C, A, with C before the start and B after the end.
    after_ = closed ? wps_[1] : wps_[n - 1] + (wps_[n - 1] - wps_[n - 2]);
    // Counted per waypoint but spread over the segments: 3 waypoints at resolution 10 give 30
    // samples, 15 on each of 2 segments. The floor of 1 keeps the division below valid.
    const int samples = static_cast<int>(n) * std::max(1, resolution);
    times_.reserve(samples + 1);
    lengths_.reserve(samples + 1);
    Vector3 prev = wps_.front();
    times_.push_back(0);
    lengths_.push_back(0);
    for (int i = 1; i <= samples; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(samples);
        // Needs the waypoints and both outer neighbours set, but not the tables being filled here.
        Vector3 p = PointAtParameter(t);
        times_.push_back(t);
        lengths_.push_back(lengths_.back() + Vector3::Distance(prev, p));
        prev = p;
    }
    length_ = lengths_.back();
}

Vector3 Path::PointAtParameter(float t) const {
    if (wps_.empty()) return Vector3::zero();
    if (wps_.size() == 1) return wps_.front();
    t = std::clamp(t, 0.0f, 1.0f);
    const std::size_t segments = wps_.size() - 1;
    // With 4 waypoints, t = 0.5 scales to 1.5: segment 1, u = 0.5. At t = 1 it scales to 3, past
    // the last segment, so it is held at 2 and u becomes 1, the end point.
    std::size_t seg =
        std::min(static_cast<std::size_t>(t * static_cast<float>(segments)), segments - 1);
    float u = t * static_cast<float>(segments) - static_cast<float>(seg);
    const Vector3& b = wps_[seg];
    const Vector3& c = wps_[seg + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(b, c, u);
    const Vector3& a = seg == 0 ? before_ : wps_[seg - 1];
    const Vector3& d = seg + 2 < wps_.size() ? wps_[seg + 2] : after_;
    return CatmullRom(a, b, c, d, u);
}

Vector3 Path::PointAtFraction(float fraction) const {
    if (wps_.empty()) return Vector3::zero();
    if (wps_.size() == 1 || length_ <= 0) return wps_.front();
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    const float target = fraction * length_;
    // The search skips entry 0 so that i - 1 is always valid. With lengths 0, 2, 6 and fraction
    // 0.5, the target 3 finds i = 2, and k = (3 - 2) / 4 = 0.25.
    auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), target);
    if (it == lengths_.end()) --it;
    const std::size_t i = static_cast<std::size_t>(it - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    // The span is 0 when the path opens with two equal waypoints and the target is 0.
    const float k = span > 0 ? (target - lengths_[i - 1]) / span : 0.0f;
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(wps_[i - 1], wps_[i], k);
    return PointAtParameter(times_[i - 1] + (times_[i] - times_[i - 1]) * k);
}

namespace {

TweenerPtr<float> PathTween(Transform* tr, bool local, std::vector<Vector3> waypoints, float d,
                            const PathOptions& options) {
    Ref<Transform> ref(tr);
    // The path and the fraction are shared because the getter, setter and startup hook are
    // separate closures that must see the same state.
    auto path = std::make_shared<Path>();
    auto fraction = std::make_shared<float>(0.0f);
    auto t = Tween::To<float>([fraction] { return *fraction; },
                              [ref, local, path, fraction](float f) {
                                  *fraction = f;
                                  // Not built yet: a From before the first step.
                                  if (path->waypoints().empty()) return;
                                  Vector3 p = path->PointAtFraction(f);
                                  if (local)
                                      ref->SetLocalPosition(p);
                                  else
                                      ref->SetPosition(p);
                              },
                              1.0f, d);
    t->SetStartupHook([ref, local, path, options, wps = std::move(waypoints)](Tweener<float>& tw) {
        Vector3 start = local ? ref->localPosition() : ref->position();
        std::vector<Vector3> points;
        points.reserve(wps.size() + 1);
        for (const auto& w : wps) points.push_back(tw.IsRelative() ? w + start : w);
        // A relative tween has already been offset here: from start (5, 0, 0), waypoint (1, 0, 0)
        // becomes (6, 0, 0), and the start is put before it.
        if (points.empty() || !(points.front() == start)) points.insert(points.begin(), start);
        *path = Path(options.type, std::move(points), options.closePath, options.resolution);
        // Always the whole path, whatever the relative flag made of the fraction's ends.
        tw.SetStartValue(0);
        tw.SetEndValue(1);
        tw.SetChangeValue(1);
    });
    t->SetTarget(tr);
    return t;
}

}  // namespace

TweenerPtr<float> TweenPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                            PathOptions options) {
    return PathTween(t, false, std::move(waypoints), duration, options);
}

TweenerPtr<float> TweenLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                                 PathOptions options) {
    return PathTween(t, true, std::move(waypoints), duration, options);
}

}  // namespace engine
