#pragma once
// The XML remote configuration: one file of named values per app and environment on the
// remote-config storage endpoint, kept in a local copy that is downloaded again only when the
// server's ETag differs from the one stored with the copy.
//
// File: every <ConfigVar Name="..." Value="..."/> at any depth; elements without a Name (or with
// an empty one) or without a Value are skipped; a name given twice makes the file invalid.
//
// URL: {scheme}://{host}/qm-ols-ctrl/{bundle id}.{environment}.remoteconfig/app.remoteconfig.xml.
// The host is deployment data: the local configuration's "RemoteConfig.Host" (a host name, with
// an optional ":port"), else DefaultRemoteConfigHost. The bundle id and environment are
// percent-encoded, so no character of theirs can leave the path segment.
//
// On creation (Awake) the component builds the URL from the environment in force then
// ("production": the factory sets Environment afterwards, which changes only what Environment
// reports), registers the console commands "remote_cfg_info" and "remote_cfg_add", and starts the
// refresh routine: read the local copy on a worker thread; HEAD for the ETag; when a usable copy
// exists and the stored ETag equals the server's, stop; else GET, parse, write the copy on a
// worker thread and only then store the ETag. HEAD and GET retry without limit: each failure
// (connection error, time-out, status 400 or more, a cut-off body) logs the retry text, waits
// for the network (frame by frame) and then DownloadRetryWaitTime scaled seconds.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/remote_xml/i_remote_config.h"
#include "core/util/ordered_map.h"
#include "engine/log/log.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class WebRequest;
}

namespace Quillmoth::Configuration::Remote {

class S3RemoteConfig : public engine::GameBehaviour, public IRemoteConfig {
    ENGINE_OBJECT(S3RemoteConfig, engine::GameBehaviour)
public:
    static constexpr int downloadTimeout = 60;             // seconds per request
    static constexpr float downloadRetryWaitTime = 60.0f;  // seconds between attempts
    static constexpr std::string_view dateFormat = "HH:mm;yy:MM:dd";
    static constexpr std::string_view remoteConfigFileName = "app.remoteconfig.xml";
    static constexpr std::string_view remoteConfigETagKey = "Quillmoth.RemoteConfigETag";

    // The local configuration key naming the storage host, and the host used without it.
    static constexpr std::string_view RemoteConfigHostKey = "RemoteConfig.Host";
    static constexpr std::string_view DefaultRemoteConfigHost = "remote-config.quillmoth.example";

    // How requests go out, per world. Production uses the defaults; tests point them at a local
    // plain-HTTP server and shorten the time-out. Read when a component is created and when each
    // request is sent.
    struct RequestSettings {
        std::string scheme = "https";
        int timeoutSeconds = downloadTimeout;
    };
    static void SetRequestSettingsForTests(RequestSettings settings);
    static const RequestSettings& requestSettings();

    using ConfigVars = Core::OrderedMap<std::string, std::any>;

    // IRemoteConfig
    bool TryGetBoxedValue(const std::string& key, std::any& value) const override;
    engine::EventHandle AddRemoteConfigUpdatedEvent(RemoteConfigUpdatedHandler handler) override;
    void RemoveRemoteConfigUpdatedEvent(engine::EventHandle handle) override;
    std::string Environment() const override { return environment; }
    void SetEnvironment(std::string value) override { environment = std::move(value); }

    // One line "[name: value (type)]" per value, in file order; "Empty remote config." when
    // ready without values, "Remote config not ready." before.
    std::string ToString() const;

    // Reads every ConfigVar into a new map. On success the values replace the current ones, the
    // instance is ready and the update event is raised. On failure (malformed XML, a name given
    // twice) the exception is logged and the current values stay.
    bool TryParseRemoteConfig(const std::string& text);

    // The typed value of a text, first rule that applies: empty -> ""; dateFormat -> DateTime;
    // "true"/"false" in any case -> bool; a decimal integer in 32 bits (blanks and a sign
    // allowed) -> int32; a finite number in float notation (blanks, sign, point, exponent)
    // -> float; anything else -> the text.
    static std::any ParseConfigValue(const std::string& text);
    // How ToString and the console show a value and its type: "String", "Boolean", "Int32",
    // "Single", "DateTime". Booleans read "true"/"false", floats the shortest text that reads
    // back the same, date-times "yyyy-MM-dd HH:mm".
    static std::string ValueText(const std::any& value);
    static std::string ValueTypeName(const std::any& value);

    // The console commands.
    void RemoteConfigInfo(const std::vector<std::string>& args);
    void RemoteConfigAdd(const std::vector<std::string>& args);

    bool IsOnDisk() const { return isOnDisk; }
    bool IsReady() const { return isReady; }
    const std::optional<std::string>& RemoteETag() const { return remoteETag; }
    const std::string& RemoteConfigUrl() const { return remoteConfigUrl; }
    const std::string& RemoteConfigPath() const { return remoteConfigPath; }

protected:
    // The creation callback.
    void Awake() override;

    // Reads the copy at RemoteConfigPath on a worker thread and parses it; an unreadable, empty
    // or invalid copy counts as no copy.
    engine::Routine ReadLocalRemoteConfig();

private:
    engine::Routine RefreshRemoteConfig();
    engine::Routine FetchRemoteETag();
    engine::Routine DownloadRemoteConfig();
    engine::Routine PauseBeforeRetry();
    // Sends a HEAD (or GET) request with the time-out, waits, and retries until one succeeds,
    // logging each failure at `failureLevel`; `request` holds the successful one.
    engine::Routine SendUntilSuccess(bool head, engine::LogType failureLevel,
                                     std::shared_ptr<engine::WebRequest>& request);
    // The response's ETag; logs its absence.
    std::optional<std::string> ETagOf(const engine::WebRequest& request) const;
    void RaiseRemoteConfigUpdated();
    static std::string RemoteConfigHost();

    bool isOnDisk = false;
    bool isReady = false;
    std::optional<std::string> remoteETag;
    std::string remoteConfigUrl;
    std::string remoteConfigPath;
    std::string environment = "production";
    ConfigVars configVars;
    engine::WaitForSeconds downloadRetryTimer{downloadRetryWaitTime};
    engine::Event<IRemoteConfig&> RemoteConfigUpdatedEvent;
};

}  // namespace Quillmoth::Configuration::Remote
