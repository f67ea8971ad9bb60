#include "engine/scene/component.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <new>

#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

Transform* Component::transform() const {
    return sceneObject_ ? sceneObject_->transform() : nullptr;
}
const std::string& Component::tag() const {
    return sceneObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return sceneObject_->CompareTag(tag);
}

void Component::SetName(std::string name) {
    if (sceneObject_)
        sceneObject_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

void Component::SendMessage(std::string_view method, const std::any& arg,
                            SendMessageOptions options) const {
    sceneObject_->SendMessage(method, arg, options);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    auto* go = sceneObject();
    auto* w = World::TryCurrent();
    if (!w || !go || !go->activeInHierarchy() || w->constructing()) return;
    w->SyncLifecycle(go);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && sceneObject() && sceneObject()->activeInHierarchy() && enableCalled_;
}

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // the sanitizer sees each behaviour's own allocation
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Where behaviours live. Fresh slots are cut in order from one block at a time, whatever their
// size, so behaviours made one after another (the update list's order within an execution
// order) sit one after another; a freed slot goes back to the list of its size. Blocks are kept
// for the process: memory, not game state, and reused by the next world.
class BehaviourStore {
public:
    static constexpr std::size_t kGrain = 16;  // the default new alignment
    static constexpr std::size_t kLargest = 1024;
    static constexpr std::size_t kBlockBytes = 256 * 1024;

    static bool Pooled(std::size_t size) { return kPooled && size <= kLargest; }

    void* Take(std::size_t size) {
        std::size_t bytes = Rounded(size);
        std::lock_guard lock(mutex_);
        Slot*& head = free_[bytes / kGrain];
        if (Slot* s = head) {
            head = s->next;
            return s;
        }
        if (left_ < bytes) {
            // The rest of the old block is left unused: at most one slot's worth.
            cursor_ = static_cast<std::byte*>(::operator new(kBlockBytes));
            left_ = kBlockBytes;
        }
        void* p = cursor_;
        cursor_ += bytes;
        left_ -= bytes;
        return p;
    }

    void Give(void* p, std::size_t size) noexcept {
        std::lock_guard lock(mutex_);
        Slot*& head = free_[Rounded(size) / kGrain];
        head = new (p) Slot{head};
    }

private:
    struct Slot {
        Slot* next;
    };
    static std::size_t Rounded(std::size_t size) {
        return (std::max<std::size_t>(size, 1) + kGrain - 1) / kGrain * kGrain;
    }

    std::mutex mutex_;
    std::byte* cursor_ = nullptr;
    std::size_t left_ = 0;
    Slot* free_[kLargest / kGrain + 1] = {};
};

BehaviourStore& Store() {
    // Never destroyed: a behaviour may be freed by a static's destructor at exit.
    static auto* store = new BehaviourStore;
    return *store;
}

}  // namespace

void* GameBehaviour::operator new(std::size_t size) {
    return BehaviourStore::Pooled(size) ? Store().Take(size) : ::operator new(size);
}

void GameBehaviour::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (BehaviourStore::Pooled(size))
        Store().Give(p, size);
    else
        ::operator delete(p, size);
}

Coroutine GameBehaviour::StartCoroutine(Routine routine) {
    return World::Current().StartRoutine(this, std::move(routine));
}
void GameBehaviour::StopCoroutine(const Coroutine& coroutine) {
    World::Current().StopRoutine(coroutine);
}
void GameBehaviour::StopCoroutine(const RoutineId& routine) {
    World::Current().StopRoutine(routine);
}
void GameBehaviour::StopAllCoroutines() {
    World::Current().StopRoutinesOf(this);
}

void GameBehaviour::Invoke(std::string_view method, float time) {
    World::Current().AddInvoke(this, std::string(method), time, 0, false);
}
void GameBehaviour::InvokeRepeating(std::string_view method, float time, float repeatRate) {
    World::Current().AddInvoke(this, std::string(method), time, repeatRate, true);
}
void GameBehaviour::CancelInvoke() {
    World::Current().CancelInvokes(this, {}, true);
}
void GameBehaviour::CancelInvoke(std::string_view method) {
    World::Current().CancelInvokes(this, method, false);
}
bool GameBehaviour::IsInvoking() const {
    return World::Current().HasInvoke(this, {}, true);
}
bool GameBehaviour::IsInvoking(std::string_view method) const {
    return World::Current().HasInvoke(this, method, false);
}

}  // namespace engine

ENGINE_REGISTER(engine::Component, engine::Object, "Engine.Component",
                t.Kind(engine::TypeKind::Component))
ENGINE_REGISTER(engine::Behaviour, engine::Component, "Engine.Behaviour")
ENGINE_REGISTER(engine::GameBehaviour, engine::Behaviour, "Engine.GameBehaviour")
