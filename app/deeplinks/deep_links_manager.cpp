/*
 * Sends the launch link and every later activation through one handler, which records the link,
 * fetches the parser from the service container and executes the parsed command. The parser is
 * fetched for each link, so it must be registered before this component wakes, or a launch link is
 * logged and dropped. The subscription lasts from waking until disposal.
 */
#include "app/deeplinks/deep_links_manager.h"

#include "app/deeplinks/i_deep_link_system.h"
#include "core/services/service_container.h"
#include "engine/app/application.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"

namespace Quillmoth::Linking {

void DeepLinksManager::Awake() {
    // The callback captures this, so the subscription must not outlive the component.
    activation = engine::Subscribe(&engine::Application::AddDeepLinkActivated,
                                   &engine::Application::RemoveDeepLinkActivated,
                                   [this](const std::string& url) { onDeepLinkActivated(url); });
    if (!engine::Application::absoluteURL().empty())
        onDeepLinkActivated(engine::Application::absoluteURL());
    else
        deeplinkURL = NoLink;
}

void DeepLinksManager::OnDestroy() {
    // The application outlives this component: a later activation must not reach it.
    Dispose();
}

void DeepLinksManager::Dispose() {
    activation.Reset();
}

void DeepLinksManager::onDeepLinkActivated(const std::string& url) {
    engine::Debug::Log("DeepLinksManager onDeepLinkActivated: DeepLink url " + url);
    // Recorded before the lookup, so the field holds the link even when no parser is registered.
    deeplinkURL = url;
    auto* system = Quillmoth::Core::ServiceContainer::GetService<IDeepLinkSystem>();
    if (!system) {
        engine::Debug::LogError("DeepLinksManager: No deep-link system, the link is ignored");
        return;
    }
    system->Parse(url)->Execute();
}

}  // namespace Quillmoth::Linking

ENGINE_REGISTER(Quillmoth::Linking::DeepLinksManager, engine::GameBehaviour,
                "Quillmoth.Linking.DeepLinksManager")
