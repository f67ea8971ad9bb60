#include "app/remote_xml/remote_config_factory.h"

#include "engine/scene/game_object.h"

namespace Quillmoth::Configuration::Remote {

IRemoteConfig* RemoteConfigFactory::Create(const std::string& env) {
    if (S3RemoteConfig* existing = instance.get()) return existing;
    engine::GameObject* go = engine::GameObject::Create("(Service) S3RemoteConfig");
    engine::Object::DontDestroyOnLoad(go);
    S3RemoteConfig* config = go->AddComponent<S3RemoteConfig>();
    instance = config;
    config->SetEnvironment(env);
    return config;
}

}  // namespace Quillmoth::Configuration::Remote
