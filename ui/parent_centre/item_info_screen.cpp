/*
 * Fills one screen from a pack and clears it again when it is disabled. SetItemData writes the
 * texts, places a copy of the description under loadedContentContainer and then finds the icon.
 * OnDisable destroys the first child of that container, so the screen expects one SetItemData for
 * each showing. The back button is wired in OnEnable and released in OnDisable, and leads to Back,
 * which pops the navigation stack.
 */
#include "ui/parent_centre/item_info_screen.h"

#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "ui/parent_centre/screen_view.h"

namespace Tamblin::UI {

// "Big\r\nFarm" becomes "BigFarm": nothing takes the place of the break, so words parted by a
// break alone run together.
std::string ItemInfoScreen::OneLine(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') out.push_back(c);
    return out;
}

// A null pack leaves the screen as it was. The icon comes last because a missing one returns
// early, when the texts and the description are already in place.
void ItemInfoScreen::SetItemData(const Commercial::PackData* pack) {
    if (!pack) return;
    const std::string name = Commercial::PackName(pack->Id());
    ReportScreenView("screen_parent_center_activity_info", name.c_str());
    // The reference holds a non-const pack, hence the cast; ActivityData hands it out as const
    // again.
    activityData = const_cast<Commercial::PackData*>(pack);
    const std::string title = OneLine(pack->Title());
    if (titleText) titleText->SetText(title);
    if (sceneText) sceneText->SetText(pack->NumScenesString());
    if (activityDescriptionText) activityDescriptionText->SetText(pack->ShortDescriptionString());
    if (emptyContainer) emptyContainer->SetActive(true);

    const std::string descriptionPath = pack->DescriptionTemplatePath();
    // The loaded object is the shared template. Only its copy goes under the container, so
    // OnDisable destroys the copy and never the asset.
    if (auto* description = engine::Resources::Load<engine::SceneObject>(descriptionPath))
        engine::Instantiate(description, loadedContentContainer.get());
    else
        engine::Debug::LogWarning(
            "[ItemInfoScreen] No description template for " + name + " at " + descriptionPath,
            this);

    // The icon is a texture cut whole into a sprite, or a sprite asset as it stands.
    const std::string imagePath = pack->ImagePath();
    engine::Sprite* sprite = nullptr;
    // A sprite is looked for only when no texture loads from the path. A texture of 512 by 256
    // gives the rectangle (0, 0, 512, 256), so the sprite covers all of it.
    if (auto* texture = engine::Resources::Load<engine::Texture2D>(imagePath)) {
        spriteRect = engine::Rect(0, 0, static_cast<float>(texture->width()),
                                  static_cast<float>(texture->height()));
        sprite = engine::Sprite::Create(texture, spriteRect, {0, 0});
    } else if ((sprite = engine::Resources::Load<engine::Sprite>(imagePath))) {
        // Only the size is kept: a sprite at (64, 32) measuring 128 by 128 is recorded as (0, 0,
        // 128, 128).
        const engine::Rect rect = sprite->rect();
        spriteRect = engine::Rect(0, 0, rect.width, rect.height);
    }
    // Returning here leaves the image with whatever sprite it had, and spriteRect with its earlier
    // value.
    if (!sprite) {
        engine::Debug::LogWarning(
            "[ItemInfoScreen] No icon for " + name + " (" + title + ") at " + imagePath, this);
        return;
    }
    if (activityIconImage) activityIconImage->SetSprite(sprite);
}

void ItemInfoScreen::OnEnable() {
    if (backButton) {
        engine::Ref<ItemInfoScreen> self = this;
        // Added on each enable, so OnDisable has to remove it; otherwise a second showing would
        // pop the navigation stack twice for one press.
        backButton->onClick().AddListener([self] {
            if (self) self->Back();
        });
    }
    SetUiInteractable(true);
}

void ItemInfoScreen::OnDisable() {
    if (backButton) backButton->onClick().RemoveAllListeners();
    if (loadedContentContainer && loadedContentContainer->childCount() > 0)
        engine::Object::Destroy(loadedContentContainer->GetChild(0)->sceneObject());
}

void ItemInfoScreen::SetUiInteractable(bool interactable) {
    if (backButton) backButton->SetInteractable(interactable);
}

void ItemInfoScreen::Back() {
    if (auto* navigation = Quillmoth::Core::ServiceContainer::GetService<INavigationService>())
        navigation->PopNavigationCommand();
}

}  // namespace Tamblin::UI

// The pack and the sprite rectangle are not registered as fields, since SetItemData sets them at
// run time.
ENGINE_REGISTER(Tamblin::UI::ItemInfoScreen, engine::GameBehaviour, "Tamblin.UI.ItemInfoScreen",
                t.Field("titleText", &Tamblin::UI::ItemInfoScreen::titleText);
                t.Field("sceneText", &Tamblin::UI::ItemInfoScreen::sceneText);
                t.Field("activityDescriptionText",
                        &Tamblin::UI::ItemInfoScreen::activityDescriptionText);
                t.Field("backButton", &Tamblin::UI::ItemInfoScreen::backButton);
                t.Field("loadedContentContainer",
                        &Tamblin::UI::ItemInfoScreen::loadedContentContainer);
                t.Field("activityIconImage", &Tamblin::UI::ItemInfoScreen::activityIconImage);
                t.Field("emptyContainer", &Tamblin::UI::ItemInfoScreen::emptyContainer);
                t.Method("Back", &Tamblin::UI::ItemInfoScreen::Back))
