#pragma once
// Anything with Activate/Deactivate, and wrappers that turn an activation into a disposable so
// the disposable groups that end subscriptions can end activations too.
#include <memory>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/object.h"
#include "engine/rx/disposables.h"

namespace Core::Interfaces {

class IActivable {
public:
    virtual ~IActivable() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

// IActivable with an input to Activate; a class and a template cannot share a name, so this form
// carries the suffix "Of".
template <class TInput>
class IActivableOf {
public:
    virtual ~IActivableOf() = default;
    virtual void Activate(TInput input) = 0;
    virtual void Deactivate() = 0;
};

namespace detail {

// An activable that is an engine object is watched through its life record, so a wrapper that
// outlives it forgets it instead of calling into a destroyed object. Plain activables must
// outlive their wrapper.
template <class A>
class Held {
public:
    explicit Held(A* activable) : activable_(activable) {
        if (auto* o = dynamic_cast<engine::Object*>(activable)) life_ = o->life();
    }
    A* get() const { return activable_ && (!life_ || life_->object) ? activable_ : nullptr; }
    void reset() { activable_ = nullptr; }

private:
    A* activable_;
    std::shared_ptr<engine::ObjectLife> life_;
};

// Forgets the activable only once Deactivate returned, so a throwing Deactivate is tried again
// by the next Dispose.
class ActivableDisposable final : public engine::IDisposable {
public:
    explicit ActivableDisposable(IActivable* activable) : held_(activable) {}
    void Dispose() override {
        if (auto* a = held_.get()) {
            a->Deactivate();
            held_.reset();
        }
    }

private:
    Held<IActivable> held_;
};

// Forgets the activable before calling Deactivate, so it is deactivated at most once.
template <class TInput>
class ActivableOfDisposable final : public engine::IDisposable {
public:
    explicit ActivableOfDisposable(IActivableOf<TInput>* activable) : held_(activable) {}
    void Dispose() override {
        if (auto* a = held_.get()) {
            held_.reset();
            a->Deactivate();
        }
    }

private:
    Held<IActivableOf<TInput>> held_;
};

}  // namespace detail

struct ActivableExtensions {
    static engine::DisposablePtr ToDisposable(IActivable* activable) {
        return std::make_shared<detail::ActivableDisposable>(activable);
    }
    template <class TInput>
    static engine::DisposablePtr ToDisposable(IActivableOf<TInput>* activable) {
        return std::make_shared<detail::ActivableOfDisposable<TInput>>(activable);
    }

    template <class A>
    static engine::DisposablePtr AddTo(A* activable, engine::rx::CompositeDisposable& disposables) {
        auto d = ToDisposable(activable);
        disposables.Add(d);
        return d;
    }
    template <class A>
    static engine::DisposablePtr AddTo(A* activable,
                                       std::vector<engine::DisposablePtr>& disposables) {
        auto d = ToDisposable(activable);
        disposables.push_back(d);
        return d;
    }
};

}  // namespace Core::Interfaces
