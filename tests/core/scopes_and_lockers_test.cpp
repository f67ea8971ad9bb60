/*
 * Checks who may end or block something, and what remains afterwards. Scopes collect disposables
 * and release them together when the scope ends or a new one begins, even if a disposal throws.
 * The two lockers differ in bookkeeping: one is a plain flag, the other remembers which sources
 * hold it and publishes changes through a property. The last test covers a handle that cancels a
 * token source it does not own.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/cancel_token_handle.h"
#include "core/util/scope_owner.h"
#include "core/views/locker_system.h"
#include "core/views/locker_with_source.h"
#include "tests/core/core_test.h"

using namespace engine;
using Core::Util::Async::CancelTokenHandle;
using Core::Util::Locker::LockerSystem;
using Core::Util::Locker::LockerWithSource;
using Core::Util::Scopes::ScopeOwnerBase;
using Core::Util::Scopes::ScopeOwnerExtensions;
using ::testing::ElementsAre;

namespace {

// Makes the two scope calls public so that the tests can drive them from outside.
class ScopedThing : public ScopeOwnerBase {
public:
    using ScopeOwnerBase::BeginScope;
    using ScopeOwnerBase::EndScope;
};

class ScopesTest : public coretest::CoreTest {
protected:
    std::vector<std::string> disposed;
    // The callback keeps a pointer to the fixture and its own copy of the name, so a tracked
    // disposable must not outlive the test.
    DisposablePtr Track(std::string name) {
        return Disposable::Create([this, name] { disposed.push_back(name); });
    }
};

TEST_F(ScopesTest, BeginScopeEndsTheOpenScopeAndEndScopeLeavesNoGroup) {
    ScopedThing owner;
    owner.BeginScope();
    ScopeOwnerExtensions::AddTo(Track("first"), owner);
    // Beginning again disposes what the open scope held, so "first" is recorded without an
    // EndScope.
    owner.BeginScope();
    EXPECT_THAT(disposed, ElementsAre("first"));

    ScopeOwnerExtensions::AddTo(Track("second"), owner);
    auto removed = Track("removed");
    owner.ManageDisposable(removed);
    owner.UnmanageDisposable(removed);  // removing disposes it at once
    EXPECT_THAT(disposed, ElementsAre("first", "removed"));

    owner.EndScope();
    EXPECT_THAT(disposed, ElementsAre("first", "removed", "second"));
    // Once the scope has ended there is no group to join, so a late disposable is refused with an
    // exception and not silently kept.
    EXPECT_THROW(owner.ManageDisposable(Track("late")), std::logic_error);
    owner.EndScope();  // no group: nothing to do
}

TEST_F(ScopesTest, AThrowingDisposalIsLoggedOnceAndTheScopeStillEnds) {
    ScopedThing owner;
    owner.BeginScope();
    owner.ManageDisposable(Disposable::Create([] { throw std::runtime_error("stuck"); }));
    // The exception does not leave EndScope; it turns into one logged error.
    owner.EndScope();
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(
        log.Has(LogType::Error, "Error while ending the scope. Error: std::runtime_error: stuck"));
    // The group is gone although its disposal failed, otherwise this call would be accepted.
    EXPECT_THROW(owner.ManageDisposable(Track("after")), std::logic_error);

    owner.BeginScope();
    owner.ManageDisposable(Disposable::Create([] { throw std::runtime_error("again"); }));
    // A failure while reopening has its own message, which tells it apart from one in EndScope.
    owner.BeginScope();
    EXPECT_TRUE(log.Has(
        LogType::Error,
        "Error while begining the scope. The _disposable was not null and disposing of it caused "
        "an error: std::runtime_error: again"));
    ScopeOwnerExtensions::AddTo(Track("fresh"), owner);  // the new scope is open
    owner.EndScope();
    EXPECT_THAT(disposed, ElementsAre("fresh"));
}

TEST(LockerSystemTest, LocksAreNotCountedAndDisposalLocks) {
    LockerSystem locker;
    EXPECT_FALSE(locker.IsLocked());
    locker.Lock();
    locker.Lock();
    // One Unlock undoes both Locks, because the state is a flag and not a counter.
    locker.Unlock();
    EXPECT_FALSE(locker.IsLocked());
    locker.Dispose();
    EXPECT_TRUE(locker.IsLocked());
}

TEST(LockerWithSourceTest, LockedWhileAnySourceHoldsItAndObserversSeeOnlyChanges) {
    LockerWithSource locker;
    std::vector<bool> seen;
    // Subscribing delivers the current value at once, which is the leading false in the expected
    // lists.
    locker.IsLockedProperty()->Subscribe([&](bool v) { seen.push_back(v); });

    locker.Lock("A");
    locker.Lock("A");
    locker.Lock("B");
    // B still holds the lock, so releasing A changes nothing and observers hear nothing.
    locker.Unlock("A");
    EXPECT_TRUE(locker.IsLocked());
    locker.Unlock("never locked");
    EXPECT_THAT(seen, ElementsAre(false, true));

    locker.Unlock("B");
    EXPECT_FALSE(locker.IsLocked());
    locker.Lock("A");
    // A had locked only once since its last release, and its earlier double Lock left nothing
    // behind to undo.
    locker.Unlock("A");  // one source's repeated locks count once
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_THAT(seen, ElementsAre(false, true, false, true, false));
}

TEST(LockerWithSourceTest, DisposeClearsTheSourcesButLeavesThePropertyAsItWas) {
    LockerWithSource locker;
    locker.Lock("A");
    locker.Dispose();
    // After Dispose the two views differ: IsLocked() looks at the sources, now empty, while the
    // property keeps its last published value, true.
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_TRUE(locker.IsLockedProperty()->Value());
}

TEST(CancelTokenHandleTest, DisposingCancelsOnceAndNeverDisposesTheSource) {
    CancellationTokenSource source;
    int cancels = 0;
    // Counts callback runs, so a second cancellation reaching the callback would show as 2.
    source.Token().Register([&] { ++cancels; });
    CancelTokenHandle handle(source);
    handle.Dispose();
    handle.Dispose();
    EXPECT_EQ(cancels, 1);
    EXPECT_NO_THROW(source.Token());  // a disposed source would throw here
}

}  // namespace
