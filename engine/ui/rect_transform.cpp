#include "engine/ui/rect_transform.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
Vector2 Mul(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}

// Every rectangle below `root` (through rectangles only), parent first.
void CollectBelow(const Transform* root, std::vector<RectTransform*>& out) {
    for (std::size_t i = 0; i < root->childCount(); ++i)
        if (auto* r = dynamic_cast<RectTransform*>(root->GetChild(i))) {
            out.push_back(r);
            CollectBelow(r, out);
        }
}
}  // namespace

Vector2 RectTransform::parentSize() const {
    auto* p = dynamic_cast<const RectTransform*>(parent());
    return p ? p->rect().size() : Vector2::zero();
}

Vector2 RectTransform::AnchorReference() const {
    Vector2 size = parentSize();
    auto* p = dynamic_cast<const RectTransform*>(parent());
    Vector2 parentPivot = p ? p->pivot() : Vector2::zero();
    return Mul(size, anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_)) - Mul(parentPivot, size);
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = localPosition();
    return Vector2(lp.x, lp.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    Vector2 p = AnchorReference() + v;
    SetLocalPosition({p.x, p.y, localPosition().z});
}

// The rectangles below keep their anchored positions while this one moves or resizes.
template <class Fn>
void RectTransform::Change(Fn&& fn) {
    std::vector<RectTransform*> below;
    CollectBelow(this, below);
    std::vector<Vector2> kept;
    kept.reserve(below.size() + 1);
    kept.push_back(anchoredPosition());
    for (auto* r : below) kept.push_back(r->anchoredPosition());
    fn();
    SetAnchoredPosition(kept[0]);
    for (std::size_t i = 0; i < below.size(); ++i) below[i]->SetAnchoredPosition(kept[i + 1]);
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    Change([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    Change([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(const Vector2& v) {
    Change([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    Change([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 d = v - offsetMin();
    Vector2 pos = anchoredPosition() + Mul(d, Vector2::one() - pivot_);
    SetSizeDelta(sizeDelta_ - d);
    SetAnchoredPosition(pos);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 d = v - offsetMax();
    Vector2 pos = anchoredPosition() + Mul(d, pivot_);
    SetSizeDelta(sizeDelta_ + d);
    SetAnchoredPosition(pos);
}

Rect RectTransform::rect() const {
    Vector2 size = Mul(parentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    delta[a] = size - parentSize()[a] * (anchorMax_[a] - anchorMin_[a]);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

void DrivenRectTransformTracker::Add(const Object* driver, RectTransform* rect,
                                     DrivenTransformProperties properties) {
    if (!IsAlive(rect)) return;
    if (rect->drivenBy_.get() != driver) {
        rect->drivenBy_ = driver;
        rect->drivenProperties_ = DrivenTransformProperties::None;
    }
    rect->drivenProperties_ = rect->drivenProperties_ | properties;
    for (const auto& r : tracked_)
        if (r.get() == rect) return;
    tracked_.emplace_back(rect);
}

void DrivenRectTransformTracker::Clear() {
    for (const auto& r : tracked_)
        if (auto* rect = r.get()) {
            rect->drivenProperties_ = DrivenTransformProperties::None;
            rect->drivenBy_.reset();
        }
    tracked_.clear();
}

}  // namespace engine

ENGINE_REGISTER(engine::RectTransform, engine::Transform, "Engine.RectTransform")
