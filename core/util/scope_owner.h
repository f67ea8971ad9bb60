#pragma once
// A base that keeps one disposable group per scope: begin a scope, collect disposables into it,
// end the scope and they are disposed together.
#include <memory>

#include "engine/core/disposable.h"
#include "engine/rx/disposables.h"

namespace Core::Util::Scopes {

class IScopeOwner {
public:
    virtual ~IScopeOwner() = default;
    virtual void ManageDisposable(engine::DisposablePtr disposable) = 0;
    virtual void UnmanageDisposable(const engine::DisposablePtr& disposable) = 0;
};

class ScopeOwnerBase : public IScopeOwner {
public:
    // Outside a scope there is no group: both throw std::logic_error.
    void ManageDisposable(engine::DisposablePtr disposable) final;
    // Disposes the item when it was in the group.
    void UnmanageDisposable(const engine::DisposablePtr& disposable) final;

protected:
    // Ends the open scope, if any, then opens a new one.
    void BeginScope();
    void EndScope();

private:
    std::shared_ptr<engine::rx::CompositeDisposable> _disposable;
};

struct ScopeOwnerExtensions {
    static engine::DisposablePtr AddTo(engine::DisposablePtr disposable, IScopeOwner& scopeOwner) {
        scopeOwner.ManageDisposable(disposable);
        return disposable;
    }
};

}  // namespace Core::Util::Scopes
