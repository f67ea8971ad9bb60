#pragma once
// The one disposable form: subscriptions, cancellation registrations, scheduled actions and
// groups of them all end through IDisposable.
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

namespace Disposable {

// Runs `action` on the first Dispose only.
inline DisposablePtr Create(std::function<void()> action) {
    class Action final : public IDisposable {
    public:
        explicit Action(std::function<void()> a) : action_(std::move(a)) {}
        void Dispose() override {
            if (auto a = std::exchange(action_, nullptr)) a();
        }

    private:
        std::function<void()> action_;
    };
    return std::make_shared<Action>(std::move(action));
}

inline DisposablePtr Empty() {
    return Create(nullptr);
}

}  // namespace Disposable
}  // namespace engine
