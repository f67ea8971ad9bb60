#pragma once
// Receives deep links: the one the app was launched with, as soon as the manager is created
// (during start-up, so the gate can come before the first scene), and every later activation.
// Each link is parsed by the registered IDeepLinkSystem and executed.
#include <string>
#include <string_view>

#include "engine/core/disposable.h"
#include "engine/events/subscription.h"
#include "engine/scene/component.h"

namespace Quillmoth::Linking {

class DeepLinksManager : public engine::GameBehaviour, public engine::IDisposable {
    ENGINE_OBJECT(DeepLinksManager, engine::GameBehaviour)
public:
    static constexpr std::string_view NoLink = "[none]";

    // Ends the subscription to the application's link activations; also done on destruction.
    void Dispose() override;

    // The last link received, or "[none]".
    std::string deeplinkURL;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void onDeepLinkActivated(const std::string& url);

    engine::Subscription activation;
};

}  // namespace Quillmoth::Linking
