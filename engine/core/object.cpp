#include "engine/core/object.h"

#include <atomic>

#include "engine/core/type_info.h"
#include "engine/loop/world.h"

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{0};
}

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(--g_nextInstanceId) {
    life_->object = this;
}

Object::~Object() {
    life_->object = nullptr;
}

void Object::Destroy(Object* obj, float delay) {
    if (auto* w = World::TryCurrent()) w->Destroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (auto* w = World::TryCurrent()) w->DestroyImmediate(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (auto* w = World::TryCurrent()) w->DontDestroyOnLoad(obj);
}

}  // namespace engine

ENGINE_REGISTER(engine::Object, void, "Engine.Object")
