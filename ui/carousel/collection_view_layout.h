#pragma once
// Which carousel cells exist and where they stand: each pass keeps a cell for every data index
// in a window around the centre (taking and returning cells through the pool) and moves each
// to the place its offset from the centre gives, at once or by tween. CoverFlowLayout is the
// cover-flow placement: the centred cell in front, the others further back, turned and spread.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "interaction/gestures/i_touchable.h"
#include "ui/carousel/abstract_cover_flow_cell.h"
#include "ui/carousel/cover_flow_cell_pool.h"

namespace Tamblin::UI {

class CollectionViewLayout : public engine::GameBehaviour {
    ENGINE_OBJECT(CollectionViewLayout, engine::GameBehaviour)
public:
    using CellList = std::vector<engine::Ref<AbstractCoverFlowCell>>;

    float CurrentIndex = 0;
    bool RequiresRelayout = false;
    bool PerformInstantLayout = false;
    std::function<void(float)> OnCurrentIndexSet;

    void RegisterCell(AbstractCoverFlowCell* cellTemplate,
                      std::function<void(Input::ITouchable*)> onCellClick);
    void SetCurrentIndex(float index, bool doNotify);
    void SetMaxCells(int value) { maxCells = value; }
    const std::string& IdInUse() const { return idInUse; }
    void SetPool(CoverFlowCellPool* value) { pool = value; }

    virtual int TotalCellsNeeded() const { return maxCells; }
    virtual bool IsWrapped() const { return false; }
    virtual void Layout(const std::vector<CoverFlowCellData>& data, CellList& cells, bool dragging);
    virtual engine::Vector3 EulerAngle(float offset, int index) const = 0;
    virtual engine::Vector3 Position(float offset, int index) const = 0;
    virtual engine::Vector3 Scale(float offset, int index) const = 0;
    virtual bool ExtraInfoVisibility(float offset, int index) const = 0;
    virtual void PreLayout() {}
    virtual void PostLayout() {}

    // Halves to even, as the engine rounds.
    static float RoundIndex(float index);

    float animationTime = 0.5f;
    float dragAnimationTime = 0.1f;
    int maxCells = 16;

protected:
    void PrepareCells(const std::vector<CoverFlowCellData>& data, CellList& cells);
    void DispatchTap(Input::ITouchable* sender);

    engine::Ref<CoverFlowCellPool> pool;
    std::function<void(Input::ITouchable*)> OnButtonTap;
    std::string idInUse;
};

class CoverFlowLayout : public CollectionViewLayout {
    ENGINE_OBJECT(CoverFlowLayout, CollectionViewLayout)
public:
    bool IsWrapped() const override { return doWrap; }
    engine::Vector3 EulerAngle(float offset, int index) const override;
    engine::Vector3 Position(float offset, int index) const override;
    engine::Vector3 Scale(float offset, int index) const override;
    bool ExtraInfoVisibility(float offset, int index) const override;

    void SetCentralGap(float value) { centralGap = value; }
    void SetDragOffset(float value) { dragOffsetMultiplier = value; }
    void SetWrap(bool value) { doWrap = value; }

    float sideGaps = 1;
    float centralGap = 1;
    float sideDepth = -1.5f;
    float centralDepth = -2;
    float sideAngles = 0;
    bool doWrap = false;
    float dragOffsetMultiplier = 1;
};

}  // namespace Tamblin::UI
