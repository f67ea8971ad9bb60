/*
 * Start launches a coroutine that waits and then requests the next scene. The loading service is
 * looked up after the wait, not before it, so what counts is whether it is available at that
 * moment; without it the coroutine simply ends.
 */
#include "ui/placeholder_splash.h"

#include "app/scenes/i_scene_loading_service.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"

namespace Tamblin::UI {

void PlaceholderSplash::Start() {
    StartCoroutine(WaitThenLoad());
}

engine::Routine PlaceholderSplash::WaitThenLoad() {
    co_await engine::WaitForSeconds{seconds};
    // Without the service (a start-up that failed) the container has said so already.
    if (auto* loading = Quillmoth::Core::ServiceContainer::GetService<ISceneLoadingService>())
        loading->LoadScene(nextScene, false, false, nullptr);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::PlaceholderSplash, engine::GameBehaviour,
                "Tamblin.UI.PlaceholderSplash",
                t.Field("nextScene", &Tamblin::UI::PlaceholderSplash::nextScene);
                t.Field("seconds", &Tamblin::UI::PlaceholderSplash::seconds))
