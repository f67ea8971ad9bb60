#pragma once
// The app's local configuration: the key/value pairs of the resource "Data/Config/AppConfig",
// read once when the service initialises and read-only afterwards.
//
// When the resource is missing the store is empty. When it cannot be read (not well-formed XML,
// an element other than Meta in the root, a Meta without Key) the error is logged naming the
// resource and start-up goes on with an empty store, as if the file were missing: a broken
// configuration must not stop the app, and every reader already copes with absent keys.
// Content validation reads the file the same way, so the player fails a broken one at start.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/singleton.h"
#include "core/util/data_store.h"

namespace Quillmoth::Configuration::Local {

class IConfigurationService : public Quillmoth::Collections::IReadOnlyDataStore {
public:
    virtual std::string BundleId() const = 0;
    virtual std::string AppStore() const = 0;
    virtual std::string Version() const = 0;
    virtual std::string BuildNumber() const = 0;
    // "staging" when "App.Deployment" is absent or empty.
    virtual std::string DeploymentTarget() const = 0;
};

class ConfigurationService : public Quillmoth::Core::Singleton<ConfigurationService>,
                             public IConfigurationService {
    ENGINE_OBJECT(ConfigurationService, Quillmoth::Core::Singleton<ConfigurationService>)
public:
    static constexpr std::string_view ConfigPath = "Data/Config/AppConfig";

    std::string BundleId() const override;
    std::string AppStore() const override;
    std::string Version() const override;
    std::string BuildNumber() const override;
    std::string DeploymentTarget() const override;
    const Quillmoth::Collections::DataStoreItems& Items() const override;
    bool TryGetValue(const std::string& key, std::string& value) const override;

    // The console command "about": the app, engine and configuration facts as one log entry.
    // Arguments are ignored. Values of secret keys are masked (LogUtilities::Masked) so they
    // never reach a log.
    void PrettyPrintAbout(const std::vector<std::string>& args);

    // Whether a key's value is kept out of the log: its name contains "Key", "Secret", "Token"
    // or "Password", in any letter case.
    static bool IsSecretKey(std::string_view key);

protected:
    void OnInitialize() override;

private:
    std::unique_ptr<Quillmoth::Collections::IDataStore> store =
        std::make_unique<Quillmoth::Collections::DataStore>();
};

}  // namespace Quillmoth::Configuration::Local
