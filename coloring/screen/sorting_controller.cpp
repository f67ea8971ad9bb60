/*
 * Applies a stored sorting layer and order to a renderer. Awake sends the stored values through
 * the same two setters that serve later changes, and each setter keeps its value in the field even
 * when no renderer is set.
 */
#include "coloring/screen/sorting_controller.h"

#include "engine/content/field_codec.h"

namespace QXV::UI {

void SortingController::Awake() {
    SetSortinglayer(sortingLayer);
    SetSortingOrder(sortingOrder);
}

// Awake passes the field itself, so taking the parameter by value matters: the move is then from a
// copy, not from the member being assigned.
void SortingController::SetSortinglayer(std::string layer) {
    sortingLayer = std::move(layer);
    if (auto* r = renderer.get()) r->SetSortingLayerName(sortingLayer);
}

void SortingController::SetSortingOrder(int order) {
    sortingOrder = order;
    if (auto* r = renderer.get()) r->SetSortingOrder(sortingOrder);
}

}  // namespace QXV::UI

ENGINE_REGISTER(QXV::UI::SortingController, engine::GameBehaviour, "QXV.UI.SortingController",
                t.Field("renderer", &QXV::UI::SortingController::renderer);
                t.Field("sortingLayer", &QXV::UI::SortingController::sortingLayer);
                t.Field("sortingOrder", &QXV::UI::SortingController::sortingOrder);
                t.Field("prevRenderer", &QXV::UI::SortingController::prevRenderer);
                t.Field("prevLayer", &QXV::UI::SortingController::prevLayer);
                t.Field("prevSortOrder", &QXV::UI::SortingController::prevSortOrder))
