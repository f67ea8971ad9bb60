/*
 * Turns a button press into two steps: it pushes a navigation command that loads kReturnScene,
 * then loads the pack's scene and passes the pack along. Once opening_ is set, nothing here clears
 * it, so further presses on this instance are ignored.
 */
#include "ui/placeholder_main_menu.h"

#include <memory>

#include "app/packs/pack_data.h"
#include "app/scenes/i_scene_loading_service.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"

namespace Tamblin::UI {

using Quillmoth::Core::ServiceContainer;

void PlaceholderMainMenu::OpenPack() {
    if (opening_) return;
    if (!pack) {
        engine::Debug::LogError("[PlaceholderMainMenu] No pack to open", this);
        return;
    }
    // Without the service (a start-up that failed) the container has said so already.
    auto* loading = ServiceContainer::GetService<ISceneLoadingService>();
    // Tested before opening_ is set, so a press that could not load anything can be repeated.
    if (!loading) return;
    opening_ = true;
    if (auto* navigation = ServiceContainer::GetService<INavigationService>())
        navigation->PushNavigationCommand(std::make_shared<SceneNavigationCommand>([] {
            // The lambda captures nothing and looks the service up when it runs, so it does not
            // depend on this menu object still existing.
            if (auto* service = ServiceContainer::GetService<ISceneLoadingService>())
                service->LoadScene(kReturnScene, true, false, nullptr);
        }));
    loading->LoadScene(pack->SceneName(), true, pack->IsRemoteContent(), pack.get());
}

void PlaceholderMainMenu::SetPack(Commercial::PackData* value) {
    pack = value;
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::PlaceholderMainMenu, engine::GameBehaviour,
                "Tamblin.UI.PlaceholderMainMenu",
                t.Field("pack", &Tamblin::UI::PlaceholderMainMenu::pack);
                t.Method("OpenPack", &Tamblin::UI::PlaceholderMainMenu::OpenPack))
