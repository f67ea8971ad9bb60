/*
 * Draws one carousel entry of the main menu and reacts to touches on it. SetData chooses the
 * picture, colour amount, badge and star from the entry; a touch then brightens the picture and
 * enlarges the badge until it ends, and a tap on the active cell passes the pack to the menu.
 * IsPack separates playable entries from the rest, which look grey, carry the lock badge and
 * ignore touches. OnCreated must come before SetData, because it looks up the shader property id
 * that the colour calls use.
 */
#include "ui/menu/main_menu_cover_flow_cell.h"

#include "app/packs/pack_data.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/render/shader.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shortcuts.h"
#include "ui/menu/main_menu.h"

namespace Tamblin::UI {

namespace {
// Colour amount of an entry that is not a pack; a pack rests at 1.
constexpr float kGrey = 0.15f;
// Serves both as the colour amount and as the badge's scale factor during a touch.
constexpr float kBright = 1.1f;
constexpr float kBadgeFade = 0.2f;
constexpr float kPressTime = 0.5f;
}  // namespace

void MainMenuCoverFlowCell::OnCreated() {
    AbstractCoverFlowCell::OnCreated();
    colorAmountId = engine::Shader::PropertyToID(kColorAmount);
    // Recorded before a press can change it, as ScaleBadge works out its targets from this size.
    if (extraInfoButtonSpriteRenderer)
        extraInfoButtonScale = extraInfoButtonSpriteRenderer->transform()->localScale();
}

void MainMenuCoverFlowCell::OnDestroyed() {
    if (extraInfoButtonSpriteRenderer) {
        // The alpha tween is bound to the renderer and the scale tween to its transform, so each
        // needs its own kill.
        engine::Tween::KillTweens(extraInfoButtonSpriteRenderer.get());
        engine::TweenKill(extraInfoButtonSpriteRenderer->transform());
    }
    AbstractCoverFlowCell::OnDestroyed();
}

// False for a cell without data, an entry without a model and the id Invalid. After a true result
// the data and its model can be used without further null checks, as HandleActiveTap does.
bool MainMenuCoverFlowCell::IsPack() const {
    return Data() && Data()->model && Data()->model->Id() != Commercial::PackId::Invalid;
}

void MainMenuCoverFlowCell::SetData(const CoverFlowCellData& entry) {
    // The base call comes first because IsPack and HasNewOrUpdatedContent read the entry through
    // Data().
    AbstractCoverFlowCell::SetData(entry);
    if (!entry.Sprite)
        engine::Debug::LogError(
            "[MainMenuCoverFlowCell] No icon for " +
                (entry.model ? entry.model->ImagePath() : std::string("an entry without a pack")),
            this);
    // A missing sprite is logged but still assigned, so the cell does not keep the picture of an
    // earlier entry.
    if (mainSpriteRenderer) mainSpriteRenderer->SetSprite(entry.Sprite.get());
    SetColorAmount(IsPack() ? 1.0f : kGrey);
    if (extraInfoButtonSpriteRenderer)
        extraInfoButtonSpriteRenderer->SetSprite(IsPack() ? playSprite.get() : lockSprite.get());
    if (newStar) newStar->SetActive(HasNewOrUpdatedContent());
}

bool MainMenuCoverFlowCell::HasNewOrUpdatedContent() const {
    // An entry without a pack is looked up as Invalid, so its star follows the tracker's answer
    // for that id.
    const auto id = Data() && Data()->model ? Data()->model->Id() : Commercial::PackId::Invalid;
    return !Commercial::UpdatedPackTracker::HasPlayedUpdatedContent(id);
}

void MainMenuCoverFlowCell::SetExtraInfoVisibility(bool visible) {
    engine::SpriteRenderer* badge = extraInfoButtonSpriteRenderer.get();
    if (!badge) return;
    // Stops an earlier fade, so that two tweens do not write the alpha in turn. The new one starts
    // from the current value: interrupted at 0.4, it runs from 0.4 to its target in the full 0.2
    // s.
    engine::Tween::KillTweens(badge);
    engine::Ref<engine::SpriteRenderer> handle = badge;
    engine::Tween::To<float>([handle] { return handle ? handle->color().a : 0.0f; },
                             [handle](float alpha) {
                                 if (!handle) return;
                                 engine::Color color = handle->color();
                                 color.a = alpha;
                                 handle->SetColor(color);
                             },
                             visible ? 1.0f : 0.0f, kBadgeFade)
        ->SetTarget(badge);
}

void MainMenuCoverFlowCell::HandleTouchBegin(engine::PointerEventData*) {
    if (!IsPack()) return;
    SetColorAmount(kBright);
    ScaleBadge(kBright);
}

void MainMenuCoverFlowCell::HandleTouchEnd(engine::PointerEventData*) {
    if (!IsPack()) return;
    SetColorAmount(1.0f);
    ScaleBadge(1.0f);
}

void MainMenuCoverFlowCell::HandleActiveTap() {
    if (!IsPack() || !Data()->mainMenu) return;
    Data()->mainMenu->LoadActivity(Data()->model.get());
}

// Reports 1 when no amount has been set on the renderer, and 0 when there is no renderer.
float MainMenuCoverFlowCell::ColorAmount() const {
    if (!mainSpriteRenderer) return 0;
    engine::MaterialPropertyBlock block;
    mainSpriteRenderer->GetPropertyBlock(block);
    return block.HasFloat(colorAmountId) ? block.GetFloat(colorAmountId) : 1.0f;
}

void MainMenuCoverFlowCell::SetColorAmount(float value) {
    if (!mainSpriteRenderer) return;
    engine::MaterialPropertyBlock block;
    // The renderer's present block is read first, so writing this one value keeps the others held
    // in it.
    mainSpriteRenderer->GetPropertyBlock(block);
    block.SetFloat(colorAmountId, value);
    mainSpriteRenderer->SetPropertyBlock(block);
}

void MainMenuCoverFlowCell::ScaleBadge(float factor) {
    if (!extraInfoButtonSpriteRenderer) return;
    engine::Transform* badge = extraInfoButtonSpriteRenderer->transform();
    // The target comes from the recorded size, not the current one: a badge of scale 2 goes to 2.2
    // on touch and back to 2 on release, even when the release cuts the first tween short.
    // OutElastic swings past the target before it settles.
    engine::TweenKill(badge);
    engine::TweenScale(badge, extraInfoButtonScale * factor, kPressTime)
        ->SetEase(engine::Ease::OutElastic);
}

}  // namespace Tamblin::UI

// The entry type is the carousel's; it names the menu, so it is registered here.
ENGINE_REGISTER(Tamblin::UI::CoverFlowCellData, void,
                "Tamblin.UI.MainMenuCoverFlowCell.CoverFlowCellData",
                t.Field("Sprite", &Tamblin::UI::CoverFlowCellData::Sprite);
                t.Field("model", &Tamblin::UI::CoverFlowCellData::model);
                t.Field("mainMenu", &Tamblin::UI::CoverFlowCellData::mainMenu))
ENGINE_REGISTER(Tamblin::UI::MainMenuCoverFlowCell, Tamblin::UI::AbstractCoverFlowCell,
                "Tamblin.UI.MainMenuCoverFlowCell",
                t.Field("lockSprite", &Tamblin::UI::MainMenuCoverFlowCell::lockSprite);
                t.Field("playSprite", &Tamblin::UI::MainMenuCoverFlowCell::playSprite);
                t.Field("newStar", &Tamblin::UI::MainMenuCoverFlowCell::newStar);
                t.Field("extraInfoButtonSpriteRenderer",
                        &Tamblin::UI::MainMenuCoverFlowCell::extraInfoButtonSpriteRenderer);
                t.Field("mainSpriteRenderer",
                        &Tamblin::UI::MainMenuCoverFlowCell::mainSpriteRenderer))
