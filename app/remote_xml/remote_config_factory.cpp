/*
 * Hands out one configuration component per world, creating its scene object on the first call and
 * again after the earlier instance was destroyed.
 */
#include "app/remote_xml/remote_config_factory.h"

#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace Quillmoth::Configuration::Remote {

namespace {
// A handle, so a destroyed instance is not handed out again.
struct Instance {
    explicit Instance(engine::World&) {}
    engine::Ref<S3RemoteConfig> instance;
};
}  // namespace

IRemoteConfig* RemoteConfigFactory::Create(const std::string& env) {
    // Taken by reference, so the assignment below is what the next call in this world finds.
    engine::Ref<S3RemoteConfig>& instance = engine::World::Current().GetSystem<Instance>().instance;
    // An existing instance wins, and env is then ignored.
    if (S3RemoteConfig* existing = instance.get()) return existing;
    engine::SceneObject* go = engine::SceneObject::Create("(Service) S3RemoteConfig");
    engine::Object::DontDestroyOnLoad(go);
    S3RemoteConfig* config = go->AddComponent<S3RemoteConfig>();
    instance = config;
    config->SetEnvironment(env);
    return config;
}

}  // namespace Quillmoth::Configuration::Remote
