#pragma once
// Makes the one XML remote configuration of the run (of the current world).
#include <string>

#include "app/remote_xml/s3_remote_config.h"

namespace Quillmoth::Configuration::Remote {

class RemoteConfigFactory {
public:
    // The existing instance when there is one (its environment unchanged); otherwise a new
    // S3RemoteConfig on a scene object "(Service) S3RemoteConfig" kept across scene loads, with
    // its Environment set to `env` after creation (its URL was already built for "production").
    static IRemoteConfig* Create(const std::string& env);
};

}  // namespace Quillmoth::Configuration::Remote
