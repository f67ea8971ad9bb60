#pragma once
// The page screen: the chosen pack's pages as a grid of thumbnails and a back button. A press
// on a cell makes every cell dead and raises OnPageSelected with the page's position; the next
// Setup makes them pressable again. Cells beyond the pack's pages are left as the content has
// them.
#include <vector>

#include "coloring/crayon_factory/page_view.h"
#include "engine/events/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

class PageSelectionScreen : public engine::GameBehaviour {
    ENGINE_OBJECT(PageSelectionScreen, engine::GameBehaviour)
public:
    // Scales the grid by the screen's height over the grid's, within [minScale, maxScale].
    void SetScale();
    // Fills cell i with thumbnail i, in page order.
    void Setup(const std::vector<engine::Sprite*>& thumbnails);
    void OnPageClick(int index);
    // Raises OnReturnToPackSelection, then hides the screen.
    void ReturnToPackSelection();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Event<int> OnPageSelected;
    engine::Event<> OnReturnToPackSelection;

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> screenRect;
    engine::Ref<engine::RectTransform> pagesHolderRect;
    engine::Ref<engine::RectTransform> backgroundRect;
    std::vector<engine::Ref<PageView>> pages;
    float minScale = 0.8f;
    float maxScale = 1.33f;

private:
    // This screen's subscription on each cell's OnSelected, by cell position; 0 for none.
    std::vector<engine::EventHandle> subscriptions_;
    bool backWired_ = false;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
