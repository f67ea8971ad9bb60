/*
 * Keeps one cell for each data index near the centre and moves it to its place. Layout drives a
 * pass: PrepareCells settles which indices need cells, trading cells with the pool, and then each
 * cell's distance from CurrentIndex is turned into position, angle and scale by the subclass's
 * virtual methods. Cells jump there or tween, depending on the flags and on whether a drag is
 * running. A cell template must be registered first, since its id selects what the pool copies.
 */
#include "ui/carousel/collection_view_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::UI {

namespace {
bool Differs(const engine::Vector3& a, const engine::Vector3& b) {
    // Compares squared length, so the threshold of 1e-10 means a distance of 0.00001.
    return (a - b).sqrMagnitude() >= 1e-10f;
}
}  // namespace

float CollectionViewLayout::RoundIndex(float index) {
    return engine::Mathf::Round(index);
}

// A null template changes nothing, and an empty callback leaves the earlier tap handler in place.
void CollectionViewLayout::RegisterCell(AbstractCoverFlowCell* cellTemplate,
                                        std::function<void(Input::ITouchable*)> onCellClick) {
    if (!cellTemplate) return;
    if (pool) pool->RegisterCell(cellTemplate);
    idInUse = cellTemplate->ID();
    if (onCellClick) OnButtonTap = std::move(onCellClick);
}

// Doesn't ask for a relayout; the caller has to do that itself.
void CollectionViewLayout::SetCurrentIndex(float index, bool doNotify) {
    CurrentIndex = index;
    if (doNotify && OnCurrentIndexSet) OnCurrentIndexSet(index);
}

void CollectionViewLayout::PrepareCells(const std::vector<CoverFlowCellData>& data,
                                        CellList& cells) {
    const int n = static_cast<int>(data.size());
    const int count = std::min(TotalCellsNeeded(), n);
    const int half = count / 2;
    const int c = static_cast<int>(RoundIndex(CurrentIndex));
    std::vector<int> window;
    // Maps a raw index into the data and adds it once. Wrapped, -1 of 5 entries becomes 4. The
    // duplicate test matters in short lists: 4 entries around centre 0 run from -2 to 2, and both
    // ends map to index 2.
    auto add = [&](int index) {
        if (IsWrapped())
            index = ((index % n) + n) % n;
        else if (index < 0)
            index += n;
        if (index < 0 || index >= n) return;
        if (std::find(window.begin(), window.end(), index) == window.end()) window.push_back(index);
    };
    if (IsWrapped()) {
        for (int i = c - half; i <= c + half; ++i) add(i);
    } else {
        // The range includes both ends, so it can hold one more than count. With 20 entries and
        // maxCells 4, centre 10 gives 8 to 12, centre 1 gives 0 to 4, and centre 18 is pulled back
        // to 15 to 19.
        int first = c - half < 0 ? 0 : c - half;
        int last = c - half < 0 ? count : c + half;
        if (last >= n) {
            // Goes negative in a short list: 3 entries with maxCells 16 start at -14. The add step
            // drops indices still below zero after adding n and folds the rest, leaving 0, 1 and
            // 2.
            first = n - 1 - maxCells;
            last = n - 1;
        }
        for (int i = first; i <= last; ++i) add(i);
    }

    // Cleared first, so that only cells taken during this pass carry the snap flag.
    for (auto& cell : cells)
        if (cell) cell->ShouldSnap = false;
    // Frees cells outside the window and also erases null references, which lets the search below
    // use each cell without a null check.
    for (auto it = cells.begin(); it != cells.end();) {
        AbstractCoverFlowCell* cell = it->get();
        if (cell && std::find(window.begin(), window.end(), cell->Index) != window.end()) {
            ++it;
            continue;
        }
        if (cell) {
            cell->SetActive(false);
            // The handler comes off with the cell, because it is added again each time a cell is
            // taken from the pool.
            cell->RemoveOnTap(
                Input::ITouchable::TouchableDelegate(this, &CollectionViewLayout::DispatchTap));
        }
        it = cells.erase(it);
    }
    for (int index : window) {
        auto live = std::find_if(cells.begin(), cells.end(),
                                 [&](const auto& cell) { return cell->Index == index; });
        if (live != cells.end()) {
            if (!(*live)->Data()) (*live)->SetData(data[index]);
            continue;
        }
        if (!pool) return;
        AbstractCoverFlowCell* cell = pool->CreateCell(idInUse, sceneObject());
        if (!cell) return;
        cell->transform()->SetLocalPosition(engine::Vector3::zero());
        // The cell has just been put at its parent's origin, so a tween would show it flying in
        // from there.
        cell->ShouldSnap = true;
        cell->Index = index;
        cell->SetData(data[index]);
        cell->AddOnTap(
            Input::ITouchable::TouchableDelegate(this, &CollectionViewLayout::DispatchTap));
        cells.push_back(cell);
    }
}

void CollectionViewLayout::Layout(const std::vector<CoverFlowCellData>& data, CellList& cells,
                                  bool dragging) {
    const int n = static_cast<int>(data.size());
    // Returns before the flags are cleared, so a requested relayout or instant pass stays pending
    // until there is data.
    if (n == 0) return;
    PrepareCells(data, cells);
    PreLayout();
    const int half = n / 2;
    for (auto& ref : cells) {
        AbstractCoverFlowCell* cell = ref.get();
        if (!cell) continue;
        bool snap = PerformInstantLayout || cell->ShouldSnap;
        float o = static_cast<float>(cell->Index) - CurrentIndex;
        // Takes the shorter way round the ring. With 10 entries and CurrentIndex 9.5, cell 1 is at
        // -8.5, which becomes 1.5. A cell going from 4.9 to -4.9 changes by 9.8, more than half
        // the ring, and so snaps.
        if (IsWrapped()) {
            if (o > static_cast<float>(half))
                o -= static_cast<float>(n);
            else if (o < -static_cast<float>(half))
                o += static_cast<float>(n);
            // A cell that went round the back must not fly across the screen.
            if (std::fabs(cell->FlowIndexOffset - o) > static_cast<float>(half)) snap = true;
        }
        cell->FlowIndexOffset = o;
        cell->SetExtraInfoVisibility(ExtraInfoVisibility(o, cell->Index));

        engine::Transform* t = cell->transform();
        const engine::Vector3 position = Position(o, cell->Index);
        // The round trip through a quaternion puts the target in the form eulerAngles() reports,
        // rather than the form the subclass wrote, before it is compared.
        const engine::Vector3 euler =
            engine::Quaternion::Euler(EulerAngle(o, cell->Index)).eulerAngles();
        const engine::Vector3 scale = Scale(o, cell->Index);
        // Position is compared and set in world space, while rotation and scale are local.
        const bool move = Differs(t->position(), position);
        const bool turn = Differs(t->localEulerAngles(), euler);
        const bool grow = Differs(t->localScale(), scale);
        if (!move && !turn && !grow) continue;
        // Running tweens have to stop first, or they would go on writing over the snapped values
        // or compete with the new drag tweens.
        if (snap || dragging) engine::TweenKill(t);
        if (snap) {
            if (move) t->SetPosition(position);
            if (turn) t->SetLocalEulerAngles(euler);
            if (grow) t->SetLocalScale(scale);
            continue;
        }
        const float duration = dragging ? dragAnimationTime : animationTime;
        if (move) engine::TweenMove(t, position, duration);
        if (turn) engine::TweenLocalRotate(t, euler, duration);
        if (grow) engine::TweenScale(t, scale, duration);
    }
    PostLayout();
    RequiresRelayout = false;
    PerformInstantLayout = false;
}

void CollectionViewLayout::DispatchTap(Input::ITouchable* sender) {
    if (OnButtonTap) OnButtonTap(sender);
}

// Within one step of the centre, x grows with the offset and depth blends from centralDepth to
// sideDepth. With the default values, offset 0.5 gives x 0.5 and z -1.75, and offset 2 gives x 3
// and z -1.5.
engine::Vector3 CoverFlowLayout::Position(float o, int) const {
    const float side = static_cast<float>((o > 0) - (o < 0));
    if (std::fabs(o) < 1)
        return {o * centralGap * dragOffsetMultiplier, 0,
                centralDepth - std::fabs(o) * (centralDepth - sideDepth)};
    return {side * centralGap + o * sideGaps, 0, sideDepth};
}

// Turns in proportion up to one step, then holds: with sideAngles 40, offset 0.25 gives 10 and
// offset -3 gives -40.
engine::Vector3 CoverFlowLayout::EulerAngle(float o, int) const {
    const float side = static_cast<float>((o > 0) - (o < 0));
    return {0, std::fabs(o) < 1 ? o * sideAngles : side * sideAngles, 0};
}

engine::Vector3 CoverFlowLayout::Scale(float, int) const {
    return engine::Vector3::one();
}

bool CoverFlowLayout::ExtraInfoVisibility(float o, int) const {
    // Both bounds are exclusive, so at CurrentIndex 2.5 neither cell 2 nor cell 3 shows its extra
    // info.
    return -0.5f < o && o < 0.5f;
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::CollectionViewLayout, engine::GameBehaviour,
                "Tamblin.UI.CollectionViewLayout",
                t.Field("animationTime", &Tamblin::UI::CollectionViewLayout::animationTime);
                t.Field("dragAnimationTime", &Tamblin::UI::CollectionViewLayout::dragAnimationTime);
                t.Field("maxCells", &Tamblin::UI::CollectionViewLayout::maxCells);
                t.Field("pool", &Tamblin::UI::CollectionViewLayout::pool))
ENGINE_REGISTER(Tamblin::UI::CoverFlowLayout, Tamblin::UI::CollectionViewLayout,
                "Tamblin.UI.CoverFlowLayout",
                t.Field("sideGaps", &Tamblin::UI::CoverFlowLayout::sideGaps);
                t.Field("centralGap", &Tamblin::UI::CoverFlowLayout::centralGap);
                t.Field("sideDepth", &Tamblin::UI::CoverFlowLayout::sideDepth);
                t.Field("centralDepth", &Tamblin::UI::CoverFlowLayout::centralDepth);
                t.Field("sideAngles", &Tamblin::UI::CoverFlowLayout::sideAngles);
                t.Field("doWrap", &Tamblin::UI::CoverFlowLayout::doWrap);
                t.Field("dragOffsetMultiplier",
                        &Tamblin::UI::CoverFlowLayout::dragOffsetMultiplier))
