#pragma once
// Puts a renderer on a sorting layer and order when it is created; the two properties apply a
// later change at once.
#include <string>

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace QXV::UI {

class SortingController : public engine::GameBehaviour {
    ENGINE_OBJECT(SortingController, engine::GameBehaviour)
public:
    const std::string& Sortinglayer() const { return sortingLayer; }
    void SetSortinglayer(std::string layer);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);

    void Awake() override;

private:
    engine::Ref<engine::Renderer> renderer;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    // Kept for content that names them; nothing reads them.
    engine::Ref<engine::Renderer> prevRenderer;
    std::string prevLayer;
    int prevSortOrder = -9919;
};

}  // namespace QXV::UI
