/*
 * Keeps at most one disposable group: opening a scope replaces it, closing a scope disposes and
 * drops it, and adding or removing items requires an open one. A std::exception thrown by the
 * disposal is logged and goes no further, so a failing item does not keep a scope from opening or
 * closing.
 */
#include "core/util/scope_owner.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/util/g_debug.h"

namespace Core::Util::Scopes {

using Core::Util::GDebug::GDebug;

void ScopeOwnerBase::BeginScope() {
    if (_disposable) {
        try {
            _disposable->Dispose();
        } catch (const std::exception& e) {
            GDebug::LogError(
                fmt::format("Error while begining the scope. The {0} was not null and disposing of "
                            "it caused an error: {1}",
                            "_disposable", engine::DescribeException(e)));
        }
    }
    _disposable = std::make_shared<engine::rx::CompositeDisposable>();
}

void ScopeOwnerBase::EndScope() {
    // Moved out first, so the member is already null while the items are disposed: an item that
    // reaches EndScope again returns at once.
    auto group = std::move(_disposable);
    if (!group) return;
    try {
        group->Dispose();
    } catch (const std::exception& e) {
        GDebug::LogError(
            fmt::format("Error while ending the scope. Error: {0}", engine::DescribeException(e)));
    }
}

void ScopeOwnerBase::ManageDisposable(engine::DisposablePtr disposable) {
    if (!_disposable)
        throw std::logic_error("No scope is open: disposables are managed only inside a scope.");
    _disposable->Add(std::move(disposable));
}

void ScopeOwnerBase::UnmanageDisposable(const engine::DisposablePtr& disposable) {
    if (!_disposable)
        throw std::logic_error("No scope is open: disposables are managed only inside a scope.");
    _disposable->Remove(disposable);
}

}  // namespace Core::Util::Scopes
