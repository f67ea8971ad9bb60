// The layout components, the layout values and the rebuild queue.
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/loop/world.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fields.h"

namespace engine {

const std::vector<std::pair<GridLayoutGroup::Corner, const char*>>&
EnumNames<GridLayoutGroup::Corner>::Get() {
    static const std::vector<std::pair<GridLayoutGroup::Corner, const char*>> names = {
        {GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
        {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
        {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
        {GridLayoutGroup::Corner::LowerRight, "LowerRight"}};
    return names;
}
const std::vector<std::pair<GridLayoutGroup::Axis, const char*>>&
EnumNames<GridLayoutGroup::Axis>::Get() {
    static const std::vector<std::pair<GridLayoutGroup::Axis, const char*>> names = {
        {GridLayoutGroup::Axis::Horizontal, "Horizontal"},
        {GridLayoutGroup::Axis::Vertical, "Vertical"}};
    return names;
}
const std::vector<std::pair<GridLayoutGroup::Constraint, const char*>>&
EnumNames<GridLayoutGroup::Constraint>::Get() {
    static const std::vector<std::pair<GridLayoutGroup::Constraint, const char*>> names = {
        {GridLayoutGroup::Constraint::Flexible, "Flexible"},
        {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
        {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"}};
    return names;
}
// An explicit specialisation has to stand before any use that would instantiate the general
// template, so this stays above the registrations at the end.
template <>
struct EnumNames<ContentSizeFitter::FitMode> {
    static const std::vector<std::pair<ContentSizeFitter::FitMode, const char*>>& Get() {
        static const std::vector<std::pair<ContentSizeFitter::FitMode, const char*>> names = {
            {ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
            {ContentSizeFitter::FitMode::MinSize, "MinSize"},
            {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}};
        return names;
    }
};

namespace {

// The components of `go` of interface I that take part now: enabled behaviours, any other
// component.
template <class I>
std::vector<I*> Enabled(const SceneObject* go) {
    std::vector<I*> out;
    if (!IsAlive(go)) return out;
    for (std::size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAtIndex(i);
        if (!IsAlive(c)) continue;
        auto* item = dynamic_cast<I*>(c);
        if (!item) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        out.push_back(item);
    }
    return out;
}

// Null for a null transform as well as for one that is no RectTransform, so walks over parents and
// children can chain through it.
RectTransform* AsRect(Transform* t) {
    return dynamic_cast<RectTransform*>(t);
}

// Asks the enabled elements of the rect's object for one value. The highest priority wins, and
// among equals the larger value. With priority 1 answering -1 and two elements of priority 0
// answering 30 and 50, the result is 50.
template <class Getter>
float LayoutProperty(const RectTransform* rect, Getter get, float defaultValue) {
    if (!rect) return 0;
    float result = defaultValue;
    int maxPriority = INT_MIN;
    for (ILayoutElement* e : Enabled<ILayoutElement>(rect->sceneObject())) {
        int priority = e->layoutPriority();
        if (priority < maxPriority) continue;
        float value = get(*e);
        // A negative value means the element has no say. It is skipped before maxPriority is
        // raised; otherwise it would hide the answers of lower priorities that come after it.
        if (value < 0) continue;
        if (priority > maxPriority) {
            result = value;
            maxPriority = priority;
        } else if (value > result) {
            result = value;
        }
    }
    return result;
}

}  // namespace

// ---- layout values ----------------------------------------------------------------------------

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    // Axis 0 is the width, any other the height. A rect without an element that answers measures
    // 0.
    return axis == 0 ? LayoutProperty(
                           rect, [](ILayoutElement& e) { return e.minWidth(); }, 0)
                     : LayoutProperty(
                           rect, [](ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? LayoutProperty(
                                 rect, [](ILayoutElement& e) { return e.preferredWidth(); }, 0)
                           : LayoutProperty(
                                 rect, [](ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // The preferred size never falls below the minimum: a minimum of 80 with a preferred 50 gives
    // 80. The group code leans on this when it goes from one to the other.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : LayoutProperty(
                           rect, [](ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

// ---- the rebuild queue ------------------------------------------------------------------------

// The world's layout queue and the check of the groups' children, run before drawing.
class LayoutSystem {
public:
    // The callback holds a bare this, so the subscription has to be kept as a member: it must not
    // outlive the system that Run works on.
    explicit LayoutSystem(World& w) {
        hook_ = w.AddPhaseHook(
            FramePhase::Render, [this] { Run(); }, -1000);
    }
    static LayoutSystem& Current() { return World::Current().GetSystem<LayoutSystem>(); }
    // Null without a world, for the calls that may come when there is none; Current is for callers
    // that know there is one.
    static LayoutSystem* TryCurrent() {
        World* w = World::TryCurrent();
        return w ? &w->GetSystem<LayoutSystem>() : nullptr;
    }

    // A group is watched once. Its signature starts empty, which differs from that of any group
    // with a rect, so the next CheckGroups marks an enabled one dirty.
    void Add(LayoutGroup* group) {
        for (const auto& g : groups_)
            if (g.group.get() == group) return;
        groups_.push_back({Ref<LayoutGroup>(group), {}});
    }
    void Remove(LayoutGroup* group) {
        // Entries whose group is already gone are dropped along the way.
        std::erase_if(groups_,
                      [&](const Watched& g) { return !g.group || g.group.get() == group; });
    }

    void Queue(RectTransform* root) {
        // What is marked during a pass waits in next_ for the following one. The list being worked
        // on is thus left alone, and a layout that dirties itself cannot keep a pass going for
        // ever. A root is held once in either list.
        auto& target = running_ ? next_ : queue_;
        for (const auto& r : target)
            if (r.get() == root) return;
        target.emplace_back(root);
    }

    void Run() {
        if (running_) return;  // a forced update from inside a pass: the frame's pass goes on
        // Has to come before running_ is set: the roots it marks then land in queue_ and are
        // rebuilt in this pass, not the next.
        CheckGroups();
        running_ = true;
        std::vector<Ref<RectTransform>> roots = std::move(queue_);
        queue_.clear();
        std::vector<std::pair<int, RectTransform*>> ordered;
        for (const auto& r : roots)
            if (auto* rect = r.get()) ordered.emplace_back(Depth(rect), rect);
        // Shallow roots go first, because a rebuild higher up can set the size that a deeper root
        // lays its children out in. Depths 3, 1, 3 are handled as 1, 3, 3, the two equal ones in
        // the order they were queued.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Asked again for each root, as the component code run by an earlier rebuild may have
        // destroyed a later one.
        for (const auto& [depth, rect] : ordered)
            if (IsAlive(rect)) Rebuild(rect);
        running_ = false;
        queue_ = std::move(next_);
        next_.clear();
        // Taken after the rebuilds, so that the sizes the layout itself has just written do not
        // look like changes at the next check.
        Snapshot();
    }

    // The order of the four steps matters. The horizontal axis is finished before the vertical
    // inputs are calculated, since a height can depend on the final width, as a flexible grid's
    // row count does. Calculate works from the children up, Control from the parent down.
    static void Rebuild(RectTransform* rect) {
        Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
        Control(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
        Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
        Control(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
    }

private:
    // A group under watch and the numbers SignatureOf gave for it after the last pass.
    struct Watched {
        Ref<LayoutGroup> group;
        std::vector<float> signature;
    };

    // The number of ancestors: 0 for a transform without a parent.
    static int Depth(const Transform* t) {
        int d = 0;
        for (auto* p = t->parent(); p; p = p->parent()) ++d;
        return d;
    }

    template <class Fn>
    static void Calculate(RectTransform* rect, Fn&& fn) {
        if (!rect) return;
        auto elements = Enabled<ILayoutElement>(rect->sceneObject());
        // A rect with neither an element nor a group ends the descent, so elements below it are
        // not calculated from here.
        if (elements.empty() && Enabled<ILayoutGroup>(rect->sceneObject()).empty()) return;
        // Children first, because a parent's totals are summed from theirs. The elements are
        // looked up again afterwards, as the calls below may have changed which are enabled.
        for (std::size_t i = 0; i < rect->childCount(); ++i)
            Calculate(AsRect(rect->GetChild(i)), fn);
        for (ILayoutElement* e : Enabled<ILayoutElement>(rect->sceneObject())) fn(*e);
    }

    template <class Fn>
    static void Control(RectTransform* rect, Fn&& fn) {
        if (!rect) return;
        auto controllers = Enabled<ILayoutController>(rect->sceneObject());
        // The descent ends at a rect without an enabled controller. A controller further down is
        // reached only through a root of its own in the queue.
        if (controllers.empty()) return;
        // The self controllers go first, so that a size they give this rect is in place when the
        // others share it out among the children. The children follow last, with the sizes they
        // got here.
        for (ILayoutController* c : controllers)
            if (dynamic_cast<ILayoutSelfController*>(c)) fn(*c);
        for (ILayoutController* c : Enabled<ILayoutController>(rect->sceneObject()))
            if (!dynamic_cast<ILayoutSelfController*>(c)) fn(*c);
        for (std::size_t i = 0; i < rect->childCount(); ++i) Control(AsRect(rect->GetChild(i)), fn);
    }

    // The numbers whose change calls for a new layout: the group's width and height, then for each
    // child its id, active flag, size delta and scale. Two children make 2 + 2 * 6 = 14 numbers.
    // The ids come in child order, so a reordering shows as well; child positions are left out,
    // being what the layout writes.
    static std::vector<float> SignatureOf(const LayoutGroup& group) {
        std::vector<float> s;
        RectTransform* rect = group.rectTransform();
        if (!rect) return s;
        Rect r = rect->rect();
        s.push_back(r.width);
        s.push_back(r.height);
        for (std::size_t i = 0; i < rect->childCount(); ++i) {
            auto* child = AsRect(rect->GetChild(i));
            if (!child) continue;
            SceneObject* go = child->sceneObject();
            s.push_back(static_cast<float>(go->GetInstanceID()));
            s.push_back(go->activeSelf() ? 1.0f : 0.0f);
            Vector2 size = child->sizeDelta();
            Vector3 scale = child->localScale();
            s.insert(s.end(), {size.x, size.y, scale.x, scale.y});
        }
        return s;
    }

    void CheckGroups() {
        std::erase_if(groups_, [](const Watched& g) { return !g.group; });
        // The loop goes over a copy, so that a change to groups_ made under SetDirty cannot upset
        // the iteration.
        auto watched = groups_;
        for (auto& g : watched) {
            LayoutGroup* group = g.group.get();
            if (!group || !group->isActiveAndEnabled()) continue;
            // Catches changes that reached no rebuild call, such as a child's size delta going
            // from 100 to 120 or a child switched off.
            if (SignatureOf(*group) != g.signature) group->SetDirty();
        }
    }

    void Snapshot() {
        for (auto& g : groups_)
            if (auto* group = g.group.get()) g.signature = SignatureOf(*group);
    }

    std::vector<Watched> groups_;
    std::vector<Ref<RectTransform>> queue_;
    // Filled only while running_ is set; becomes queue_ when the pass ends.
    std::vector<Ref<RectTransform>> next_;
    bool running_ = false;
    Subscription hook_;  // ends with the system
};

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!IsAlive(rect)) return;
    LayoutSystem* system = LayoutSystem::TryCurrent();
    // Without a world there is no queue, and the request is dropped.
    if (!system) return;
    RectTransform* root = rect;
    // Climbs as long as the parent has an enabled layout group and queues the topmost one. For a
    // text in a row inside a column that is the column, since the text's size can move everything
    // in both. A parent without a group ends the climb, even if another group sits above it.
    for (auto* parent = AsRect(rect->parent()); parent; parent = AsRect(parent->parent())) {
        bool valid = false;
        for (ILayoutGroup* g : Enabled<ILayoutGroup>(parent->sceneObject())) {
            (void)g;
            valid = true;
            break;
        }
        if (!valid) break;
        root = parent;
    }
    // With no group above and no controller of its own, nothing would act on the new values, so
    // nothing is queued.
    if (root == rect && Enabled<ILayoutController>(rect->sceneObject()).empty()) return;
    system->Queue(root);
}

// Rebuilds from this very rect at once, without climbing to the groups above. The queue is not
// touched, so a root already waiting is still rebuilt in the next pass, and the signatures stay as
// they were.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!IsAlive(rect)) return;
    LayoutSystem::Rebuild(rect);
}

// Runs the same pass as the Render hook, ahead of time. The hook then finds only what was marked
// or changed since.
void Canvas::ForceUpdateCanvases() {
    if (World::TryCurrent()) LayoutSystem::Current().Run();
}

// ---- layout element ---------------------------------------------------------------------------

void LayoutElement::SetDirty() {
    // A disabled element is left out by Enabled and so has no effect on sizes. Changes made
    // meanwhile are stored, and OnEnable marks the layout for them.
    if (!isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

// Makes one setter per field: an equal value returns early, any other is stored and marks the
// layout. Set is pasted in front of Name, so the first argument has to match the method declared
// in the class.
#define ENGINE_LAYOUT_SETTER(Name, Field, Type) \
    void LayoutElement::Set##Name(Type value) { \
        if (Field == value) return;             \
        Field = value;                          \
        SetDirty();                             \
    }
ENGINE_LAYOUT_SETTER(IgnoreLayout, m_IgnoreLayout, bool)
ENGINE_LAYOUT_SETTER(MinWidth, m_MinWidth, float)
ENGINE_LAYOUT_SETTER(MinHeight, m_MinHeight, float)
ENGINE_LAYOUT_SETTER(PreferredWidth, m_PreferredWidth, float)
ENGINE_LAYOUT_SETTER(PreferredHeight, m_PreferredHeight, float)
ENGINE_LAYOUT_SETTER(FlexibleWidth, m_FlexibleWidth, float)
ENGINE_LAYOUT_SETTER(FlexibleHeight, m_FlexibleHeight, float)
ENGINE_LAYOUT_SETTER(LayoutPriority, m_LayoutPriority, int)
#undef ENGINE_LAYOUT_SETTER

void LayoutElement::OnEnable() {
    SetDirty();
}

void LayoutElement::OnDisable() {
    // Goes to the rebuilder directly: SetDirty returns early for a component that no longer counts
    // as enabled, and the group above would keep the room this one asked for.
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

// ---- text -------------------------------------------------------------------------------------

float Text::preferredWidth() const {
    // An estimate without font metrics: the longest line's character count, each character taken
    // as half the font size wide. Lines of 4 and 10 characters at size 20 give 10 * 20 * 0.5 =
    // 100.
    const TextInfo& info = textInfo();
    int widest = 0;
    for (const auto& line : info.lineInfo) {
        int count = 0;
        for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i) {
            char c = m_text[static_cast<std::size_t>(i)];
            // Counts characters, not bytes. In UTF-8 the bytes after the first of a character have
            // 10 as their top bits and are passed over, so an accented e of two bytes counts once.
            // The line break takes no width.
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\n') ++count;
        }
        widest = std::max(widest, count);
    }
    return static_cast<float>(widest) * m_fontSize * 0.5f;
}

float Text::preferredHeight() const {
    // One font size per line, with no extra leading: 3 lines at size 20 are 60 high.
    return static_cast<float>(textInfo().lineCount) * m_fontSize;
}

void Text::MarkLayout() {
    if (!isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// ---- layout group -----------------------------------------------------------------------------

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void LayoutGroup::SetPadding(const RectOffset& value) {
    SetProperty(m_Padding, value);
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    SetProperty(m_ChildAlignment, value);
}

void LayoutGroup::SetDirty() {
    if (!isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable() {
    // Added to the watch list as well as marked, so that later changes to the children are noticed
    // without anyone reporting them.
    LayoutSystem::Current().Add(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    m_Tracker.Clear();
    // A group can be disabled when there is no world, hence the call that may give null.
    if (auto* system = LayoutSystem::TryCurrent()) system->Remove(this);
    // Past SetDirty, for the same reason as in LayoutElement::OnDisable: the groups above still
    // have to close up.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// The children that take part, in child order: those with a RectTransform, active in the hierarchy
// and not ignored.
std::vector<RectTransform*> LayoutGroup::CollectChildren() const {
    std::vector<RectTransform*> out;
    RectTransform* rect = rectTransform();
    if (!rect) return out;
    for (std::size_t i = 0; i < rect->childCount(); ++i) {
        auto* child = AsRect(rect->GetChild(i));
        if (!child || !child->sceneObject()->activeInHierarchy()) continue;
        bool ignored = false;
        // One enabled ignorer that says so is enough to leave the child out, whatever the others
        // answer.
        for (ILayoutIgnorer* ig : Enabled<ILayoutIgnorer>(child->sceneObject()))
            if (ig->ignoreLayout()) ignored = true;
        if (!ignored) out.push_back(child);
    }
    return out;
}

// Opens the group's part of a pass. The children gathered here serve all the later steps on both
// axes, so a derived group has to call this before it sums anything. The tracker is emptied
// because the set steps enter the driven children afresh.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_Tracker.Clear();
    rectChildren_ = CollectChildren();
}

// Stores the totals, padding included, that the set step for the same axis reads back.
void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    totalMinSize_[axis] = totalMin;
    totalPreferredSize_[axis] = totalPreferred;
    totalFlexibleSize_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Reads the anchor as a table of three rows by three, numbered row by row from 0. Number 5
    // gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down: the right end of the middle row.
    int k = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? static_cast<float>(k % 3) * 0.5f : static_cast<float>(k / 3) * 0.5f;
}

// Where the content begins, measured from the left or top edge. In a width of 300 with padding 10
// left and 20 right, content of 150 leaves 120 over; centred, it starts at 10 + 120 * 0.5 = 70.
// Content that is too large makes the surplus negative, and anything but a left or top alignment
// then moves the start back.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float padding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    float required = requiredSpaceWithoutPadding + padding;
    RectTransform* rect = rectTransform();
    Rect r = rect ? rect->rect() : Rect();
    float available = axis == 0 ? r.width : r.height;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? m_Padding.left() : m_Padding.top()) +
           surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) const {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos,
                                             float scaleFactor) const {
    if (!rect) return;
    // The size is not entered as driven here: this form leaves the child its own size and takes
    // over only the position and anchors of the axis. The form with a size claims SizeDelta too.
    m_Tracker.Add(this, rect,
                  axis == 0 ? DrivenTransformProperties::AnchoredPositionX |
                                  DrivenTransformProperties::AnchorMinX |
                                  DrivenTransformProperties::AnchorMaxX
                            : DrivenTransformProperties::AnchoredPositionY |
                                  DrivenTransformProperties::AnchorMinY |
                                  DrivenTransformProperties::AnchorMaxY);
    PlaceAlongAxis(rect, axis, pos, rect->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                             float scaleFactor) const {
    if (!rect) return;
    m_Tracker.Add(
        this, rect,
        axis == 0
            ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::AnchorMinX |
                  DrivenTransformProperties::AnchorMaxX | DrivenTransformProperties::SizeDeltaX
            : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::AnchorMinY |
                  DrivenTransformProperties::AnchorMaxY | DrivenTransformProperties::SizeDeltaY);
    PlaceAlongAxis(rect, axis, pos, size, scaleFactor);
}

// Puts a child at a distance from the left or top edge. The size delta is written unscaled;
// scaleFactor only enters the position, through the pivot.
void LayoutGroup::PlaceAlongAxis(RectTransform* rect, int axis, float pos, float size,
                                 float scaleFactor) {
    Vector2 aMin = rect->anchorMin();
    Vector2 aMax = rect->anchorMax();
    // Both anchors go to one edge, the left or the top, where y is 1. With the anchors together
    // the size delta is the size itself, and whatever stretching the child had on this axis is
    // gone.
    aMin[axis] = aMax[axis] = axis == 0 ? 0.0f : 1.0f;
    rect->SetAnchorMin(aMin);
    rect->SetAnchorMax(aMax);
    Vector2 sizeDelta = rect->sizeDelta();
    sizeDelta[axis] = size;
    rect->SetSizeDelta(sizeDelta);
    Vector2 anchored = rect->anchoredPosition();
    float pivot = rect->pivot()[axis];
    // The anchored position is that of the pivot, so the part of the child before the pivot is
    // added. Since y grows upwards, the distance down is negated. With pos 10, size 100, pivot 0.5
    // and scale 1, x becomes 60 and y becomes -60.
    anchored[axis] =
        axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
    rect->SetAnchoredPosition(anchored);
}

// ---- horizontal and vertical ------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis,
                                                    bool controlSize, bool childForceExpand,
                                                    float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled counts with the size it has, as both minimum and
    // preferred, and its layout elements are not asked.
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion raises the flexible share to at least 1: 0 becomes 1, while 3 stays 3. It
    // holds for uncontrolled children as well, whose share becomes room around them instead of
    // size.
    if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

// Sums up what the group needs on one axis. Along its own direction the children add up; across it
// the largest one decides. With padding 20, spacing 5 and three children of 30 this gives 20 + 3 *
// 35 - 5 = 120 along and 30 + 20 = 50 across.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding =
        static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
    bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the group's direction: the height of a horizontal group or
    // the width of a vertical one.
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float scale = child->localScale()[axis];
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, one too many. An empty group added none, and
    // without the test its total would fall below its padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Shares out the group's actual size. It reads the totals CalcAlongAxis stored for this axis, so
// that has to have run before, over the same children and settings.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    Rect r = rect->rect();
    float size = axis == 0 ? r.width : r.height;
    bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
    bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    // A copy, so that reversing it leaves the gathered order as it is for the other steps.
    std::vector<RectTransform*> children = rectChildren();
    if (m_ReverseArrangement) std::reverse(children.begin(), children.end());
    float combinedPadding =
        static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    if (alongOtherAxis) {
        float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = useScale ? child->localScale()[axis] : 1.0f;
            // Across the direction each child stands alone. It takes the inner size, but not less
            // than its minimum, nor more than its preferred size unless it is flexible. With an
            // inner size of 200, minimum 50 and preferred 80 it gets 80, or 200 when flexible. The
            // inner max keeps the upper bound from dropping below the lower, which std::clamp
            // requires.
            float required =
                std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, required, scale);
            } else {
                // The child keeps its size and is aligned within the room it was given: 80 in a
                // room of 200, centred, moves by 60.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? m_Padding.left() : m_Padding.top());
    float flexibleMultiplier = 0;
    // Room beyond the preferred total. If no child is flexible, the whole block is moved by the
    // alignment; otherwise the room is split by flexible share. With 500 available, 300 preferred
    // and shares adding up to 4, each unit is worth 50, so a child with share 3 grows by 150. The
    // padding is taken off the total because GetStartOffset adds it again.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far the children go from minimum to preferred size. With totals of 100 and 300 and a
    // size of 150 it is 0.25, so a child of 20 to 60 gets 30. Below the minimum total it stays 0
    // and the children run over the edge. Equal totals would divide by zero, hence the test.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = useScale ? child->localScale()[axis] : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            // childSize is only a cell here: the child keeps its own size and is aligned inside
            // it.
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // Moves on by the scaled cell, whether or not the child fills it: a cell of 100 at scale
        // 0.5 with spacing 10 takes 60.
        pos += childSize * scale + m_Spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // First of all, since it gathers the children that CalcAlongAxis goes over. The vertical step
    // uses the same list and does not gather again.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

// ---- grid -------------------------------------------------------------------------------------

namespace {
int CeilToInt(float f) {
    return static_cast<int>(std::ceil(f));
}
int FloorToInt(float f) {
    return static_cast<int>(std::floor(f));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        // The columns needed to hold n cells in the given rows: 7 cells in 3 rows need 3. The
        // small subtraction keeps a quotient that float rounding left just above a whole number
        // from costing one more column; 6 in 3 still gives 2.
        minColumns = preferredColumns =
            CeilToInt(static_cast<float>(n) / static_cast<float>(m_ConstraintCount) - 0.001f);
    } else {
        // A flexible grid can shrink to one column and would like to be about square: 10 cells ask
        // for 4 columns, the root 3.16 rounded up.
        minColumns = 1;
        preferredColumns = CeilToInt(std::sqrt(static_cast<float>(n)));
    }
    float pad = static_cast<float>(m_Padding.horizontal());
    // Each column counts with a spacing, and the one after the last is taken off: padding 20 and 3
    // columns of 100 with spacing 10 make 20 + 330 - 10 = 340. The -1 for flexible is the negative
    // value LayoutProperty skips, so the grid itself asks for no extra room.
    SetLayoutInputForAxis(
        pad + (m_CellSize.x + m_Spacing.x) * static_cast<float>(minColumns) - m_Spacing.x,
        pad + (m_CellSize.x + m_Spacing.x) * static_cast<float>(preferredColumns) - m_Spacing.x, -1,
        0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minRows = CeilToInt(static_cast<float>(n) / static_cast<float>(m_ConstraintCount) - 0.001f);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minRows = m_ConstraintCount;
    } else {
        // The rows follow from the columns that fit the present width, which the horizontal set
        // step has settled by now. One spacing is added because the last column has none after it:
        // (340 - 20 + 10) / 110 gives 3 columns, so 7 cells need 3 rows. The 0.001 keeps an exact
        // fit from being rounded down to 2.
        RectTransform* rect = rectTransform();
        float width = rect ? rect->rect().width : 0;
        int cellCountX = std::max(
            1,
            FloorToInt((width - static_cast<float>(m_Padding.horizontal()) + m_Spacing.x + 0.001f) /
                       (m_CellSize.x + m_Spacing.x)));
        minRows = CeilToInt(static_cast<float>(n) / static_cast<float>(cellCountX));
    }
    float minSpace = static_cast<float>(m_Padding.vertical()) +
                     (m_CellSize.y + m_Spacing.y) * static_cast<float>(minRows) - m_Spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

// Claims position, anchors and size on both axes at once, and anchors each child to the parent's
// top left corner, as PlaceAlongAxis does later one axis at a time.
void GridLayoutGroup::SetCellSizes(const Vector2& cell) {
    for (RectTransform* child : rectChildren()) {
        m_Tracker.Add(this, child,
                      DrivenTransformProperties::Anchors |
                          DrivenTransformProperties::AnchoredPosition |
                          DrivenTransformProperties::SizeDelta);
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetSizeDelta(cell);
    }
}

// Cells are sized in the horizontal step but placed, on both axes, in the vertical one, because
// the number of rows that fit and the vertical alignment need the final height.
void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int n = static_cast<int>(children.size());
    if (axis == 0) {
        // The sizes only; the positions come with the vertical pass.
        SetCellSizes(m_CellSize);
        return;
    }
    RectTransform* rect = rectTransform();
    if (!rect) return;
    Rect r = rect->rect();
    int cellCountX = 1, cellCountY = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        cellCountX = m_ConstraintCount;
        // A last row that is only partly filled counts as well: 7 cells in 3 columns take 2 + 1 =
        // 3 rows. If everything fits in one row, the count stays 1.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cellCountY = m_ConstraintCount;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        // As many cells as fit, at least one. A step of zero or less takes no room and could not
        // be divided by, so the count is then without limit and the clamps below bring it down to
        // the cells there are.
        cellCountX =
            m_CellSize.x + m_Spacing.x <= 0
                ? INT_MAX
                : std::max(1, FloorToInt((r.width - static_cast<float>(m_Padding.horizontal()) +
                                          m_Spacing.x + 0.001f) /
                                         (m_CellSize.x + m_Spacing.x)));
        cellCountY =
            m_CellSize.y + m_Spacing.y <= 0
                ? INT_MAX
                : std::max(1, FloorToInt((r.height - static_cast<float>(m_Padding.vertical()) +
                                          m_Spacing.y + 0.001f) /
                                         (m_CellSize.y + m_Spacing.y)));
    }
    // Splits the corner's number into right (1) and lower (1). This needs the corners numbered
    // from 0 as upper left, upper right, lower left, lower right: 2 gives cornerX 0 and cornerY 1.
    int cornerX = static_cast<int>(m_StartCorner) % 2;
    int cornerY = static_cast<int>(m_StartCorner) / 2;
    // Not std::clamp, which requires lo <= hi: without children hi is 0 while lo is 1, and this
    // form then gives 0 for a count of 1 or more.
    auto clamp = [](int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); };
    int cellsPerMainAxis, actualX, actualY;
    // cellsPerMainAxis is where a line wraps; actualX and actualY are the columns and rows really
    // occupied. With room for 8 columns and only 3 cells they are 3 and 1, so the alignment below
    // centres the cells themselves and not the empty room.
    if (m_StartAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = clamp(cellCountX, 1, n);
        actualY = clamp(cellCountY, 1,
                        CeilToInt(static_cast<float>(n) / static_cast<float>(cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = clamp(cellCountY, 1, n);
        actualX = clamp(cellCountX, 1,
                        CeilToInt(static_cast<float>(n) / static_cast<float>(cellsPerMainAxis)));
    }
    // One spacing less than there are cells: 3 columns of 100 with spacing 10 need 320. The
    // padding is left out, as GetStartOffset adds it.
    Vector2 required(
        static_cast<float>(actualX) * m_CellSize.x + static_cast<float>(actualX - 1) * m_Spacing.x,
        static_cast<float>(actualY) * m_CellSize.y + static_cast<float>(actualY - 1) * m_Spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int px, py;
        // The start axis is the one filled first. With 3 cells per line, cell 5 lands in column 2
        // of row 1 when filling rows, and in column 1 of row 2 when filling columns.
        if (m_StartAxis == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Starting from the right or the bottom mirrors the index within the occupied cells: of 3
        // columns, column 0 becomes 2. A line that is not full then leaves its gap at the opposite
        // side.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0,
                          start.x + (m_CellSize.x + m_Spacing.x) * static_cast<float>(px),
                          m_CellSize.x);
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1,
                          start.y + (m_CellSize.y + m_Spacing.y) * static_cast<float>(py),
                          m_CellSize.y);
    }
}

// ---- content size fitter ----------------------------------------------------------------------

void ContentSizeFitter::SetDirty() {
    // While disabled the fitter is no part of a pass, so a changed mode is only stored, and
    // OnEnable marks the layout later.
    if (!isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    if (m_HorizontalFit == value) return;
    m_HorizontalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (m_VerticalFit == value) return;
    m_VerticalFit = value;
    SetDirty();
}

void ContentSizeFitter::OnEnable() {
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    // Marked without the enabled test, so that the groups above still lay out again when the
    // fitter stops. The size it last set is not put back here.
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

void ContentSizeFitter::SetLayoutHorizontal() {
    HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() {
    HandleSelfFittingAlongAxis(1);
}

// Sizes the fitter's own rect from the layout elements on the same object. Rebuild has calculated
// their input for this axis just before. With a minimum of 40 and a preferred 100, MinSize gives
// 40 and PreferredSize 100; Unconstrained leaves the size alone.
void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    FitMode fit = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (fit == FitMode::Unconstrained || !rect) return;
    auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    rect->SetSizeWithCurrentAnchors(a, fit == FitMode::MinSize
                                           ? LayoutUtility::GetMinSize(rect, axis)
                                           : LayoutUtility::GetPreferredSize(rect, axis));
}

}  // namespace engine

// The strings are the names the fields go by outside the code, so renaming a member does not call
// for a new string, while changing a string breaks the match with content that uses it. Fields are
// listed with the class that declares them, and each entry names its base: the padding of a grid
// stands under LayoutGroup.
ENGINE_REGISTER(engine::LayoutElement, engine::GameBehaviour, "Engine.UI.LayoutElement",
                t.Field("m_IgnoreLayout", &engine::LayoutElement::m_IgnoreLayout);
                t.Field("m_MinWidth", &engine::LayoutElement::m_MinWidth);
                t.Field("m_MinHeight", &engine::LayoutElement::m_MinHeight);
                t.Field("m_PreferredWidth", &engine::LayoutElement::m_PreferredWidth);
                t.Field("m_PreferredHeight", &engine::LayoutElement::m_PreferredHeight);
                t.Field("m_FlexibleWidth", &engine::LayoutElement::m_FlexibleWidth);
                t.Field("m_FlexibleHeight", &engine::LayoutElement::m_FlexibleHeight);
                t.Field("m_LayoutPriority", &engine::LayoutElement::m_LayoutPriority))
ENGINE_REGISTER(engine::RectOffset, void, "Engine.RectOffset",
                t.Field("m_Left", &engine::RectOffset::m_Left);
                t.Field("m_Right", &engine::RectOffset::m_Right);
                t.Field("m_Top", &engine::RectOffset::m_Top);
                t.Field("m_Bottom", &engine::RectOffset::m_Bottom))
ENGINE_REGISTER(engine::LayoutGroup, engine::GameBehaviour, "Engine.UI.LayoutGroup",
                t.Field("m_Padding", &engine::LayoutGroup::m_Padding);
                t.Field("m_ChildAlignment", &engine::LayoutGroup::m_ChildAlignment))
ENGINE_REGISTER(
    engine::HorizontalOrVerticalLayoutGroup, engine::LayoutGroup,
    "Engine.UI.HorizontalOrVerticalLayoutGroup",
    t.Field("m_Spacing", &engine::HorizontalOrVerticalLayoutGroup::m_Spacing);
    t.Field("m_ChildForceExpandWidth",
            &engine::HorizontalOrVerticalLayoutGroup::m_ChildForceExpandWidth);
    t.Field("m_ChildForceExpandHeight",
            &engine::HorizontalOrVerticalLayoutGroup::m_ChildForceExpandHeight);
    t.Field("m_ChildControlWidth", &engine::HorizontalOrVerticalLayoutGroup::m_ChildControlWidth);
    t.Field("m_ChildControlHeight", &engine::HorizontalOrVerticalLayoutGroup::m_ChildControlHeight);
    t.Field("m_ChildScaleWidth", &engine::HorizontalOrVerticalLayoutGroup::m_ChildScaleWidth);
    t.Field("m_ChildScaleHeight", &engine::HorizontalOrVerticalLayoutGroup::m_ChildScaleHeight);
    t.Field("m_ReverseArrangement", &engine::HorizontalOrVerticalLayoutGroup::m_ReverseArrangement))
ENGINE_REGISTER(engine::HorizontalLayoutGroup, engine::HorizontalOrVerticalLayoutGroup,
                "Engine.UI.HorizontalLayoutGroup")
ENGINE_REGISTER(engine::VerticalLayoutGroup, engine::HorizontalOrVerticalLayoutGroup,
                "Engine.UI.VerticalLayoutGroup")
ENGINE_REGISTER(engine::GridLayoutGroup, engine::LayoutGroup, "Engine.UI.GridLayoutGroup",
                t.Field("m_StartCorner", &engine::GridLayoutGroup::m_StartCorner);
                t.Field("m_StartAxis", &engine::GridLayoutGroup::m_StartAxis);
                t.Field("m_CellSize", &engine::GridLayoutGroup::m_CellSize);
                t.Field("m_Spacing", &engine::GridLayoutGroup::m_Spacing);
                t.Field("m_Constraint", &engine::GridLayoutGroup::m_Constraint);
                t.Field("m_ConstraintCount", &engine::GridLayoutGroup::m_ConstraintCount))
ENGINE_REGISTER(engine::ContentSizeFitter, engine::GameBehaviour, "Engine.UI.ContentSizeFitter",
                t.Field("m_HorizontalFit", &engine::ContentSizeFitter::m_HorizontalFit);
                t.Field("m_VerticalFit", &engine::ContentSizeFitter::m_VerticalFit))
