#pragma once
// The remote configuration for working on the file by hand: besides the refresh, it watches the
// local copy every two seconds once the values are ready and reads it again whenever its
// last-write time moves on.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/remote_xml/s3_remote_config.h"

namespace Quillmoth::Configuration::Remote {

class S3RemoteConfigEditor : public S3RemoteConfig {
    ENGINE_OBJECT(S3RemoteConfigEditor, S3RemoteConfig)
public:
    // A file in the shape the reader expects, to start a local copy from.
    static constexpr std::string_view sampleRemoteConfig =
        R"(<?xml version="1.0" encoding="utf-8"?>
<RemoteConfig>
  <ConfigVar Name="ExampleText" Value="Hello" />
  <ConfigVar Name="ExampleNumber" Value="42" />
  <ConfigVar Name="ExampleSwitch" Value="true" />
</RemoteConfig>
)";

protected:
    void Awake() override;

private:
    engine::Routine WatchLocalRemoteConfig();

    std::string remoteConfigPath;
    // Nothing while the file did not exist when last looked at.
    std::optional<std::filesystem::file_time_type> lastModifiedTime;
    engine::WaitForSeconds fileCheckWait{2.0f};
};

}  // namespace Quillmoth::Configuration::Remote
