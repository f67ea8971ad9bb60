#pragma once
// A callable that knows whom it calls, so listener lists can remove "the same" listener again:
// two delegates are equal when they call the same function, or the same member function on the
// same object; a delegate made from a lambda or other callable is equal only to its own copies.
// A delegate bound to an engine object that has since been destroyed throws
// MissingReferenceException when called, like any other access through a dead handle.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/object.h"

namespace Quillmoth::Core {

template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}  // NOLINT: "no listener"

    Delegate(void (*function)(Args...)) {  // NOLINT: implicit like a function pointer
        if (!function) return;
        call_ = function;
        SetMethod(function);
    }

    template <class C>
    Delegate(C* target, void (C::*method)(Args...)) {
        Bind(target, target, method);
    }
    template <class C>
    Delegate(const C* target, void (C::*method)(Args...) const) {
        Bind(target, target, method);
    }

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> &&
             !std::is_pointer_v<std::remove_cvref_t<F>> &&
             !std::is_null_pointer_v<std::remove_cvref_t<F>> &&
             std::is_invocable_v<std::remove_cvref_t<F>&, Args...>)
        Delegate(F&& callable)  // NOLINT: implicit so lambdas pass where a listener is expected
        : call_(std::forward<F>(callable)), identity_(std::make_shared<char>()) {}

    explicit operator bool() const { return static_cast<bool>(call_); }

    void operator()(Args... args) const {
        if (life_ && !life_->object)
            throw engine::MissingReferenceException(
                "The object has been destroyed but you are still trying to access it.");
        call_(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (!a.call_ || !b.call_) return !a.call_ && !b.call_;
        if (a.identity_ || b.identity_) return a.identity_ == b.identity_;
        return a.target_ == b.target_ && *a.methodType_ == *b.methodType_ && a.method_ == b.method_;
    }

private:
    template <class C, class Obj, class M>
    void Bind(C* target, Obj* object, M method) {
        if (!target || !method) return;
        call_ = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        target_ = static_cast<const void*>(target);
        if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<C>>)
            life_ = static_cast<const engine::Object*>(target)->life();
        SetMethod(method);
    }
    template <class M>
    void SetMethod(M method) {
        static_assert(sizeof(M) <= sizeof(method_));
        std::memcpy(method_.data(), &method, sizeof(M));
        methodType_ = &typeid(M);
    }

    std::function<void(Args...)> call_;
    std::shared_ptr<char> identity_;  // set for callables without a known target
    const void* target_ = nullptr;
    const std::type_info* methodType_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    std::shared_ptr<engine::ObjectLife> life_;
};

}  // namespace Quillmoth::Core
