#pragma once
// Makes the one XML remote configuration of the run.
#include <string>

#include "app/remote_xml/s3_remote_config.h"
#include "engine/core/object.h"

namespace Quillmoth::Configuration::Remote {

class RemoteConfigFactory {
public:
    // The existing instance when there is one (its environment unchanged); otherwise a new
    // S3RemoteConfig on a scene object "(Service) S3RemoteConfig" kept across scene loads, with
    // its Environment set to `env` after creation (its URL was already built for "production").
    static IRemoteConfig* Create(const std::string& env);

private:
    // A handle, so an instance destroyed with its world is not handed out again.
    static inline engine::Ref<S3RemoteConfig> instance;
};

}  // namespace Quillmoth::Configuration::Remote
