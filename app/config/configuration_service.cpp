/*
 * Loads the app's key/value configuration once at initialisation and answers lookups from that
 * store. Initialisation replaces the empty store the service is born with, registers the console
 * command "about" and runs it, so each start logs the configuration. The named getters are lookups
 * of fixed "App." keys in the same store. Values pass the secret-key test before they are logged,
 * but the getters return them unmasked.
 */
#include "app/config/configuration_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <exception>
#include <sstream>

#include "app/config/configuration_serializer.h"
#include "app/logging/log_mask.h"
#include "core/console/console_commands.h"
#include "engine/app/application.h"
#include "engine/content/content_library.h"
#include "engine/core/ascii.h"
#include "engine/log/log.h"

namespace Quillmoth::Configuration::Local {

namespace {

// Content validation reads the configuration as the service does: a broken file fails it
// clearly, though the service itself goes on without it.
[[maybe_unused]] const bool kConfigurationChecked = engine::Content::AddTextCheck(
    std::string(ConfigurationService::ConfigPath), [](std::string_view text) {
        // The parsed store is dropped: only whether Deserialize throws matters here.
        std::istringstream stream{std::string(text)};
        ConfigurationSerializer::Deserialize(stream);
    });

// The local time for the "about" heading. It gives a fixed placeholder instead of failing, so a
// clock problem can't stop the log entry.
std::string LocalDateTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // std::time reports failure as -1. localtime_r fills the caller's own buffer, so no static one
    // is shared with other threads.
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local))
        return "mm/dd/yyyy HH:mm:ss tt";
    // A text such as "01/02/2024 03:04:05" takes 19 characters and a terminator, so 32 leaves
    // room. strftime returns 0 when the text does not fit, and the array's content is then not
    // usable.
    std::array<char, 32> text{};
    std::size_t length = std::strftime(text.data(), text.size(), "%m/%d/%Y %H:%M:%S", &local);
    if (length == 0) return "mm/dd/yyyy HH:mm:ss tt";
    return std::string(text.data(), length);
}

}  // namespace

std::string ConfigurationService::BundleId() const {
    return store->Item("App.BundleId");
}
std::string ConfigurationService::AppStore() const {
    return store->Item("App.AppStore");
}
std::string ConfigurationService::Version() const {
    return store->Item("App.Version");
}
std::string ConfigurationService::BuildNumber() const {
    return store->Item("App.BuildNumber");
}

std::string ConfigurationService::DeploymentTarget() const {
    std::string target = store->Item("App.Deployment");
    // Only an empty text is replaced; a value made of blanks is returned as it stands.
    return target.empty() ? "staging" : target;
}

const Quillmoth::Collections::DataStoreItems& ConfigurationService::Items() const {
    return store->Items();
}

bool ConfigurationService::TryGetValue(const std::string& key, std::string& value) const {
    return store->TryGetValue(key, value);
}

// The markers match anywhere in the key, not just as whole words: "App.KeyboardLayout" contains
// "Key" and counts as secret, while "App.BundleId" does not. A new kind of secret needs a key name
// with one of these markers, or "about" prints its value in full.
bool ConfigurationService::IsSecretKey(std::string_view key) {
    for (std::string_view marker : {"Key", "Secret", "Token", "Password"})
        if (engine::Ascii::ContainsIgnoreCase(key, marker)) return true;
    return false;
}

void ConfigurationService::OnInitialize() {
    try {
        store = ConfigurationSerializer::LoadFromResources(ConfigPath);
    } catch (const std::exception& e) {
        // The file ships with the build, so this is a packaging fault: say so loudly and run on
        // as if there were no file, rather than stop the app at its first step.
        engine::Debug::LogError(fmt::format(
            "[ConfigurationService::OnInitialize] Could not read the configuration '{0}', "
            "going on without it: {1}",
            ConfigPath, e.what()));
        // The load threw before the assignment, so the store is set to an empty one here whatever
        // it held. It must not be null, as the getters use it unchecked.
        store = std::make_unique<Quillmoth::Collections::DataStore>();
    }
    // Through a handle, so the command outliving this service does nothing.
    engine::Ref<ConfigurationService> self(this);
    Quillmoth::Core::ConsoleCommands::RegisterCommand(
        "about", [self](const std::vector<std::string>& args) {
            if (ConfigurationService* service = self.get()) service->PrettyPrintAbout(args);
        });
    // Needs both steps above: the command must be registered to be found, and the store loaded to
    // be listed.
    Quillmoth::Core::ConsoleCommands::ExecuteCommand("about", {});
    Singleton::OnInitialize();
}

void ConfigurationService::PrettyPrintAbout(const std::vector<std::string>& /*args*/) {
    std::vector<std::string> lines;
    lines.push_back(fmt::format(" *** {0} - {1} *** ", engine::Application::productName(),
                                LocalDateTimeText()));
    lines.emplace_back(" --- Engine Configuration --- ");
    lines.push_back(fmt::format(" - BundleId: {0}", engine::Application::identifier()));
    lines.push_back(fmt::format(" - Version: {0}", engine::Application::version()));
    lines.push_back(
        fmt::format(" - PersistentDataPath: {0}", engine::Application::persistentDataPath()));
    lines.push_back(
        fmt::format(" - StreamingAssetsPath: {0}", engine::Application::streamingAssetsPath()));
    lines.emplace_back(" --- App Configuration --- ");
    for (const auto& [key, value] : store->Items()) {
        // Masking covers the configured entries only; the engine facts above are added as they
        // are.
        lines.push_back(
            fmt::format("{0}: {1}", key, IsSecretKey(key) ? LogUtilities::Masked(value) : value));
    }
    // Joined with "\n", this last element makes the entry end in two line breaks, which sets it
    // apart from the next one.
    lines.emplace_back("\n");
    engine::Debug::Log(fmt::format("{}", fmt::join(lines, "\n")));
}

}  // namespace Quillmoth::Configuration::Local

ENGINE_REGISTER(Quillmoth::Configuration::Local::ConfigurationService,
                Quillmoth::Core::Singleton<Quillmoth::Configuration::Local::ConfigurationService>,
                "Quillmoth.Configuration.Local.ConfigurationService")
