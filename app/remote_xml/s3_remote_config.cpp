/*
 * Keeps a typed table of named values loaded from an XML file, first from the copy on disk and
 * then from the network. Awake builds the URL and path, registers two console commands and starts
 * RefreshRemoteConfig. That reads the local copy, asks for the remote ETag with a HEAD request,
 * and downloads the file unless a usable copy matches the stored ETag. Both sources pass through
 * TryParseRemoteConfig, which replaces configVars as a whole, sets isReady and raises the update
 * event. Disk reads and writes run on worker threads that the coroutines wait for.
 */
#include "app/remote_xml/s3_remote_config.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "app/config/configuration_service.h"
#include "core/console/console_commands.h"
#include "core/services/thread_wrapper.h"
#include "engine/app/application.h"
#include "engine/core/ascii.h"
#include "engine/loop/world.h"
#include "engine/net/uri_escape.h"
#include "engine/net/web_request.h"
#include "engine/prefs/player_prefs.h"
#include "engine/xml/xml_reader.h"

namespace Quillmoth::Configuration::Remote {

namespace fs = std::filesystem;
using Quillmoth::Core::ConsoleCommands;

namespace {

using Utils::ThreadWrapper;

void LogTagged(engine::LogType type, std::string_view message) {
    engine::Debug::Write(type, fmt::format("RemoteConfig: {0}", message));
}

// Held per world, so settings changed in one world do not reach another.
struct RequestSettingsOfWorld {
    explicit RequestSettingsOfWorld(engine::World&) {}
    S3RemoteConfig::RequestSettings settings;
};

S3RemoteConfig::RequestSettings& CurrentRequestSettings() {
    return engine::World::Current().GetSystem<RequestSettingsOfWorld>().settings;
}

// A host name or address with an optional port, nothing that could reach into the path.
bool IsPlainHost(std::string_view host) {
    if (host.empty()) return false;
    for (char c : host) {
        // std::isalnum is undefined for negative values other than EOF, so the char is made
        // unsigned first.
        auto byte = static_cast<unsigned char>(c);
        // The colon admits a port and, with the brackets, an IPv6 literal. A slash, '?', '#', '@'
        // or '%' fails, which matters because the host goes into the URL unescaped.
        if (!std::isalnum(byte) && c != '-' && c != '.' && c != '_' && c != ':' && c != '[' &&
            c != ']')
            return false;
    }
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Optional sign, digits with an optional point (a digit on at least one side), an optional
// exponent; finite results only.
std::optional<float> TryParseFloat(std::string_view text) {
    text = engine::Ascii::Trim(text);
    std::string_view number = text;
    // std::from_chars does not accept a leading plus.
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    std::size_t i = 0;
    if (i < number.size() && number[i] == '-') ++i;
    // Counts digits on both sides of the point, so "5." and ".5" pass while "." and "-" end with 0
    // and are refused.
    std::size_t digits = 0;
    while (i < number.size() && IsDigit(number[i])) ++i, ++digits;
    if (i < number.size() && number[i] == '.') {
        ++i;
        while (i < number.size() && IsDigit(number[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < number.size() && IsDigit(number[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    // The scan must reach the end: "1.5x" stops at 3 of 4 characters. It also keeps out "inf" and
    // "nan", which std::from_chars would take.
    if (i != number.size()) return std::nullopt;
    float value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Well-formed text can still be out of range for a float, such as "1e99".
    if (error != std::errc{} || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A file that is there but could not be opened has exists set and an empty text, which the caller
// treats like a missing copy.
struct LocalFile {
    bool exists = false;
    std::string text;
};

LocalFile ReadLocalFile(const std::string& path) {
    LocalFile file;
    std::error_code error;
    // The error_code overload does not throw for a path that cannot be examined; a directory also
    // counts as no file.
    file.exists = fs::is_regular_file(path, error);
    if (!file.exists) return file;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (in) file.text = std::move(text).str();
    return file;
}

// The error text is filled only when written is false.
struct WriteResult {
    bool written = false;
    std::string error;
};

// The new text goes to a side file first, so the old copy is only removed once the new one is
// whole, and a failed write never leaves a cut-off copy behind.
WriteResult WriteReplacing(const std::string& path, const std::string& text) {
    fs::path target(path);
    fs::path temporary = target;
    // The side file sits in the target's own directory, so the rename does not have to cross file
    // systems: "a.xml" is written as "a.xml.tmp".
    temporary += ".tmp";
    std::error_code error;
    // A failure here is not checked, because opening the side file then fails and is reported
    // below.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closed before the check, so that an error while flushing the last bytes also shows in
        // the stream state.
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            return {false, fmt::format("cannot write {0}", temporary.string())};
        }
    }
    // A missing target is no error. Whatever this call reports is overwritten by the rename, whose
    // result alone decides.
    fs::remove(target, error);
    fs::rename(temporary, target, error);
    if (error) {
        // Copied out before the clean-up call reuses the same error object.
        std::string reason = error.message();
        fs::remove(temporary, error);
        return {false, reason};
    }
    return {true, {}};
}

}  // namespace

// The scheme is read when Awake builds the URL, so it has to be set before the component is
// created; the timeout is read anew for each request.
void S3RemoteConfig::SetRequestSettingsForTests(RequestSettings settings) {
    CurrentRequestSettings() = std::move(settings);
}

const S3RemoteConfig::RequestSettings& S3RemoteConfig::requestSettings() {
    return CurrentRequestSettings();
}

// --- creation ----------------------------------------------------------------------------------

void S3RemoteConfig::Awake() {
    engine::Object::DontDestroyOnLoad(sceneObject());
    // The application identifier and the environment are escaped because they become part of the
    // path. The host is inserted as it is, after the check in RemoteConfigHost.
    remoteConfigUrl = fmt::format("{0}://{1}/qm-ols-ctrl/{2}.{3}.remoteconfig/{4}",
                                  requestSettings().scheme, RemoteConfigHost(),
                                  engine::Uri::EscapeDataString(engine::Application::identifier()),
                                  engine::Uri::EscapeDataString(environment), remoteConfigFileName);
    remoteConfigPath =
        (fs::path(engine::Application::persistentDataPath()) / remoteConfigFileName).string();

    // Through a handle, so the commands outliving this component do nothing.
    engine::Ref<S3RemoteConfig> self(this);
    ConsoleCommands::RegisterCommand("remote_cfg_info",
                                     [self](const std::vector<std::string>& args) {
                                         if (S3RemoteConfig* config = self.get())
                                             config->RemoteConfigInfo(args);
                                     });
    ConsoleCommands::RegisterCommand("remote_cfg_add",
                                     [self](const std::vector<std::string>& args) {
                                         if (S3RemoteConfig* config = self.get())
                                             config->RemoteConfigAdd(args);
                                     });

    engine::Debug::Log("Remote Config URL: " + remoteConfigUrl);
    isOnDisk = false;
    isReady = false;
    StartCoroutine(RefreshRemoteConfig());
}

std::string S3RemoteConfig::RemoteConfigHost() {
    // A missing or empty setting falls back to the default host silently; a malformed one does so
    // with an error in the log.
    std::string host;
    if (!Local::ConfigurationService::Instance()->TryGetValue(std::string(RemoteConfigHostKey),
                                                              host) ||
        host.empty())
        return std::string(DefaultRemoteConfigHost);
    if (!IsPlainHost(host)) {
        engine::Debug::LogError(fmt::format(
            "[S3RemoteConfig::Awake] \"{0}\" of \"{1}\" is not a host name, using \"{2}\"", host,
            RemoteConfigHostKey, DefaultRemoteConfigHost));
        return std::string(DefaultRemoteConfigHost);
    }
    return host;
}

// --- refresh -----------------------------------------------------------------------------------

engine::Routine S3RemoteConfig::RefreshRemoteConfig() {
    // Comes first so that stored values are usable without a network, and because the comparison
    // below needs isOnDisk to be settled.
    co_await ReadLocalRemoteConfig();
    // Does not finish until a HEAD request succeeds, so an offline run stays here with the local
    // values in use.
    co_await FetchRemoteETag();
    if (isOnDisk && remoteETag &&
        engine::PlayerPrefs::GetString(remoteConfigETagKey) == *remoteETag)
        co_return;  // the local copy is current
    co_await DownloadRemoteConfig();
}

engine::Routine S3RemoteConfig::ReadLocalRemoteConfig() {
    // Shared with the worker, so the result still has an owner if this coroutine is destroyed
    // while the thread is running.
    auto file = std::make_shared<LocalFile>();
    // The path is copied into the worker, which therefore touches no member of the component.
    auto worker = ThreadWrapper::CreateThread(
        [file, path = remoteConfigPath] { *file = ReadLocalFile(path); });
    // The worker fills the result without a lock, so it must not be read before this wait ends.
    co_await *worker;
    // An empty copy holds nothing to trust either: treat it as missing so it is fetched again.
    isOnDisk = file->exists && !file->text.empty();
    // A successful parse has already published the values and raised the event. After a failure,
    // clearing isOnDisk forces a download even when the stored ETag matches the remote one.
    if (isOnDisk && !TryParseRemoteConfig(file->text)) {
        LogTagged(engine::LogType::Error, "Local remoteconfig.xml is invalid!");
        isOnDisk = false;
    }
}

engine::Routine S3RemoteConfig::FetchRemoteETag() {
    std::shared_ptr<engine::WebRequest> request;
    co_await SendUntilSuccess(true, engine::LogType::Warning, request);
    // Stays empty when the response names no version; the refresh then goes on to download.
    remoteETag = ETagOf(*request);
}

engine::Routine S3RemoteConfig::DownloadRemoteConfig() {
    std::shared_ptr<engine::WebRequest> request;
    co_await SendUntilSuccess(false, engine::LogType::Error, request);
    // Taken from this response and not from the earlier HEAD request, since the file may have
    // changed between the two.
    std::optional<std::string> etag = ETagOf(*request);
    // Without an ETag the body is not parsed, and both the table and the copy on disk stay as they
    // were.
    if (!etag) co_return;
    remoteETag = etag;
    // A request without a download handler counts as an empty body.
    std::string text = request->downloadHandler() ? request->downloadHandler()->text() : "";
    // Parsing comes before writing, so an invalid download does not replace the copy on disk. The
    // new values are in force from here on, even if the write fails.
    if (text.empty() || !TryParseRemoteConfig(text)) co_return;

    auto result = std::make_shared<WriteResult>();
    // The text is moved into the worker, so it cannot be used here afterwards.
    auto worker =
        ThreadWrapper::CreateThread([result, path = remoteConfigPath, text = std::move(text)] {
            *result = WriteReplacing(path, text);
        });
    co_await *worker;
    // The ETag vouches for the copy on disk, so it is stored only once that copy exists.
    if (!result->written) {
        LogTagged(engine::LogType::Error,
                  fmt::format("Could not write the remote config to {0}: {1}", remoteConfigPath,
                              result->error));
        // The parsed values stay in use for this run, and the stored ETag is left unchanged.
        co_return;
    }
    engine::PlayerPrefs::SetString(remoteConfigETagKey, *etag);
    isOnDisk = true;
}

// Returns only after a success, with no limit on the attempts. Each attempt puts a new request
// into the caller's pointer, so on return it holds the one that succeeded. failureLevel sets how
// loudly the failed attempts are logged.
engine::Routine S3RemoteConfig::SendUntilSuccess(bool head, engine::LogType failureLevel,
                                                 std::shared_ptr<engine::WebRequest>& request) {
    while (true) {
        request = head ? engine::WebRequest::Head(remoteConfigUrl)
                       : engine::WebRequest::Get(remoteConfigUrl);
        request->SetTimeout(requestSettings().timeoutSeconds);
        auto operation = request->SendWebRequest();
        // The condition refers to the local operation, which lives in this coroutine's frame until
        // the wait is over.
        engine::WaitUntil ended([&operation] { return operation->isDone(); });
        co_await ended;
        if (request->result() == engine::WebRequest::Result::Success) co_return;
        LogTagged(failureLevel,
                  fmt::format("Error downloading remote config:{0}, trying again in {1} seconds",
                              request->error(), downloadRetryWaitTime));
        co_await PauseBeforeRetry();
    }
}

// Time spent offline does not count towards the delay: the loop checks once per frame until a
// network is reachable, and only then does the full retry wait begin.
engine::Routine S3RemoteConfig::PauseBeforeRetry() {
    while (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        co_await engine::NextFrame{};
    co_await downloadRetryTimer;
}

std::optional<std::string> S3RemoteConfig::ETagOf(const engine::WebRequest& request) const {
    // An empty ETag names no version, so it must not match an absent stored one.
    std::optional<std::string> etag = request.GetResponseHeader("ETag");
    if (etag && !etag->empty()) return etag;
    LogTagged(engine::LogType::Error, fmt::format("ETag not found for url: {0}", remoteConfigUrl));
    return std::nullopt;
}

// --- values ------------------------------------------------------------------------------------

bool S3RemoteConfig::TryParseRemoteConfig(const std::string& text) {
    try {
        // Filled aside and moved into place at the end, so an exception halfway through leaves the
        // earlier values in force.
        ConfigVars vars;
        engine::XmlReader reader{std::string_view(text)};
        while (reader.Read()) {
            // Elements are matched by name alone, wherever they stand in the document. A readable
            // file without such an element is valid and gives an empty table.
            if (reader.NodeType() != engine::XmlNodeType::Element || reader.Name() != "ConfigVar")
                continue;
            std::optional<std::string> name = reader.GetAttribute("Name");
            std::optional<std::string> value = reader.GetAttribute("Value");
            // An entry without a name or without a Value attribute is skipped silently, but
            // Value="" is kept as an empty string.
            if (!name || name->empty() || !value) continue;
            // A repeated name makes the whole file invalid; without this check the later value
            // would silently replace the earlier one.
            if (vars.contains(*name))
                throw std::invalid_argument(
                    fmt::format("The remote config gives the name \"{0}\" twice", *name));
            vars.insert_or_assign(*name, ParseConfigValue(*value));
        }
        configVars = std::move(vars);
        // Set before the event is raised, so a handler that registers another one during the
        // update finds the values ready.
        isReady = true;
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        return false;
    }
    // Raised after the new table is in place, so handlers that look up values see the new ones.
    RaiseRemoteConfigUpdated();
    return true;
}

// The order of the tests decides the type: "12:30;24:05:01" is a DateTime, "TRUE" a bool, "42" an
// std::int32_t, "1.5" a float and "abc" a string. Integers are tried before floats, or "42" would
// become a float.
std::any S3RemoteConfig::ParseConfigValue(const std::string& text) {
    if (text.empty()) return std::string();
    if (std::optional<DateTime> date = DateTime::ParseExact(text)) return *date;
    if (engine::Ascii::EqualsIgnoreCase(text, "true")) return true;
    if (engine::Ascii::EqualsIgnoreCase(text, "false")) return false;
    if (auto integer = engine::Ascii::ParseInt<std::int32_t>(engine::Ascii::Trim(text),
                                                             engine::Ascii::Plus::Accepted))
        return *integer;
    if (std::optional<float> number = TryParseFloat(text)) return *number;
    // The text is returned as it came; trimming applies only to the number tests.
    return text;
}

// The pointer form of any_cast gives null for another type instead of throwing. A type added to
// ParseConfigValue needs a branch here and in ValueTypeName, or it prints as blank and "Unknown".
std::string S3RemoteConfig::ValueText(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* integer = std::any_cast<std::int32_t>(&value))
        return fmt::format("{}", *integer);
    if (const auto* number = std::any_cast<float>(&value)) return fmt::format("{}", *number);
    if (const auto* date = std::any_cast<DateTime>(&value)) return date->ToString();
    return {};
}

std::string S3RemoteConfig::ValueTypeName(const std::any& value) {
    if (value.type() == typeid(std::string)) return "String";
    if (value.type() == typeid(bool)) return "Boolean";
    if (value.type() == typeid(std::int32_t)) return "Int32";
    if (value.type() == typeid(float)) return "Single";
    if (value.type() == typeid(DateTime)) return "DateTime";
    return "Unknown";
}

bool S3RemoteConfig::TryGetBoxedValue(const std::string& key, std::any& value) const {
    const std::any* found = configVars.find(key);
    if (!found) return false;
    // A copy, so the caller's value survives a later replacement of the table. When the key is
    // missing, the caller's variable is left untouched.
    value = *found;
    return true;
}

std::string S3RemoteConfig::ToString() const {
    // Entries added from the console before the first successful parse are listed although isReady
    // is still false.
    if (configVars.empty()) return isReady ? "Empty remote config." : "Remote config not ready.";
    std::vector<std::string> lines;
    for (const auto& [name, value] : configVars)
        lines.push_back(
            fmt::format("[{0}: {1} ({2})]", name, ValueText(value), ValueTypeName(value)));
    return fmt::format("{}", fmt::join(lines, "\n"));
}

// --- update event ------------------------------------------------------------------------------

engine::EventHandle S3RemoteConfig::AddRemoteConfigUpdatedEvent(
    RemoteConfigUpdatedHandler handler) {
    // An empty std::function would throw when called, so it is not added and the caller gets
    // handle 0.
    if (!handler) return 0;
    // One failing reader must neither keep the others from hearing of the update nor make a good
    // file count as invalid.
    auto guarded = [handler = std::move(handler)](IRemoteConfig& config) {
        try {
            handler(config);
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    };
    // This first call comes before the handler is added, so the caller does not have a handle yet
    // while it runs.
    if (isReady) guarded(*this);
    return RemoteConfigUpdatedEvent.Add(std::move(guarded));
}

void S3RemoteConfig::RemoveRemoteConfigUpdatedEvent(engine::EventHandle handle) {
    RemoteConfigUpdatedEvent.Remove(handle);
}

void S3RemoteConfig::RaiseRemoteConfigUpdated() {
    RemoteConfigUpdatedEvent.Invoke(static_cast<IRemoteConfig&>(*this));
}

// --- console -----------------------------------------------------------------------------------

void S3RemoteConfig::RemoteConfigInfo(const std::vector<std::string>& /*args*/) {
    std::string down, up;
    for (int i = 0; i < 22; ++i) {
        down += "\u2228";
        up += "\u2227";
    }
    ConsoleCommands::Echo(down + "\n" + "remote config url: " + remoteConfigUrl + "\n" +
                              "remote config local path: " + remoteConfigPath + "\n" +
                              "remote config vars:\n" + ToString() + "\n" + up,
                          engine::LogType::Log);
}

// Changes only the table in memory: the file on disk and isReady are untouched, and the next
// successful parse replaces the table and drops the entry. The text is typed as in the file, so
// "speed 1.5" stores a float.
void S3RemoteConfig::RemoteConfigAdd(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        ConsoleCommands::Echo("Expecting arguments in the form \"<key> <value>\".",
                              engine::LogType::Error);
        return;
    }
    const std::string& key = args[0];
    const std::string& text = args[1];
    std::any value = ParseConfigValue(text);
    // Taken before the value is moved into the table, because the messages below still need the
    // name.
    std::string typeName = ValueTypeName(value);
    // Asked before the insertion, after which the key is present in either case.
    bool existed = configVars.contains(key);
    configVars.insert_or_assign(key, std::move(value));
    if (existed)
        ConsoleCommands::Echo(
            fmt::format("Temporarily replacing existing key \"{0}\" with value \"{1}\" of type "
                        "\"{2}\"",
                        key, text, typeName),
            engine::LogType::Log);
    else
        ConsoleCommands::Echo(
            fmt::format("Temporarily added new key \"{0}\" with value \"{1}\" of type \"{2}\"", key,
                        text, typeName),
            engine::LogType::Log);
    // Handlers are told just as after a download, so they pick up the changed value at once.
    RaiseRemoteConfigUpdated();
}

}  // namespace Quillmoth::Configuration::Remote

ENGINE_REGISTER(Quillmoth::Configuration::Remote::S3RemoteConfig, engine::GameBehaviour,
                "Quillmoth.Configuration.Remote.S3RemoteConfig")
