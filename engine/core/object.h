#pragma once
// Base of every engine object (scene objects, components, assets) and the handle that sees a
// destroyed object as null.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Object;
class TypeInfo;

// Shared between an object and every handle to it; the object clears it when it dies. The name
// lives here, off the object, so an object's own bytes are the few a frame pass reads.
struct ObjectLife {
    Object* object = nullptr;
    bool destroyRequested = false;
    int instanceId = 0;  // here too, in the bytes after the flag, not in the object
    std::string name;
    // The object's own share while it lives, so the object itself holds one plain pointer. It
    // lets go as the object dies, and the block goes with the last handle.
    std::shared_ptr<ObjectLife> self;
};

// Thrown when a member is reached through a handle whose object was destroyed.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return life_->name; }
    virtual void SetName(std::string name) { life_->name = std::move(name); }
    int GetInstanceID() const { return life_->instanceId; }

    static const TypeInfo& StaticType();
    // The registered type of this object (the most derived one that was registered).
    virtual const TypeInfo& GetType() const { return StaticType(); }

    const std::shared_ptr<ObjectLife>& life() const { return life_->self; }
    // True once Destroy was asked for, even before it took effect.
    bool destroyRequested() const { return life_->destroyRequested; }

    // Deferred: takes effect at the end of the frame (or after `delay` scaled seconds).
    static void Destroy(Object* obj, float delay = 0.0f);
    // Takes effect inside the call.
    static void DestroyImmediate(Object* obj);
    // Keeps a root scene object (or a component's object) across single-mode scene loads.
    static void DontDestroyOnLoad(Object* obj);

protected:
    // For a type whose objects keep more in their life block: a type derived from ObjectLife.
    explicit Object(std::shared_ptr<ObjectLife> life);
    ObjectLife* lifeBlock() const { return life_; }

private:
    ObjectLife* life_;  // alone with the virtual table: a derived type's fields begin at byte 16
};

// A handle that tests as null once its object is destroyed. Never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {  // NOLINT: implicit like a pointer
        if (p) {
            life_ = static_cast<const Object*>(p)->life();
            ptr_ = p;
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* checked() const {
        T* p = get();
        if (!p)
            throw MissingReferenceException(
                "The object has been destroyed but you are still trying to access it.");
        return p;
    }
    std::shared_ptr<ObjectLife> life_;
    T* ptr_ = nullptr;
};

// True when the pointer is non-null and its object has not been destroyed. For raw pointers
// held briefly; stored references use Ref.
inline bool IsAlive(const Object* o) {
    return o && o->life()->object;
}

}  // namespace engine
