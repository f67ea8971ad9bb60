/*
 * Reads an on/off switch and a minimum version from the remote configuration and compares that
 * minimum with the running app's version. OnInitialize subscribes to the configuration's updates;
 * an update runs OnRemoteConfigReady, which refills the properties through SetUpData and then sets
 * the ready flag. NeedsUpdate reads only this stored state, so a later update can change its
 * answer.
 */
#include "app/store/app_store_version.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "app/remote_xml/i_remote_config.h"
#include "core/services/service_container.h"
#include "engine/app/application.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"

namespace Quillmoth::AppStoreVersion {

namespace {

using Quillmoth::Configuration::Remote::IRemoteConfig;

bool AllDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whole numbers of any length, by value.
int CompareNumbers(std::string_view a, std::string_view b) {
    // For a piece made only of zeros the search gives npos, which min turns into the full length:
    // "000" shrinks to empty text and so equals "0".
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    // Without leading zeros the longer number is the larger, so "10" beats "9" with no conversion
    // that could overflow. At equal length text order is number order: "12" is below "15".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

// Cuts the text before the first dot off `rest`, and answers "0" once `rest` is used up. "2.5"
// gives "2", then "5", then "0" from there on.
std::string_view NextPiece(std::string_view& rest) {
    if (rest.empty()) return "0";
    auto dot = rest.find('.');
    std::string_view piece = rest.substr(0, dot);
    rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    return piece;
}

}  // namespace

void AppStoreVersionWrapper::init(const std::string& /*key*/,
                                  const std::string& /*callbackObject*/) {}

int AppStoreVersionWrapper::CompareVersions(std::string_view a, std::string_view b) {
    // Runs until both texts are used up, so "1.2" equals "1.2.0", while "1.10" is above "1.9"
    // because 10 is above 9.
    while (!a.empty() || !b.empty()) {
        std::string_view x = NextPiece(a);
        std::string_view y = NextPiece(b);
        int order = AllDigits(x) && AllDigits(y) ? CompareNumbers(x, y) : x.compare(y);
        if (order != 0) return order < 0 ? -1 : 1;
    }
    return 0;
}

bool AppStoreVersionWrapper::NeedsUpdate(const std::string& version) {
    if (CompareVersions(engine::Application::version(), version) >= 0) return false;
    engine::Debug::Log("AppStoreVersionWrapper Info: Application Needs to update to Version : " +
                       version);
    return true;
}

void AppStoreVersion::OnInitialize() {
    auto* remoteConfig = Quillmoth::Core::ServiceContainer::GetService<IRemoteConfig>();
    // Without a registered configuration nothing is subscribed, and the object stays not ready
    // until OnRemoteConfigReady is called directly.
    if (!remoteConfig) return;
    // Called at once when the values are there already.
    subscription =
        engine::Subscribe(remoteConfig, &IRemoteConfig::AddRemoteConfigUpdatedEvent,
                          &IRemoteConfig::RemoveRemoteConfigUpdatedEvent,
                          [this](IRemoteConfig& config) { OnRemoteConfigReady(&config); });
}

void AppStoreVersion::OnDestroy() {
    // The subscribed lambda holds `this`, so the subscription has to end before the object goes
    // away.
    subscription.Reset();
    Singleton::OnDestroy();
}

void AppStoreVersion::OnRemoteConfigReady(IRemoteConfig* remoteConfig) {
    if (!remoteConfig)
        remoteConfig = Quillmoth::Core::ServiceContainer::GetService<IRemoteConfig>();
    SetUpData(remoteConfig);
    remoteConfigReady = true;
}

void AppStoreVersion::SetUpData(const IRemoteConfig* remoteConfig) {
    // Starts from fresh defaults, so a minimum read by an earlier update does not outlive a
    // switch-off.
    properties = AppStoreVersionProperties();
    bool enabled = true;
    if (!remoteConfig ||
        !remoteConfig->TryGetValue(std::string(_sKey_AppStoreVersionServiceEnabled), enabled))
        enabled = true;
    properties.isEnabled = enabled;
    if (!enabled) return;

    const std::string key(_sKey_AppStoreVersionMinVersion);
    std::string text;
    std::int32_t whole = 0;
    float number = 0;
    // TryGetValue depends on the stored type, hence one attempt for each. When all fail, the app's
    // own version compares equal to itself and no update is asked for.
    if (remoteConfig && remoteConfig->TryGetValue(key, text))
        properties.minVersion = text;
    else if (remoteConfig && remoteConfig->TryGetValue(key, whole))
        properties.minVersion = fmt::format("{}", whole);  // "2" reads as a number
    else if (remoteConfig && remoteConfig->TryGetValue(key, number))
        properties.minVersion = fmt::format("{}", number);  // so does "2.5"
    else
        properties.minVersion = engine::Application::version();
}

bool AppStoreVersion::NeedsUpdate() {
    // minVersion stays unset while the check is switched off, so it is tested before being
    // dereferenced.
    if (!remoteConfigReady || !properties.isEnabled || !properties.minVersion) return false;
    return AppStoreVersionWrapper::NeedsUpdate(*properties.minVersion);
}

}  // namespace Quillmoth::AppStoreVersion

ENGINE_REGISTER(Quillmoth::AppStoreVersion::AppStoreVersion,
                Quillmoth::Core::Singleton<Quillmoth::AppStoreVersion::AppStoreVersion>,
                "Quillmoth.AppStoreVersion.AppStoreVersion")
ENGINE_REGISTER(Quillmoth::AppStoreVersion::AppStoreVersionWrapper, engine::GameBehaviour,
                "Quillmoth.AppStoreVersion.AppStoreVersionWrapper")
