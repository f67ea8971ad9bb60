/*
 * Ties each object to a shared ObjectLife block that handles can keep after the object is gone.
 * The static calls forward to the current world and do nothing without one.
 */
#include "engine/core/object.h"

#include <atomic>

#include "engine/core/type_info.h"
#include "engine/loop/world.h"

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{0};
}

Object::Object() : Object(std::make_shared<ObjectLife>()) {}

Object::Object(std::shared_ptr<ObjectLife> life) : life_(life.get()) {
    life_->object = this;
    // Ids count down: the first object gets -1, the next -2.
    life_->instanceId = --g_nextInstanceId;
    // life_ is a raw pointer, so this share keeps the block alive until the destructor.
    life_->self = std::move(life);
}

Object::~Object() {
    life_->object = nullptr;
    // Last: without handles, the block goes with this share.
    std::shared_ptr<ObjectLife> own = std::move(life_->self);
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
