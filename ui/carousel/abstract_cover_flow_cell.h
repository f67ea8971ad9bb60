#pragma once
// The base of a carousel cell: it shows the entry at one data index, is pooled and reused, and
// takes taps (and touch begin and end, for press effects) from its object's touch input.
#include <optional>
#include <string>

#include "interaction/gestures/abstract_tappable.h"
#include "ui/carousel/cover_flow_cell_data.h"

namespace Tamblin::UI {

class AbstractCoverFlowCell : public Input::AbstractTappable {
    ENGINE_OBJECT(AbstractCoverFlowCell, Input::AbstractTappable)
public:
    int Index = 0;
    // Placed without animation in the next layout pass.
    bool ShouldSnap = false;
    float FlowIndexOffset = 0;
    bool IsActive = false;

    const std::optional<CoverFlowCellData>& Data() const { return data_; }

    virtual std::string ID() const = 0;
    virtual void SetData(const CoverFlowCellData& entry) { data_ = entry; }
    // The centred, resting cell was tapped.
    virtual void HandleActiveTap() = 0;
    virtual void SetExtraInfoVisibility(bool visible) = 0;

    // A new copy of this template, inactive until SetActive.
    AbstractCoverFlowCell* CreateCell() const;
    // true: under `owner` (its world position not kept), in use, active. false: cleared,
    // unparented and inactive.
    void SetActive(bool value, engine::SceneObject* owner = nullptr);

protected:
    void HandleTap() override {}

private:
    std::optional<CoverFlowCellData> data_;
};

}  // namespace Tamblin::UI
