#pragma once
// Whether the app is below the minimum version the XML remote configuration asks for.
//
// The values are read when the remote configuration reports ready (the instance subscribes to
// the IRemoteConfig registered in the ServiceContainer when it initialises; OnRemoteConfigReady
// may also be called directly). "Common.App.AppStoreVersion.Enabled" absent counts as on;
// "Common.App.AppStoreVersion.MinVersion" absent is the app's own version. The configuration
// types "2" and "2.5" as numbers; such a minimum is taken back as text.
//
// NeedsUpdate is false until the configuration has reported, while the check is switched off,
// and while the app's version is at or above the minimum.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/singleton.h"
#include "engine/events/subscription.h"

namespace engine {
struct ObjectLife;
}

namespace Quillmoth::Configuration::Remote {
class IRemoteConfig;
}

namespace Quillmoth::AppStoreVersion {

struct AppStoreVersionProperties {
    bool isEnabled = false;
    std::optional<std::string> minVersion;
};

class IAppStoreVersionService {
public:
    virtual ~IAppStoreVersionService() = default;
    virtual bool NeedsUpdate() = 0;
};

// The platform's update check. Android has no native side: init does nothing and NeedsUpdate
// compares the app's version with the minimum.
class AppStoreVersionWrapper : public engine::GameBehaviour {
    ENGINE_OBJECT(AppStoreVersionWrapper, engine::GameBehaviour)
public:
    static void init(const std::string& key, const std::string& callbackObject);
    // True when Application::version() is below `version`.
    static bool NeedsUpdate(const std::string& version);
    // Dotted versions piece by piece: numbers by value, other pieces as text; a missing piece
    // counts as "0". Negative, zero or positive.
    static int CompareVersions(std::string_view a, std::string_view b);
};

class AppStoreVersion : public Quillmoth::Core::Singleton<AppStoreVersion>,
                        public IAppStoreVersionService {
    ENGINE_OBJECT(AppStoreVersion, Quillmoth::Core::Singleton<AppStoreVersion>)
public:
    static constexpr std::string_view _sKey_AppStoreVersionServiceEnabled =
        "Common.App.AppStoreVersion.Enabled";
    static constexpr std::string_view _sKey_AppStoreVersionMinVersion =
        "Common.App.AppStoreVersion.MinVersion";

    bool NeedsUpdate() override;
    // Reads the settings from `remoteConfig` (null: the ServiceContainer's; none there: every
    // key absent), then counts as ready.
    void OnRemoteConfigReady(Quillmoth::Configuration::Remote::IRemoteConfig* remoteConfig);

    const AppStoreVersionProperties& Properties() const { return properties; }
    bool RemoteConfigReady() const { return remoteConfigReady; }

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void SetUpData(const Quillmoth::Configuration::Remote::IRemoteConfig* remoteConfig);

    AppStoreVersionProperties properties;
    bool remoteConfigReady = false;

    // To the configuration's updates, while it lives.
    engine::Subscription subscription;
};

}  // namespace Quillmoth::AppStoreVersion
