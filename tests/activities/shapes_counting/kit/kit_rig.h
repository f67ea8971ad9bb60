/*
 * Builds the object trees that the kit's components expect and fills their fields by content name
 * through SetField, in place of a loaded scene. A test makes its symbols with NewSymbol, calls
 * MakeDispenser or MakeTargets or both, and then drives the kit's own methods. The dispenser stays
 * asleep until Wake, while MakeTargets switches its holder on before it returns. The pointers kept
 * in the rig are null until the matching Make call has run. Hovering supplies the pointer events,
 * with the hit list chosen by the test.
 */
#pragma once
// A game screen built in code over the kit: an overlay canvas at scale 1 (world units are screen
// pixels), a dispenser with its item template, clips, grid, mask and frame, and a drop-target
// manager with targets of a size. Clips are long enough that "playing" marks "started".
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "tests/activities/shapes_counting/kit/test_games.h"
#include "tests/kit/screen_canvas.h"

namespace kittest {

// `G` is the game description that picks the kit's template instances, so the same rig serves both
// variants. The canvas is made by a member initialiser, which means constructing the rig already
// adds to the scene.
template <class G>
struct KitRig {
    using Dispenser = kit::Dispenser<G>;
    using Item = kit::DispenserItem<G>;
    using Draggable = kit::DraggableSymbol<G>;
    using Target = kit::DropTarget<G>;
    using Manager = kit::DropTargetManager<G>;

    // The panel's completion event sits at this time, so a test has to run past it before the
    // slide counts as finished.
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kItemClipSeconds = 2.0f;

    engine::Canvas* canvas = testkit::ScreenCanvas();
    Dispenser* dispenser = nullptr;
    Manager* manager = nullptr;
    engine::RectMask2D* mask = nullptr;
    engine::RectTransform* frame = nullptr;
    // Owns the symbols. The vector may reallocate as it grows, but each symbol stays at its
    // address, so pointers from NewSymbol hold until the rig is destroyed.
    std::vector<std::unique_ptr<Symbol>> symbols;

    static engine::Animation* Player(engine::SceneObject* go) {
        auto* anim = go->AddComponent<engine::Animation>();
        // Otherwise a clip could start just because its object woke, and IsPlaying would no longer
        // show that the kit asked for it.
        anim->SetPlayAutomatically(false);
        return anim;
    }

    // The dispenser, inactive until Wake().
    void MakeDispenser(float frameHeight = 500) {
        engine::RectTransform* panel =
            testkit::CentredRect("Dispenser", canvas->transform(), {1700, 540}, {300, 1000});
        // Switched off before any component is added, so that the fields below are all set by the
        // time Wake turns the panel on.
        panel->sceneObject()->SetActive(false);
        dispenser = panel->sceneObject()->template AddComponent<Dispenser>();
        auto* anim = Player(panel->sceneObject());
        SetField(dispenser, "_animation", engine::Ref<engine::Animation>(anim));
        // The clip's last moment calls the function named here. With 0.5 seconds of length the
        // event is at 0.5, and a clip without it would never report its end.
        SetField(dispenser, "_animClip_Show",
                 engine::Ref<engine::AnimationClip>(
                     MakeClip("PanelShow", kShowSeconds, "OnAnimComplete_Show")));
        SetField(dispenser, "_animClip_Hide",
                 engine::Ref<engine::AnimationClip>(
                     MakeClip("PanelHide", kShowSeconds, "OnAnimComplete_Hide")));
        // The frame is centred on the panel and the grid gets the same rectangle, so `frameHeight`
        // sets both the visible window and the room for cells. The default 500 spans y from 290 to
        // 790.
        frame = testkit::CentredRect("Frame", panel, {1700, 540}, {300, frameHeight});
        SetField(dispenser, "_dispenserFrame", engine::Ref<engine::RectTransform>(frame));
        mask = frame->sceneObject()->template AddComponent<engine::RectMask2D>();
        SetField(dispenser, "_mask", engine::Ref<engine::RectMask2D>(mask));
        engine::RectTransform* gridRect =
            testkit::CentredRect("Grid", frame, {1700, 540}, {300, frameHeight});
        auto* grid =
            gridRect->sceneObject()->template AddComponent<kit::ProjectGridLayoutGroup<G>>();
        grid->SetCellSize({100, 100});
        SetField(dispenser, "_itemsContainer", engine::Ref<kit::ProjectGridLayoutGroup<G>>(grid));
        // The template hangs under the panel and not under the grid, so the grid does not count it
        // as a cell.
        SetField(dispenser, "_itemTemplate", engine::Ref<Item>(MakeItemTemplate(panel)));
    }

    // Builds three levels: the slot with the item, its player and the silhouette; AnimRoot below
    // it; and the draggable symbol with its picture and its own canvas at the bottom. The item's
    // clips carry no end event.
    Item* MakeItemTemplate(engine::RectTransform* under) {
        engine::RectTransform* slot = testkit::CentredRect("ItemTemplate", under, {1700, 540});
        auto* item = slot->sceneObject()->template AddComponent<Item>();
        auto* anim = Player(slot->sceneObject());
        SetField(item, "_animation", engine::Ref<engine::Animation>(anim));
        SetField(item, "_animClip_Show",
                 engine::Ref<engine::AnimationClip>(MakeClip("ItemShow", kItemClipSeconds)));
        SetField(item, "_animClip_Hide",
                 engine::Ref<engine::AnimationClip>(MakeClip("ItemHide", kItemClipSeconds)));
        SetField(item, "_animClip_Signal",
                 engine::Ref<engine::AnimationClip>(MakeClip("ItemSignal", kItemClipSeconds)));
        auto* silhouette = slot->sceneObject()->template AddComponent<engine::Image>();
        // Pointer hits should reach the symbol's picture and not the silhouette in the slot.
        silhouette->SetRaycastTarget(false);
        SetField(item, "_imgSymbolSilhouette", engine::Ref<engine::Image>(silhouette));
        engine::RectTransform* root = testkit::CentredRect("AnimRoot", slot, {1700, 540});
        SetField(item, "_animRoot", engine::Ref<engine::RectTransform>(root));
        engine::RectTransform* symbol = testkit::CentredRect("Symbol", root, {1700, 540});
        auto* draggable = symbol->sceneObject()->template AddComponent<Draggable>();
        auto* picture = symbol->sceneObject()->template AddComponent<engine::Image>();
        auto* lift = symbol->sceneObject()->template AddComponent<engine::Canvas>();
        SetField(draggable, "_imgSymbol", engine::Ref<engine::Image>(picture));
        SetField(draggable, "_canvas", engine::Ref<engine::Canvas>(lift));
        SetField(item, "_draggableSymbol", engine::Ref<Draggable>(draggable));
        return item;
    }

    // A manager with one target per symbol given (null: accepts any), each of `size`, side by
    // side from x = 300.
    void MakeTargets(const std::vector<const Symbol*>& accepts, engine::Vector2 size = {200, 200}) {
        engine::RectTransform* holder =
            testkit::CentredRect("Targets", canvas->transform(), {800, 540}, {1200, 400});
        holder->sceneObject()->SetActive(false);
        for (std::size_t i = 0; i < accepts.size(); ++i) {
            // Centres are 250 apart: 300, 550, 800 and so on. At the default width of 200
            // neighbours leave a gap of 50; a width above 250 makes them overlap.
            engine::RectTransform* rt =
                testkit::CentredRect("Target" + std::to_string(i), holder,
                                     {300.0f + 250.0f * static_cast<float>(i), 540}, size);
            auto* target = rt->sceneObject()->template AddComponent<Target>();
            rt->sceneObject()->template AddComponent<engine::Image>();
            auto* anim = Player(rt->sceneObject());
            SetField(target, "_animation", engine::Ref<engine::Animation>(anim));
            SetField(target, "_animClip_Show",
                     engine::Ref<engine::AnimationClip>(MakeClip("TargetShow", 0.25f)));
            SetField(target, "_animClip_Hide",
                     engine::Ref<engine::AnimationClip>(MakeClip("TargetHide", 0.25f)));
            SetField(target, "_animClip_Signal",
                     engine::Ref<engine::AnimationClip>(MakeClip("TargetSignal", 1.0f)));
            target->SetSymbol(accepts[i]);
        }
        // Added after the targets and before the holder is switched on, so the manager wakes with
        // all its targets in place.
        manager = holder->sceneObject()->template AddComponent<Manager>();
        holder->sceneObject()->SetActive(true);
    }

    Symbol* NewSymbol(const std::string& name) {
        symbols.push_back(std::make_unique<Symbol>(name));
        // The two sprites get different names, such as "dot_silhouette" and "dot", so a test can
        // tell which one an image shows.
        symbols.back()->silhouette = MakeSprite(name + "_silhouette");
        symbols.back()->picture = MakeSprite(name);
        return symbols.back().get();
    }

    void Wake() { dispenser->sceneObject()->SetActive(true); }

    // Needs MakeTargets first and an index within the manager's list; neither is checked here.
    Target* target(std::size_t i) const { return manager->dropTargets()[i].get(); }
    static bool Playing(Item* item, const char* clip) {
        return item->sceneObject()->template GetComponent<engine::Animation>()->IsPlaying(clip);
    }
};

// A pointer record whose hovered list holds `objects`, deepest first.
inline std::shared_ptr<engine::PointerEventData> Hovering(
    const std::vector<engine::SceneObject*>& objects) {
    // No raycast is run: the list keeps the order given, so the test alone decides what lies under
    // the pointer.
    auto e = std::make_shared<engine::PointerEventData>();
    for (auto* go : objects) e->hovered.emplace_back(go);
    return e;
}

}  // namespace kittest
