/*
 * Opens the selected colouring page: Start runs a routine that waits for the line art, then Setup
 * decodes it and hands the textures to the painting manager. ShowMenu and Update share the menu
 * state: a request puts currentState into Transitioning, and Update moves it on to targetState.
 * The controller owns the decoded line art and remembers the opened page so that OnDestroy can
 * release it.
 */
#include "coloring/screen/painting_ui_controller.h"

#include <fmt/format.h>

#include "coloring/crayon_factory/submenu_activity_controller.h"
#include "coloring/screen/coloring_menu_controller.h"
#include "coloring/screen/paint_share_controller.h"
#include "coloring/stores/coloring_page_settings.h"
#include "coloring/stores/page_content_data.h"
#include "core/services/service_container.h"
#include "engine/audio/audio_source.h"
#include "engine/content/field_codec.h"
#include "engine/content/text_asset.h"
#include "engine/image/image_conversion.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/render/default_textures.h"

namespace QXV::UI::Coloring {

using QXV::Painting::PaintingManager;
using QXV::Painting::PaintingSceneInputData;

void PaintingUIController::Start() {
    StartCoroutine(OpenPage());
}

engine::Routine PaintingUIController::OpenPage() {
    PageContentData* page = ColoringPages::ColoringPageSettings::SelectedColoringPage();
    // Kept before any check, so the release in OnDestroy also covers a page that fails to set up.
    page_ = page;
    if (!page) {
        engine::Debug::LogError("PaintingUIController - No colouring page is selected", this);
        ShowMenu(MenuState::ColorMenu, false);
        co_return;
    }
    engine::AssetReferenceTextAsset& lineArt = page->LineArt();
    if (!lineArt.Asset()) {
        // A load already under way (the crayon factory's) is joined, not started again.
        engine::AsyncOperationHandleBase load =
            lineArt.IsValid() ? lineArt.OperationHandle() : lineArt.LoadAssetAsync();
        // The outcome is not looked at here; Setup notices a failed load by the missing asset.
        co_await load;
    }
    // The id is set only after success. Calling Setup directly sets neither the id nor page_.
    if (Setup(page)) coloringPageID_ = page->ID();
}

bool PaintingUIController::Setup(PageContentData* page) {
    auto fail = [&](std::string_view why) {
        engine::Debug::LogError(
            fmt::format("PaintingUIController::Setup - Page {0}: {1}", page->ID(), why), this);
        // The toolbar still shows, so its back button leads out.
        ShowMenu(MenuState::ColorMenu, false);
        return false;
    };
    engine::TextAsset* lineArt = page->LineArt().Asset();
    if (!lineArt) return fail("the line art did not load");
    // The colour texture comes loaded with the page; without it the magic colour has nothing to
    // paint through, and the page still opens.
    engine::Object* colorAsset = static_cast<engine::AssetReference&>(page->ColorTexture()).Asset();
    // The cast gives null both for a missing asset and for one of another type; testing colorAsset
    // as well lets the first pass and refuses the second.
    auto* colorTexture = dynamic_cast<engine::Texture2D*>(colorAsset);
    if (colorAsset && !colorTexture) return fail("the colour texture is not a texture");

    if (auto* menu = coloringMenu.get()) menu->SetBaseArtTexture(colorTexture);
    // Decoding goes into a local first, so bytes that do not decode leave lineArtTexture_ as it
    // was.
    auto decoded = std::make_unique<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
    decoded->SetName(page->ID() + " line art");
    if (!engine::ImageConversion::LoadImage(*decoded, lineArt->bytes()))
        return fail("the line art does not decode");
    lineArtTexture_ = std::move(decoded);

    PaintingSceneInputData data;
    // lineArtTexture_ stays the owner of what the record refers to, so the texture lasts only
    // until this controller goes or a later Setup replaces it.
    data.lineArtTexture = lineArtTexture_.get();
    data.baseArtTexture = colorTexture;
    data.userInputTexture = engine::DefaultTextures::white();
    paintingData_ = data;
    ShowMenu(MenuState::ColorMenu, false);
    // The manager comes from the service container, not from the paintingManager reference. With
    // none found, Setup still reports success.
    if (auto* manager = Quillmoth::Core::ServiceContainer::GetService<PaintingManager>())
        manager->Init(paintingData_);
    return true;
}

void PaintingUIController::ShowMenu(MenuState state, bool /*immediate*/) {
    // A request during a change is dropped, not queued. Asking for the state already reached is
    // not filtered out and runs through Transitioning again.
    if (currentState == MenuState::Transitioning) return;
    if (state == MenuState::ColorMenu)
        if (auto* menu = coloringMenu.get()) menu->ShowMenu(0.0f);
    currentState = MenuState::Transitioning;
    targetState = state;
    currentTransitionTime = 0.0f;
    // Zero ends the change at the first Update, because any elapsed time, even a frame of 0
    // seconds, satisfies the comparison there.
    totalTransitionTime = 0.0f;
}

void PaintingUIController::Update() {
    if (currentState != MenuState::Transitioning) return;
    currentTransitionTime += engine::Time::deltaTime();
    if (totalTransitionTime <= currentTransitionTime) currentState = targetState;
}

void PaintingUIController::OnBack() {
    // The starting state Invalid does not block this, so a back request gets through while the
    // line art is still loading.
    if (currentState == MenuState::Transitioning) return;
    if (auto* menu = coloringMenu.get()) menu->BackButton();
}

void PaintingUIController::ToggleColoringMenu() {
    // Each object is flipped from its own state, so two that differ stay opposite;
    // ActivateColoringMenu brings them back in step.
    if (auto* menu = coloringMenu.get())
        menu->sceneObject()->SetActive(!menu->sceneObject()->activeSelf());
    if (auto* components = paintingComponents.get())
        components->SetActive(!components->activeSelf());
}

void PaintingUIController::ActivateColoringMenu() {
    if (auto* menu = coloringMenu.get()) menu->sceneObject()->SetActive(true);
    if (auto* components = paintingComponents.get()) components->SetActive(true);
}

void PaintingUIController::OnDisable() {
    if (auto* audio = sceneObject()->GetComponent<engine::AudioSource>())
        if (audio->isPlaying()) audio->Stop();
}

void PaintingUIController::OnDestroy() {
    Tamblin::Activities::VorboCrayonFactory::Submenu::SubmenuActivityController::
        ReleaseHandedOverPage(page_.get());
}

}  // namespace QXV::UI::Coloring

ENGINE_REGISTER(
    QXV::UI::Coloring::PaintingUIController, QXV::UI::Common::CanvasController,
    "QXV.UI.Coloring.PaintingUIController",
    t.Field("coloringMenu", &QXV::UI::Coloring::PaintingUIController::coloringMenu);
    t.Field("shareController", &QXV::UI::Coloring::PaintingUIController::shareController);
    t.Field("paintingComponents", &QXV::UI::Coloring::PaintingUIController::paintingComponents);
    t.Field("paintingManager", &QXV::UI::Coloring::PaintingUIController::paintingManager);
    t.Method("OnBack", &QXV::UI::Coloring::PaintingUIController::OnBack);
    t.Method("OnShare", &QXV::UI::Coloring::PaintingUIController::OnShare);
    t.Method("ToggleColoringMenu", &QXV::UI::Coloring::PaintingUIController::ToggleColoringMenu);
    t.Method("ActivateColoringMenu",
             &QXV::UI::Coloring::PaintingUIController::ActivateColoringMenu))
