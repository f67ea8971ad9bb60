/*
 * Opens one fixed colouring page and keeps the back path right around it. OpenPage waits for the
 * page's colour texture, then OpenPainting selects the page, pushes a back step and asks for the
 * painting scene. Start deals with arrival: unless the stored initial screen is already
 * PackSelection, it pushes the main menu step and resets that value. Services are looked up at
 * each use, and a missing one skips its step.
 */
#include "coloring/crayon_factory/crayon_factory_placeholder.h"

#include <memory>

#include "app/scenes/i_scene_loading_service.h"
#include "coloring/stores/addressable_content_extensions.h"
#include "coloring/stores/coloring_info_holder.h"
#include "coloring/stores/coloring_page_settings.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/render/texture2d.h"

namespace Tamblin::Activities::VorboCrayonFactory {

using Quillmoth::Core::ServiceContainer;

namespace {

// A back step that loads `scene` through the loading scene.
void PushSceneStep(const char* scene) {
    if (auto* navigation = ServiceContainer::GetService<UI::INavigationService>())
        navigation->PushNavigationCommand(std::make_shared<UI::SceneNavigationCommand>([scene] {
            // Looked up when the step runs, so no service pointer is held in between. `scene` is
            // captured as a bare pointer and must outlive the command, as the static name
            // constants do.
            if (auto* loading = ServiceContainer::GetService<ISceneLoadingService>())
                loading->LoadScene(scene, true, false, nullptr);
        }));
}

}  // namespace

void CrayonFactoryPlaceholder::Start() {
    if (ColoringInfoHolder::initialScreen() == SubmenuInitialScreen::PackSelection) return;
    PushSceneStep(MainMenuSceneName);
    // Written after the push, so a later Start finds PackSelection and adds no second menu step.
    ColoringInfoHolder::SetInitialScreen(SubmenuInitialScreen::PackSelection);
}

void CrayonFactoryPlaceholder::OpenPage() {
    if (opening_) return;
    if (!page) {
        ::Core::Util::GDebug::GDebug::LogError("CrayonFactoryPlaceholder - no page to open", this);
        return;
    }
    opening_ = true;
    // The load may finish after this object is gone, so the callback tests the Ref first.
    engine::Ref<CrayonFactoryPlaceholder> self = this;
    QXV::Extensions::AddressableContentExtensions::LoadAssetAsyncOrGetIfLoaded<engine::Texture2D>(
        page->ColorTexture())
        .AddCompleted([self](engine::AsyncOperationHandle<engine::Texture2D>) {
            if (self) self->OpenPainting();
        });
}

void CrayonFactoryPlaceholder::OpenPainting() {
    ColoringPages::ColoringPageSettings::SelectColoringPage(page.get());
    PushSceneStep(SceneName);
    if (auto* loading = ServiceContainer::GetService<ISceneLoadingService>())
        loading->LoadScene(PaintingSceneName, true, false, nullptr);
}

}  // namespace Tamblin::Activities::VorboCrayonFactory

using Tamblin::Activities::VorboCrayonFactory::CrayonFactoryPlaceholder;

ENGINE_REGISTER(CrayonFactoryPlaceholder, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.CrayonFactoryPlaceholder",
                t.Field("page", &CrayonFactoryPlaceholder::page);
                t.Method("OpenPage", &CrayonFactoryPlaceholder::OpenPage))
