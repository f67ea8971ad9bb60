#pragma once
// The pack screen: a row of pack tiles (four in view, scrolled by two arrows), a gallery button
// in the band below and a Home button. A press on a tile makes every tile dead, pulses the
// pressed one and then raises OnPackChosen; EnablePackButtons makes them pressable again.
//
// Set up once per scene start. Each tile's OnSelected carries at most one subscription of the
// screen: added by EnablePackButtons, removed by a press and when the screen is disabled.
#include <vector>

#include "coloring/crayon_factory/pack_view.h"
#include "coloring/stores/pack_content_data.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

class PackSelectionScreen : public engine::GameBehaviour {
    ENGINE_OBJECT(PackSelectionScreen, engine::GameBehaviour)
public:
    using PackContentData = Tamblin::Activities::VorboCrayonFactory::Data::PackContentData;

    // Wires the Home and gallery buttons, lays the screen out and fills the tiles in order.
    void Setup();
    void SetHoldersSize();
    void SetPackButtonsSize();
    void EnablePackButtons();
    void OnPackSelected(PackContentData* pack);
    // One tile width along the row, unless the row is at that end already.
    void ScrollLeft();
    void ScrollRight();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Event<PackContentData*> OnPackChosen;
    engine::Event<> OnReturnToHomeScene;
    engine::Event<> OnGallerySelected;

    engine::Ref<Tamblin::Activities::VorboCrayonFactory::Data::ColoringContentDataCollection>
        content;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> galleryButton;
    engine::Ref<engine::Button> leftArrow;
    engine::Ref<engine::Button> rightArrow;
    engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
    std::vector<engine::Ref<PackView>> packs;
    engine::Ref<engine::RectTransform> screenRect;
    engine::Ref<engine::RectTransform> galleryHolderRect;
    engine::Ref<engine::RectTransform> packsHolderRect;
    engine::Ref<engine::RectTransform> scrollContentRect;
    engine::Ref<engine::RectTransform> scrollViewportRect;
    engine::Ref<engine::RectTransform> galleryButtonRect;
    engine::Ref<engine::RectTransform> backgroundRect;

    int visiblePacksAmount = 4;
    float galleryPreferredRatio = 0.38f;
    float packNativeRatio = 0.75f;
    float minSpacing = 10;
    float backgroundRatio = 2.165f;

private:
    void Unsubscribe();
    float TileWidth() const;

    // This screen's subscription on each tile's OnSelected, by tile position; 0 for none.
    std::vector<engine::EventHandle> subscriptions_;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
