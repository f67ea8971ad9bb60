// Remote configuration values: a fetched JSON source (key to value) through the backend's fetch
// and activation, every value read as text, flag, integer and number; and the typed values of
// the XML remote configuration with their text and type names.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/remote_xml/s3_remote_config.h"
#include "engine/backend/backend_remote_config.h"
#include "engine/backend/mobile_backend.h"
#include "fuzz/fuzz_world.h"

namespace {

void ReadEveryWay(const engine::ConfigValue& value) {
    value.StringValue();
    value.BooleanValue();
    value.LongValue();
    value.DoubleValue();
    std::any typed =
        Quillmoth::Configuration::Remote::S3RemoteConfig::ParseConfigValue(value.StringValue());
    Quillmoth::Configuration::Remote::S3RemoteConfig::ValueText(typed);
    Quillmoth::Configuration::Remote::S3RemoteConfig::ValueTypeName(typed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::World& world = fuzz::World();
    ReadEveryWay(engine::ConfigValue(std::string(reinterpret_cast<const char*>(data), size),
                                     engine::ValueSource::RemoteValue));

    auto& config = engine::MobileBackend::RemoteConfig();
    config.Reset();
    config.SetFetchUrl(fuzz::WriteScratch(data, size, ".json").string());
    auto fetch = config.FetchAndActivateAsync();
    for (int frame = 0; frame < 10 && !fetch.IsCompleted(); ++frame) world.Step(1.0f / 60.0f);
    if (!fetch.IsCompleted()) std::abort();  // a local fetch completes within a few frames
    for (const std::string& key : config.Keys()) ReadEveryWay(config.GetValue(key));
    return 0;
}
