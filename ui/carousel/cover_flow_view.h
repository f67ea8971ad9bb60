#pragma once
// The carousel's input, state and per-frame driver. A finger that goes down on the drag layer
// and moves past the threshold scrolls it (dragSpeed indices per screen width); on lift it snaps
// to the nearest entry. A tap on a side cell centres that cell; a tap on the centred, resting
// cell opens it (HandleActiveTap, then OnCellTapped with the index). A pass of the layout runs
// only in frames where something changed.
#include <functional>
#include <vector>

#include "core/events/delegate_list.h"
#include "engine/camera/camera.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "ui/carousel/collection_view_layout.h"

namespace Tamblin::UI {

enum class DragState { None = 0, Starting = 1, Dragging = 2 };

class CoverFlowView : public engine::GameBehaviour {
    ENGINE_OBJECT(CoverFlowView, engine::GameBehaviour)
public:
    void Awake() override;
    void Update() override;

    const std::vector<CoverFlowCellData>& Data() const { return data; }
    // Stores the list and asks for an instant layout.
    void SetData(std::vector<CoverFlowCellData> value);
    void SetDragSpeed(float value) { dragSpeed = value; }
    float DragSpeed() const { return dragSpeed; }
    CollectionViewLayout* Layout() const { return layout.get(); }
    DragState State() const { return dragState; }
    const CollectionViewLayout::CellList& Cells() const { return cells; }

    std::function<void(float)> OnCellTapped;
    Quillmoth::Core::DelegateList<> OnDragStart;
    Quillmoth::Core::DelegateList<float> OnDragUpdate;
    Quillmoth::Core::DelegateList<> OnDragEnd;

    // The layout's tap handler: public so the cells' touch route can be stood in for.
    void HandleCellTap(Input::ITouchable* sender);

    int inputDragLayer = ~0;
    engine::Ref<engine::Camera> inputCamera;
    engine::Ref<AbstractCoverFlowCell> coverFlowCellTemplate;
    engine::Ref<CollectionViewLayout> layout;
    bool isTappable = true;
    bool isDraggable = true;
    float dragSpeed = 3;
    float minDragAmount = 0.1f;
    float maxDragAmount = 0.1f;
    std::vector<CoverFlowCellData> data;

private:
    void ReadTouch();
    void StartDrag(const engine::Vector2& p);
    void UpdateDrag(const engine::Vector2& p);
    void StopDrag();
    int Count() const { return static_cast<int>(data.size()); }

    DragState dragState = DragState::None;
    engine::Vector2 prevScreenPos;
    engine::Vector2 totalDrag;
    bool isDirty = false;
    bool reportedEmpty = false;
    CollectionViewLayout::CellList cells;
};

}  // namespace Tamblin::UI
