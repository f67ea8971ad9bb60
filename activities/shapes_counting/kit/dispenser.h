/*
 * Builds a panel of items and runs its two-stage entrance and exit. AddItem clones a template
 * under the grid and wires the clone's drag events to the caller's callbacks, so items must be
 * added before AnimateIn, which sizes the frame by their number. AnimateIn plays the panel's show
 * clip; that clip's end event then starts the items and hands on the stored callback. The exit
 * isn't chained this way: AnimateOut moves only the panel, and AnimateItemsOut is a separate call.
 * Both item runs go through PopItems, while Update keeps its own countdown to the next wiggle.
 */
#pragma once
// The panel a game screen's symbols are dragged out of: one item per symbol in a grid, slid in
// and out with clips, its items popping in and out in turn behind a mask, and idle items
// wiggling when nobody has touched the screen for the game's interval.
#include <functional>
#include <vector>

#include "activities/shapes_counting/kit/draggable_symbol.h"
#include "activities/shapes_counting/kit/drop_target.h"
#include "activities/shapes_counting/kit/extensions.h"
#include "activities/shapes_counting/kit/kit_game.h"
#include "activities/shapes_counting/kit/project_grid_layout_group.h"
#include "engine/animation/animation.h"
#include "engine/content/instantiate.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::ShapesCounting::Kit {

// Pairs a silhouette with a draggable picture of the same symbol. Placing the picture reparents it
// under a drop target but leaves the item in the panel's list, and the reference kept here still
// reaches it there. SignalAvailableItems relies on that to tell used items from waiting ones.
template <class G>
class DispenserItem : public engine::GameBehaviour {
    ENGINE_OBJECT(DispenserItem, engine::GameBehaviour)
public:
    using SymbolData = typename G::SymbolData;

    DraggableSymbol<G>* _pDraggableSymbol() const { return _draggableSymbol.get(); }

    // Null clears the silhouette and is passed on, so the draggable clears its picture as well.
    void SetSymbol(const SymbolData* symbol);
    // Poses the item at the start of its show clip instead of deactivating it, so AnimateIn
    // continues from the same pose.
    void Hide();
    void AnimateIn(float delay = 0);
    void AnimateOut(float delay = 0);
    void Signal();
    // Back to rest: clips stopped and rewound, scale one, no rotation.
    void CancelAnimations();
    // Empty, yet registered by name in Describe. The end of a run of items is timed by
    // Dispenser::PopItems, not by these two.
    void OnAnimComplete_Show() {}
    void OnAnimComplete_Hide() {}

    static void Describe(engine::TypeBuilder<DispenserItem>& t);

protected:
    engine::Ref<engine::Image> _imgSymbolSilhouette;
    engine::Ref<DraggableSymbol<G>> _draggableSymbol;
    engine::Ref<engine::Animation> _animation;
    // Optional second transform that CancelAnimations puts back to rest along with the item's own.
    engine::Ref<engine::RectTransform> _animRoot;
    engine::Ref<engine::AnimationClip> _animClip_Show;
    engine::Ref<engine::AnimationClip> _animClip_Hide;
    engine::Ref<engine::AnimationClip> _animClip_Signal;

private:
    // AddItem stores its subscription in beginDrag_, which needs access to the private field.
    template <class>
    friend class Dispenser;
    // Handle of the begin-drag subscription made in AddItem, kept here so that it lasts as long as
    // the item.
    engine::Subscription beginDrag_;
};

template <class G>
class Dispenser : public engine::GameBehaviour {
    ENGINE_OBJECT(Dispenser, engine::GameBehaviour)
public:
    using SymbolData = typename G::SymbolData;
    using Item = DispenserItem<G>;
    using ItemCallback = std::function<void(Item*)>;

    // Seconds over which the starts of the items are spread. A run lasts longer than this, since
    // the last item still has its clip to play.
    static constexpr float ITEMS_ANIMATE_IN_DURATION = 0.75f;
    static constexpr float ITEMS_ANIMATE_OUT_DURATION = 0.25f;

    // An entry whose item has been destroyed stays in the list until ClearItems, so check each
    // reference before using it.
    const std::vector<engine::Ref<Item>>& _pItems() const { return _items; }
    // The grid's effective cell size, or (0, 0) when there is no grid.
    engine::Vector2 _pSymbolSize() const;
    bool _pInactivitySignalingEnabled() const { return _inactivitySignalingEnabled; }
    void Set_pInactivitySignalingEnabled(bool value) { _inactivitySignalingEnabled = value; }
    float inactivitySignalCountdown() const { return _inactivitySignalCountdown; }
    float dispenserFrameVerticalSize() const { return _dispenserFrameVerticalSize; }

    // Returns null, adding nothing, when there is no template. Either callback may be empty. The
    // panel keeps the item in its list and ClearItems destroys it, so the returned pointer is only
    // for use until then.
    Item* AddItem(const SymbolData* symbol, ItemCallback onSymbolDroppedOnTarget = {},
                  ItemCallback onSymbolDroppedNotOnTarget = {});
    void ClearItems();
    void Hide();
    void SignalAvailableItems();
    // Compares addresses, not contents: pass the same SymbolData object that was given to AddItem.
    // With duplicates the item added first is returned, and null when none matches.
    Item* GetItem(const SymbolData* symbol) const;

    void AnimateIn(std::function<void()> onComplete = {});
    void AnimateOut(std::function<void()> onComplete = {});
    void AnimateItemsIn(std::function<void()> onComplete = {});
    void AnimateItemsOut(std::function<void()> onComplete = {});
    // The end events of the panel's show and hide clips.
    void OnAnimComplete_Show();
    void OnAnimComplete_Hide();

    // The frame's height for `itemCount` items of a frame laid out `fullHeight` high.
    static float FrameHeightFor(float fullHeight, int itemCount);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<Dispenser>& t);

protected:
    engine::Ref<Item> _itemTemplate;
    engine::Ref<ProjectGridLayoutGroup<G>> _itemsContainer;
    engine::Ref<engine::Animation> _animation;
    engine::Ref<engine::AnimationClip> _animClip_Show;
    engine::Ref<engine::AnimationClip> _animClip_Hide;
    engine::Ref<engine::RectMask2D> _mask;
    engine::Ref<engine::RectTransform> _dispenserFrame;

private:
    float IntervalFromData() const;
    // Items pop in (or out) spread over `spread` seconds; after `done` the mask goes off and
    // `onComplete` runs.
    void PopItems(bool in, float spread, float done, std::function<void()> onComplete);

    std::vector<engine::Ref<Item>> _items;
    // Both callbacks stay set after they have run; the next AnimateIn or AnimateOut replaces its
    // own, with an empty one if none is passed.
    std::function<void()> _onAnimateInComplete;
    std::function<void()> _onAnimateOutComplete;
    // Seconds left before the waiting items wiggle.
    float _inactivitySignalCountdown = 0;
    // Full frame height, measured once in Awake. AnimateIn scales from this value and not from the
    // current height, so repeated entrances don't shrink the frame further each time.
    float _dispenserFrameVerticalSize = 0;
    // Off until a screen turns it on.
    bool _inactivitySignalingEnabled = false;
};

// --- definitions ---

CANVAS_KIT_TYPE(DispenserItem, engine::GameBehaviour, "DispenserItem")
CANVAS_KIT_TYPE(Dispenser, engine::GameBehaviour, "Dispenser")

template <class G>
void DispenserItem<G>::Describe(engine::TypeBuilder<DispenserItem>& t) {
    t.Field("_imgSymbolSilhouette", &DispenserItem::_imgSymbolSilhouette);
    t.Field("_draggableSymbol", &DispenserItem::_draggableSymbol);
    t.Field("_animation", &DispenserItem::_animation);
    t.Field("_animRoot", &DispenserItem::_animRoot);
    t.Field("_animClip_Show", &DispenserItem::_animClip_Show);
    t.Field("_animClip_Hide", &DispenserItem::_animClip_Hide);
    t.Field("_animClip_Signal", &DispenserItem::_animClip_Signal);
    t.Method("OnAnimComplete_Show", &DispenserItem::OnAnimComplete_Show);
    t.Method("OnAnimComplete_Hide", &DispenserItem::OnAnimComplete_Hide);
}

template <class G>
void DispenserItem<G>::SetSymbol(const SymbolData* symbol) {
    if (auto* image = _imgSymbolSilhouette.get())
        image->SetSprite(symbol ? G::Silhouette(*symbol) : nullptr);
    if (auto* draggable = _draggableSymbol.get()) draggable->SetSymbol(symbol);
}

template <class G>
void DispenserItem<G>::Hide() {
    Extensions::SetToFirstFrame(_animation.get(), _animClip_Show.get());
}

template <class G>
void DispenserItem<G>::AnimateIn(float delay) {
    // The call may run after ClearItems has destroyed this item, so it holds a reference it can
    // test and not a bare pointer.
    engine::Ref<DispenserItem> self(this);
    Extensions::DoWithDelay(
        this,
        [self] {
            DispenserItem* item = self.get();
            if (!item) return;
            Extensions::Play(item->_animation.get(), item->_animClip_Show.get());
            // Played inside the delayed call, so the sounds are staggered along with the items.
            if constexpr (IsCounting<G>) {
                if (auto* audio = G::AudioManager::_pInstance()) audio->Play_DispenserItemIntro();
            }
        },
        delay);
}

template <class G>
void DispenserItem<G>::AnimateOut(float delay) {
    engine::Ref<DispenserItem> self(this);
    Extensions::DoWithDelay(
        this,
        [self] {
            if (DispenserItem* item = self.get())
                Extensions::Play(item->_animation.get(), item->_animClip_Hide.get());
        },
        delay);
}

template <class G>
void DispenserItem<G>::Signal() {
    // Makes no check of its own. SignalAvailableItems is where items that are placed or being
    // dragged are left out.
    Extensions::Play(_animation.get(), _animClip_Signal.get());
    if (auto* audio = G::AudioManager::_pInstance()) audio->Play_SymbolSignal();
}

template <class G>
void DispenserItem<G>::CancelAnimations() {
    // The clip has to stop before the transforms are written, or it would go on writing its own
    // values over the rest pose.
    if (auto* anim = _animation.get()) {
        anim->Stop();
        anim->Rewind();
    }
    transform()->SetLocalScale(engine::Vector3::one());
    transform()->SetLocalRotation(engine::Quaternion::identity());
    if (auto* root = _animRoot.get()) {
        if constexpr (IsCounting<G>) root->SetAnchoredPosition({0, 0});
        root->SetLocalScale(engine::Vector3::one());
    }
}

template <class G>
void Dispenser<G>::Describe(engine::TypeBuilder<Dispenser>& t) {
    t.Field("_itemTemplate", &Dispenser::_itemTemplate);
    t.Field("_itemsContainer", &Dispenser::_itemsContainer);
    t.Field("_animation", &Dispenser::_animation);
    t.Field("_animClip_Show", &Dispenser::_animClip_Show);
    t.Field("_animClip_Hide", &Dispenser::_animClip_Hide);
    t.Field("_mask", &Dispenser::_mask);
    t.Field("_dispenserFrame", &Dispenser::_dispenserFrame);
    t.Method("OnAnimComplete_Show", &Dispenser::OnAnimComplete_Show);
    t.Method("OnAnimComplete_Hide", &Dispenser::OnAnimComplete_Hide);
    t.Method("SignalAvailableItems", &Dispenser::SignalAvailableItems);
    t.Method("ClearItems", &Dispenser::ClearItems);
    t.Method("Hide", &Dispenser::Hide);
}

// With a full height of 500, one item gives 200, two give 300, three 400, and four or more the
// full 500: a fifth per item plus one fifth over. A count of zero reaches the last return and
// gives 400.
template <class G>
float Dispenser<G>::FrameHeightFor(float fullHeight, int itemCount) {
    if (itemCount > 4) return fullHeight;
    if (itemCount >= 1) return fullHeight / 5 * static_cast<float>(itemCount + 1);
    return fullHeight / 5 * 4;
}

template <class G>
engine::Vector2 Dispenser<G>::_pSymbolSize() const {
    auto* grid = _itemsContainer.get();
    return grid ? grid->effectiveCellSize() : engine::Vector2{0, 0};
}

// Read again at each reset, so a changed interval counts from the next one. Zero when there is no
// game data.
template <class G>
float Dispenser<G>::IntervalFromData() const {
    auto* data = G::GameData::_pInstance();
    return data ? data->inactivitySignalInterval : 0.0f;
}

template <class G>
void Dispenser<G>::Awake() {
    if (auto* mask = _mask.get()) mask->SetEnabled(false);
    // The template serves only as the source of clones; AddItem switches each clone on.
    if (auto* item = _itemTemplate.get()) item->sceneObject()->SetActive(false);
    if (auto* frame = _dispenserFrame.get()) _dispenserFrameVerticalSize = frame->rect().height;
}

template <class G>
void Dispenser<G>::OnEnable() {
    _inactivitySignalCountdown = IntervalFromData();
}

template <class G>
void Dispenser<G>::Update() {
    // Touches, a mouse press or disabled signalling hold the countdown at its full interval, so
    // enabling it grants a whole interval before the first wiggle. With an interval of 5, a touch
    // that ends at second 3 puts the next wiggle at about second 8.
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::touchCount() > 0 ||
        !_inactivitySignalingEnabled) {
        _inactivitySignalCountdown = IntervalFromData();
        return;
    }
    _inactivitySignalCountdown -= engine::Time::deltaTime();
    if (_inactivitySignalCountdown > 0) return;
    SignalAvailableItems();
    _inactivitySignalCountdown = IntervalFromData();
}

template <class G>
typename Dispenser<G>::Item* Dispenser<G>::AddItem(const SymbolData* symbol,
                                                   ItemCallback onSymbolDroppedOnTarget,
                                                   ItemCallback onSymbolDroppedNotOnTarget) {
    Item* original = _itemTemplate.get();
    if (!original) return nullptr;
    // Without a grid the items go directly under the panel.
    engine::Transform* parent = _itemsContainer ? _itemsContainer->transform() : transform();
    Item* item = engine::Instantiate(original, parent);
    // The symbol is set before the clone is switched on, so the item doesn't appear with the
    // template's pictures.
    item->SetSymbol(symbol);
    item->sceneObject()->SetActive(true);
    if (DraggableSymbol<G>* draggable = item->_pDraggableSymbol()) {
        // These handlers sit on the draggable, which can move to a drop target and so outlast its
        // item. The reference then yields null, and that null is what the caller's callback
        // receives.
        engine::Ref<Item> ref(item);
        draggable->_OnDroppedOnTarget.Add([ref, onSymbolDroppedOnTarget] {
            if (onSymbolDroppedOnTarget) onSymbolDroppedOnTarget(ref.get());
        });
        draggable->_OnDroppedNotOnTarget.Add([ref, onSymbolDroppedNotOnTarget] {
            if (onSymbolDroppedNotOnTarget) onSymbolDroppedNotOnTarget(ref.get());
        });
        // Picking a symbol up in mid-wiggle puts the item back at rest, so the picture isn't
        // dragged within a scaled or rotated slot.
        item->beginDrag_ = draggable->_OnBeginDrag.Subscribe([ref] {
            if (Item* i = ref.get()) i->CancelAnimations();
        });
    }
    _items.emplace_back(item);
    return item;
}

// Doesn't reach symbols already placed: they have become children of their drop targets and go
// with those.
template <class G>
void Dispenser<G>::ClearItems() {
    for (auto& item : _items)
        if (item) engine::Object::Destroy(item->sceneObject());
    _items.clear();
}

template <class G>
void Dispenser<G>::Hide() {
    // The items are posed as well as the panel. They pop in only after the panel has arrived, and
    // would otherwise be visible during the slide.
    Extensions::SetToFirstFrame(_animation.get(), _animClip_Show.get());
    for (auto& item : _items)
        if (item) item->Hide();
}

// All waiting items wiggle together, each playing its sound, unlike the drop targets, of which one
// is picked.
template <class G>
void Dispenser<G>::SignalAvailableItems() {
    for (auto& ref : _items) {
        Item* item = ref.get();
        DraggableSymbol<G>* symbol = item ? item->_pDraggableSymbol() : nullptr;
        if (!symbol || symbol->_pAttachedDropTarget() || symbol->_pIsDragging()) continue;
        item->Signal();
    }
}

template <class G>
typename Dispenser<G>::Item* Dispenser<G>::GetItem(const SymbolData* symbol) const {
    for (auto& ref : _items) {
        Item* item = ref.get();
        if (item && item->_pDraggableSymbol() && item->_pDraggableSymbol()->_pSymbol() == symbol)
            return item;
    }
    return nullptr;
}

template <class G>
void Dispenser<G>::AnimateIn(std::function<void()> onComplete) {
    auto* audio = G::AudioManager::_pInstance();
    // The two games differ here only in order: shapes sounds before the clip starts, counting
    // after.
    if constexpr (IsShapes<G>) {
        if (audio) audio->Play_PanelSlide();
    }
    if (auto* frame = _dispenserFrame.get())
        frame->SetSizeWithCurrentAnchors(
            engine::RectTransform::Axis::Vertical,
            FrameHeightFor(_dispenserFrameVerticalSize, static_cast<int>(_items.size())));
    Hide();
    // Stored before the clip starts, so that its end event finds this run's callback and not the
    // previous one.
    _onAnimateInComplete = std::move(onComplete);
    Extensions::Play(_animation.get(), _animClip_Show.get());
    if constexpr (IsCounting<G>) {
        if (audio) audio->Play_PanelSlide();
    }
}

template <class G>
void Dispenser<G>::AnimateOut(std::function<void()> onComplete) {
    auto* audio = G::AudioManager::_pInstance();
    if constexpr (IsShapes<G>) {
        if (audio) audio->Play_PanelSlide();
    }
    _onAnimateOutComplete = std::move(onComplete);
    Extensions::Play(_animation.get(), _animClip_Hide.get());
    if constexpr (IsCounting<G>) {
        if (audio) audio->Play_PanelSlide();
    }
}

template <class G>
void Dispenser<G>::OnAnimComplete_Show() {
    // Without items there is nothing to wait for, so the callback runs at once and skips the half
    // second AnimateItemsIn would take.
    if (!_items.empty()) {
        AnimateItemsIn(_onAnimateInComplete);
    } else if (_onAnimateInComplete) {
        // Runs a copy, because the callback may call AnimateIn, which assigns the member while it
        // would still be executing.
        auto done = _onAnimateInComplete;
        done();
    }
}

template <class G>
void Dispenser<G>::OnAnimComplete_Hide() {
    if (_onAnimateOutComplete) {
        // A copy for the same reason as in OnAnimComplete_Show: the callback may start another
        // AnimateOut.
        auto done = _onAnimateOutComplete;
        done();
    }
}

template <class G>
void Dispenser<G>::AnimateItemsIn(std::function<void()> onComplete) {
    // A single item starts at once, so half a second is enough. With more, the last start falls
    // before 0.75, which leaves its clip at least a quarter of a second: five items start their
    // last at 0.6 and have 0.4 left. A longer clip would lose the mask before it ends.
    const float done = _items.size() < 2 ? 0.5f : 1.0f;
    PopItems(true, ITEMS_ANIMATE_IN_DURATION, done, std::move(onComplete));
}

template <class G>
void Dispenser<G>::AnimateItemsOut(std::function<void()> onComplete) {
    PopItems(false, ITEMS_ANIMATE_OUT_DURATION, 0.5f, std::move(onComplete));
}

// Five items with a spread of 0.25 start at 0.2, 0.15, 0.1, 0.05 and 0 seconds, in list order. A
// destroyed item is skipped but keeps its time slot. With an empty list the loop, and so the
// division by n, never runs, yet the mask still goes on and `onComplete` still comes after `done`.
template <class G>
void Dispenser<G>::PopItems(bool in, float spread, float done, std::function<void()> onComplete) {
    if (auto* mask = _mask.get()) mask->SetEnabled(true);
    const int n = static_cast<int>(_items.size());
    for (int i = 0; i < n; ++i) {
        Item* item = _items[static_cast<std::size_t>(i)].get();
        if (!item) continue;
        // The last item first, the first one last.
        const float delay = static_cast<float>(n - 1 - i) * spread / static_cast<float>(n);
        if (in)
            item->AnimateIn(delay);
        else
            item->AnimateOut(delay);
    }
    engine::Ref<engine::RectMask2D> mask(_mask);
    Extensions::DoWithDelay(
        this,
        [mask, onComplete = std::move(onComplete)] {
            // The mask goes off before the callback, which may start another run that needs it on.
            if (auto* m = mask.get()) m->SetEnabled(false);
            if (onComplete) onComplete();
        },
        done);
}

}  // namespace Tamblin::Activities::ShapesCounting::Kit
