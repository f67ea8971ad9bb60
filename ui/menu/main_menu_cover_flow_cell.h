#pragma once
// The main menu's carousel cell: the pack's picture (greyed for a placeholder), a play badge
// that fades in on the centred cell, a star for content new in this version, a press effect,
// and the tap on the centred cell that opens the pack.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "ui/carousel/abstract_cover_flow_cell.h"

namespace Tamblin::UI {

class MainMenuCoverFlowCell : public AbstractCoverFlowCell {
    ENGINE_OBJECT(MainMenuCoverFlowCell, AbstractCoverFlowCell)
public:
    using CoverFlowCellData = UI::CoverFlowCellData;
    static constexpr const char* kColorAmount = "_ColorAmount";

    std::string ID() const override { return "MainMenuCoverFlowCell"; }
    void SetData(const CoverFlowCellData& entry) override;
    void HandleActiveTap() override;
    void SetExtraInfoVisibility(bool visible) override;
    bool HasNewOrUpdatedContent() const;

    float ColorAmount() const;

    engine::Ref<engine::Sprite> lockSprite;
    engine::Ref<engine::Sprite> playSprite;
    engine::Ref<engine::SceneObject> newStar;
    engine::Ref<engine::SpriteRenderer> extraInfoButtonSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> mainSpriteRenderer;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void HandleTouchBegin(engine::PointerEventData* data) override;
    void HandleTouchEnd(engine::PointerEventData* data) override;

private:
    bool IsPack() const;
    void SetColorAmount(float value);
    void ScaleBadge(float factor);

    int colorAmountId = 0;
    engine::Vector3 extraInfoButtonScale = engine::Vector3::one();
};

}  // namespace Tamblin::UI
