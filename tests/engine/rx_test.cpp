/*
 * Exercises reactive streams: subjects, operators, properties, collections, disposables, and
 * sources driven by time, frames and routines. A test typically builds a source, attaches handlers
 * or a Recorder, pushes values or steps frames, and compares the collected events in order.
 * Subjects, properties and events call their observers inside the emitting call, so results can be
 * checked at once and an observer's exception comes back to the emitter. Time and frame sources
 * need Frames or Seconds to move, and there such an exception goes to the log. Handlers write to
 * locals by reference, so those must outlive the last emission.
 */
#include "engine/rx/rx.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/math/vector3.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A component that lends its Update to a test through onUpdate and carries a plain value for the
// polling test to watch.
class Host : public GameBehaviour {
public:
    std::function<void()> onUpdate;
    int value = 0;
    void Update() override {
        // Calling an empty std::function would throw, and tests that only need an owner leave it
        // unset.
        if (onUpdate) onUpdate();
    }
};

// Records what a stream sends, as text: values, "E:<message>" and "C".
template <class T>
struct Recorder {
    std::vector<std::string> events;
    // The handlers capture this, so the recorder must stay in place, neither moved nor destroyed,
    // while the source can still send.
    DisposablePtr Attach(const rx::ObservablePtr<T>& source) {
        return source->Subscribe([this](const T& v) { events.push_back(fmt::format("{}", v)); },
                                 [this](std::exception_ptr e) {
                                     try {
                                         // An exception_ptr can only be read by rethrowing it.
                                         // Anything not derived from std::exception would pass
                                         // through this handler uncaught.
                                         std::rethrow_exception(e);
                                     } catch (const std::exception& ex) {
                                         events.push_back(std::string("E:") + ex.what());
                                     }
                                 },
                                 [this] { events.push_back("C"); });
    }
};

// The count goes up when the disposable's action runs, so a test can tell that disposal happened
// and when. The referenced int must outlive the disposable.
DisposablePtr Counting(int& count) {
    return Disposable::Create([&count] { count++; });
}

}  // namespace

class RxTest : public testkit::WorldTest {
protected:
    // The scheduler exists before the frames the tests count, as in a running game.
    void SetUp() override { rx::Dispatcher::Instance(); }
};

// --- subjects and hot sources ----------------------------------------------------------------

TEST_F(RxTest, SubjectDispatchesASnapshotAndOperatorsStopAtUnsubscribe) {
    auto subject = std::make_shared<rx::Subject<int>>();
    std::vector<std::string> seen;
    // Declared ahead of the first observer so that it can capture them, and filled in afterwards.
    // That observer has to subscribe first, because the test needs it to run before the two it
    // disposes.
    DisposablePtr direct, behindSelect;
    subject->Subscribe([&](int v) {
        seen.push_back("first " + std::to_string(v));
        if (v != 1) return;
        direct->Dispose();
        behindSelect->Dispose();
        subject->Subscribe([&](int w) { seen.push_back("late " + std::to_string(w)); });
    });
    direct = subject->Subscribe([&](int v) { seen.push_back("direct " + std::to_string(v)); });
    // Disposing this handle shuts the operator's own subscription, so the snapshot's call reaches
    // Select but is not passed on.
    behindSelect = subject->Select([](int v) { return v * 10; })->Subscribe([&](int v) {
        seen.push_back("select " + std::to_string(v));
    });
    subject->OnNext(1);
    subject->OnNext(2);
    // The direct observer still gets the value being dispatched; the one behind an operator
    // does not; the one subscribed during it waits for the next.
    EXPECT_THAT(seen, ElementsAre("first 1", "direct 1", "first 2", "late 2"));
}

TEST_F(RxTest, SubjectTerminalStateAndDisposal) {
    auto subject = std::make_shared<rx::Subject<int>>();
    Recorder<int> early, late;
    early.Attach(subject);
    subject->OnNext(1);
    subject->OnCompleted();
    // Once completed, the subject ignores further values and errors without throwing, and a late
    // subscriber gets just the completion.
    subject->OnNext(2);
    subject->OnError(std::make_exception_ptr(std::runtime_error("ignored")));
    late.Attach(subject);
    EXPECT_THAT(early.events, ElementsAre("1", "C"));
    EXPECT_THAT(late.events, ElementsAre("C"));

    // Disposal is stricter than completion: both sending and subscribing now throw.
    subject->Dispose();
    EXPECT_THROW(subject->OnNext(3), ObjectDisposedException);
    EXPECT_THROW(subject->Subscribe([](int) {}), ObjectDisposedException);
}

TEST_F(RxTest, BehaviorAndReplaySubjectsSendWhatTheyHold) {
    auto behavior = std::make_shared<rx::BehaviorSubject<int>>(7);
    Recorder<int> b;
    // The held 7 is sent on subscribing, which accounts for the first of the two 7s.
    b.Attach(behavior);
    behavior->OnNext(7);  // no distinct
    EXPECT_THAT(b.events, ElementsAre("7", "7"));

    // The buffer keeps the last two values. By the time live attaches, 1 has been pushed out and
    // it hears 2 and 3. After 4 the buffer is 3 and 4, which a subscriber arriving after
    // completion still gets, followed by the completion.
    auto replay = std::make_shared<rx::ReplaySubject<int>>(2);
    replay->OnNext(1);
    replay->OnNext(2);
    replay->OnNext(3);
    Recorder<int> live;
    live.Attach(replay);
    replay->OnNext(4);
    replay->OnCompleted();
    Recorder<int> after;
    after.Attach(replay);
    EXPECT_THAT(live.events, ElementsAre("2", "3", "4", "C"));
    EXPECT_THAT(after.events, ElementsAre("3", "4", "C"));
}

TEST_F(RxTest, ObserverThrowOnHotSourceReachesTheEmitterAndUnsubscribesNobody) {
    auto subject = std::make_shared<rx::Subject<int>>();
    std::vector<int> first, second;
    subject->Subscribe([&](int v) {
        first.push_back(v);
        // The exception leaves OnNext in the middle of the pass, so the second observer never
        // hears 1, yet both are still subscribed and hear 2.
        if (v == 1) throw std::runtime_error("observer failed");
    });
    subject->Subscribe([&](int v) { second.push_back(v); });
    EXPECT_THROW(subject->OnNext(1), std::runtime_error);
    subject->OnNext(2);
    EXPECT_THAT(first, ElementsAre(1, 2));
    EXPECT_THAT(second, ElementsAre(2));

    rx::ReactiveProperty<int> property(0);
    auto handle = property.Subscribe([](int v) {
        if (v == 5) throw std::runtime_error("observer failed");
    });
    EXPECT_THROW(property.SetValue(5), std::runtime_error);
    // The value is stored before observers are called, so it stands although the set threw.
    EXPECT_EQ(property.Value(), 5);

    Event<int> event;
    auto fromEvent = rx::Observable::FromEvent(event);
    std::vector<int> got;
    auto sub = fromEvent->Subscribe([&](int v) {
        got.push_back(v);
        if (v == 1) throw std::runtime_error("observer failed");
    });
    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    event.Invoke(2);
    sub->Dispose();
    event.Invoke(3);
    EXPECT_THAT(got, ElementsAre(1, 2));
    // Disposing the subscription takes the handler off the event itself.
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(RxTest, ThrowingOperatorLambdaEndsTheChain) {
    auto subject = std::make_shared<rx::Subject<int>>();
    // Both observers below subscribe to this one observable, and each gets a chain of its own: a
    // failure is delivered once to each, in the way that observer handles errors.
    auto failing = subject->Where([](int v) {
        if (v == 2) throw std::runtime_error("predicate failed");
        return true;
    });
    Recorder<int> handled;
    handled.Attach(failing);
    std::vector<int> plain;
    failing->Subscribe([&](int v) { plain.push_back(v); });

    subject->OnNext(1);
    // Without an error handler the error comes back to the emitter; either way the chain ends.
    EXPECT_THROW(subject->OnNext(2), std::runtime_error);
    // By now both chains have left the subject, so 3 reaches neither.
    subject->OnNext(3);
    EXPECT_THAT(plain, ElementsAre(1));
    EXPECT_THAT(handled.events, ElementsAre("1", "E:predicate failed"));
    EXPECT_FALSE(subject->HasObservers());
}

// --- operators -------------------------------------------------------------------------------

TEST_F(RxTest, OperatorsOverASubject) {
    struct Case {
        const char* name;
        // Builds the operator under test on top of the subject it is given.
        std::function<rx::ObservablePtr<int>(rx::ObservablePtr<int>)> apply;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
        {"Select with index",
         [](auto s) { return s->Select([](int v, int i) { return v * 10 + i; }); },
         {"10", "21", "22", "33", "C"}},
        {"Where", [](auto s) { return s->Where([](int v) { return v != 2; }); }, {"1", "3", "C"}},
        {"Take", [](auto s) { return s->Take(2); }, {"1", "2", "C"}},
        {"Take 0", [](auto s) { return s->Take(0); }, {"C"}},
        {"Skip", [](auto s) { return s->Skip(2); }, {"2", "3", "C"}},
        {"First", [](auto s) { return s->First(); }, {"1", "C"}},
        {"DistinctUntilChanged",
         [](auto s) { return s->DistinctUntilChanged(); },
         {"1", "2", "3", "C"}},
        {"Concat",
         [](auto s) { return s->Concat(rx::Observable::Return(9)); },
         {"1", "2", "2", "3", "9", "C"}},
        {"Merge with Never",
         [](auto s) { return s->Merge(rx::Observable::Never<int>()); },
         {"1", "2", "2", "3"}},
    };
    // Each case gets a fresh subject fed 1, 2, 2, 3 and a completion. Select with index gives
    // 1*10+0, 2*10+1, 2*10+2 and 3*10+3. Take(2) completes on its second value, and the subject's
    // own completion adds no second "C". Merge has no "C" at all, since Never does not complete
    // and a merge ends only when both sides have.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto subject = std::make_shared<rx::Subject<int>>();
        Recorder<int> r;
        r.Attach(c.apply(subject));
        for (int v : {1, 2, 2, 3}) subject->OnNext(v);
        subject->OnCompleted();
        EXPECT_EQ(r.events, c.expected);
    }
}

TEST_F(RxTest, FirstOfAnEmptyStreamFails) {
    Recorder<int> r;
    // Empty completes without a value, which First turns into an error rather than a plain
    // completion.
    r.Attach(rx::Observable::Empty<int>()->First());
    EXPECT_THAT(r.events, ElementsAre("E:Sequence contains no elements."));
}

TEST_F(RxTest, TakeUntilEndsOnTheOthersValueOrCompletion) {
    // Either signal from the stop stream ends the result, and the source is released as well, so 2
    // finds nobody subscribed.
    for (bool byCompletion : {false, true}) {
        SCOPED_TRACE(byCompletion);
        auto source = std::make_shared<rx::Subject<int>>();
        auto stop = std::make_shared<rx::Subject<rx::Unit>>();
        Recorder<int> r;
        r.Attach(source->TakeUntil(stop));
        source->OnNext(1);
        if (byCompletion)
            stop->OnCompleted();
        else
            stop->OnNext({});
        source->OnNext(2);
        EXPECT_THAT(r.events, ElementsAre("1", "C"));
        EXPECT_FALSE(source->HasObservers());
    }
}

TEST_F(RxTest, SelectManyPassesEveryInnerValueAndCompletesAfterAllOfThem) {
    auto source = std::make_shared<rx::Subject<int>>();
    std::vector<std::shared_ptr<rx::Subject<int>>> inners;
    Recorder<int> r;
    // The selector keeps every inner stream it makes, so the test can emit from them out of order:
    // 20 from the second arrives before 10 from the first.
    r.Attach(source->SelectMany([&inners](int) -> rx::ObservablePtr<int> {
        auto inner = std::make_shared<rx::Subject<int>>();
        inners.push_back(inner);
        return inner;
    }));
    source->OnNext(1);
    source->OnNext(2);
    inners[1]->OnNext(20);
    inners[0]->OnNext(10);
    source->OnCompleted();
    // The source and one inner are done, but the other inner is still open, so there is no
    // completion yet.
    inners[0]->OnCompleted();
    EXPECT_THAT(r.events, ElementsAre("20", "10"));
    inners[1]->OnCompleted();
    EXPECT_THAT(r.events, ElementsAre("20", "10", "C"));

    Recorder<int> failing;
    auto again = std::make_shared<rx::Subject<int>>();
    // Return sends its 1 and completes inside the call, so only the source's later error is left
    // to end the result.
    failing.Attach(again->SelectMany([](int) { return rx::Observable::Return(1); }));
    again->OnNext(0);
    again->OnError(std::make_exception_ptr(std::runtime_error("gone")));
    EXPECT_THAT(failing.events, ElementsAre("1", "E:gone"));
    Recorder<int> throwing;
    auto third = std::make_shared<rx::Subject<int>>();
    throwing.Attach(third->SelectMany(
        [](int) -> rx::ObservablePtr<int> { throw std::invalid_argument("negative"); }));
    // The selector's exception goes to the error handler and does not come back out of OnNext.
    third->OnNext(-1);
    EXPECT_THAT(throwing.events, ElementsAre("E:negative"));
    Recorder<int> empty;
    auto fourth = std::make_shared<rx::Subject<int>>();
    // A null stream from the selector is reported as an error instead of being skipped.
    empty.Attach(fourth->SelectMany([](int) -> rx::ObservablePtr<int> { return nullptr; }));
    fourth->OnNext(0);
    EXPECT_THAT(empty.events, ElementsAre("E:SelectMany: the selector gave no stream"));
}

TEST_F(RxTest, ARoutineWaitsOnAStreamForItsLastValueOrItsError) {
    struct Waiting {
        std::vector<std::string> seen;
        // The instruction is taken by value so that the coroutine frame shares ownership while
        // suspended. The Waiting object is reached through this and is not kept alive by the
        // frame, so it must outlive the routine.
        Routine Wait(std::shared_ptr<rx::ObservableYieldInstruction<int>> answer) {
            try {
                co_await *answer;
                seen.push_back(std::to_string(answer->Result()));
            } catch (const std::exception& e) {
                seen.push_back(std::string("E:") + e.what());
            }
        }
    };
    auto* host = Spawn<Host>();
    auto source = std::make_shared<rx::Subject<int>>();
    auto answer = rx::ToYieldInstruction<int>(source);
    Waiting waiting;
    host->StartCoroutine(waiting.Wait(answer));
    source->OnNext(1);
    source->OnNext(2);
    // Values alone do not end the wait, however many frames pass. Completion does, and the last
    // value, 2, becomes the result.
    Frames(2);
    EXPECT_THAT(waiting.seen, IsEmpty());
    source->OnCompleted();
    Frames(1);
    EXPECT_THAT(waiting.seen, ElementsAre("2"));

    auto failed = std::make_shared<rx::Subject<int>>();
    auto failure = rx::ToYieldInstruction<int>(failed);
    failed->OnError(std::make_exception_ptr(std::runtime_error("offline")));
    // The error is already visible here, before any routine waits on the instruction.
    EXPECT_TRUE(failure->HasError());
    EXPECT_FALSE(failure->HasResult());
    host->StartCoroutine(waiting.Wait(failure));  // done already: no wait at all
    EXPECT_THAT(waiting.seen, ElementsAre("2", "E:offline"));
}

TEST_F(RxTest, CombineLatestWaitsForBothAndCompletesWhenNothingCanCombine) {
    auto a = std::make_shared<rx::Subject<int>>();
    auto b = std::make_shared<rx::Subject<int>>();
    Recorder<int> r;
    r.Attach(a->CombineLatest(b, [](int x, int y) { return x * 10 + y; }));
    a->OnNext(1);
    b->OnNext(2);
    a->OnNext(3);
    a->OnCompleted();
    // The completed side's last value stays in use: a's 3 combines with b's 4 to give 34. Only b's
    // own completion ends the result.
    b->OnNext(4);
    b->OnCompleted();
    EXPECT_THAT(r.events, ElementsAre("12", "32", "34", "C"));

    auto c = std::make_shared<rx::Subject<int>>();
    auto empty = std::make_shared<rx::Subject<int>>();
    Recorder<int> r2;
    r2.Attach(c->CombineLatest(empty, [](int x, int y) { return x + y; }));
    // This side ends without ever having had a value, so no pair can form and the result completes
    // without waiting for c to complete.
    empty->OnCompleted();
    c->OnNext(1);
    EXPECT_THAT(r2.events, ElementsAre("C"));
}

// --- reactive properties ---------------------------------------------------------------------

TEST_F(RxTest, PropertyComparerIsExactAndNotTheApproximateEquality) {
    struct Case {
        const char* name;
        float from, to;
        bool notifies;
    };
    // NaN compares unequal to itself under ==, so a comparer built on that alone would notify on
    // every set of NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : std::vector<Case>{{"equal", 1.0f, 1.0f, false},
                                           {"NaN to NaN", nan, nan, false},
                                           {"+0 to -0", 0.0f, -0.0f, false},
                                           {"tiny step", 1.0f, std::nextafter(1.0f, 2.0f), true}}) {
        SCOPED_TRACE(c.name);
        rx::ReactiveProperty<float> p(c.from);
        int calls = 0;
        p.Subscribe([&](float) { calls++; });
        p.SetValue(c.to);
        // Subscribing accounts for one call with the initial value, so 2 means the change was
        // heard and 1 means it was not.
        EXPECT_EQ(calls, c.notifies ? 2 : 1);
    }
    rx::ReactiveProperty<Vector3> v(Vector3(1, 2, 3));
    int calls = 0;
    v.Subscribe([&](const Vector3&) { calls++; });
    v.SetValue(Vector3(1, 2, 3.000001f));  // equal for Vector3's ==, different here
    v.SetValueAndForceNotify(v.Value());
    // One call for the initial value, one for the tiny step and one for the forced repeat of the
    // same value.
    EXPECT_EQ(calls, 3);
}

TEST_F(RxTest, PropertyObserversAreALiveList) {
    auto p = std::make_shared<rx::ReactiveProperty<int>>(0);
    std::vector<std::string> seen;
    // Assigned only after the first observer has subscribed, which is why that observer captures
    // it by reference and uses it no earlier than value 1.
    DisposablePtr third;
    p->Subscribe([&](int v) {
        seen.push_back("a" + std::to_string(v));
        if (v == 1) {
            third->Dispose();  // a later one removed during the pass is skipped
            p->Subscribe([&](int w) { seen.push_back("late" + std::to_string(w)); });
        }
        if (v == 2) p->SetValue(3);  // nested: everyone hears 3 before the rest hear 2
    });
    p->Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    third = p->Subscribe([&](int v) { seen.push_back("c" + std::to_string(v)); });
    // Drops the initial 0 that each observer got on subscribing.
    seen.clear();

    p->SetValue(1);
    // The observer added during the pass gets its initial value and then the pass reaches it.
    EXPECT_THAT(seen, ElementsAre("a1", "late1", "b1", "late1"));
    seen.clear();
    // The set to 3 runs a full pass from inside the first observer's call. The outer pass then
    // carries on with the 2 it started with, so the later observers hear 3 before 2.
    p->SetValue(2);
    EXPECT_THAT(seen, ElementsAre("a2", "a3", "b3", "late3", "b2", "late2"));
}

TEST_F(RxTest, PropertyDisposeCompletesObserversAndLaterSetsAreSilent) {
    auto p = std::make_shared<rx::ReactiveProperty<int>>(4);
    Recorder<int> first, second;
    first.Attach(p);
    second.Attach(p);
    p->Dispose();
    // A second Dispose is harmless and sends no second completion.
    p->Dispose();
    // The value is still stored after disposal, but no observer is told.
    p->SetValue(5);
    Recorder<int> late;
    // A subscriber arriving after disposal gets the completion without a value.
    late.Attach(p);
    EXPECT_THAT(first.events, ElementsAre("4", "C"));
    EXPECT_THAT(second.events, ElementsAre("4", "C"));
    EXPECT_THAT(late.events, ElementsAre("C"));
    EXPECT_EQ(p->Value(), 5);
}

TEST_F(RxTest, ReadOnlyPropertyFollowsItsSource) {
    auto source = std::make_shared<rx::Subject<int>>();
    auto ro = source->ToReadOnlyReactiveProperty();
    Recorder<int> early;
    early.Attach(ro);
    // Without an initial value the property starts empty, so early received nothing when it
    // attached.
    EXPECT_FALSE(ro->HasValue());
    source->OnNext(1);
    // A repeat of the held value is not passed on.
    source->OnNext(1);
    source->OnNext(2);
    source->OnCompleted();  // drops current observers without a call
    Recorder<int> late;
    // A late subscriber gets the last value and then the completion that early was never sent.
    late.Attach(ro);
    EXPECT_THAT(early.events, ElementsAre("1", "2"));
    EXPECT_THAT(late.events, ElementsAre("2", "C"));

    auto other = std::make_shared<rx::Subject<int>>();
    auto withInitial = other->ToReadOnlyReactiveProperty(5);
    Recorder<int> r;
    r.Attach(withInitial);
    // Equal to the initial 5 already sent, so it is dropped.
    other->OnNext(5);
    other->OnNext(6);
    // Disposing the property does complete its observers, unlike the source completing, and it
    // also unsubscribes from the source.
    withInitial->Dispose();
    other->OnNext(7);
    EXPECT_THAT(r.events, ElementsAre("5", "6", "C"));
    EXPECT_FALSE(other->HasObservers());
}

// --- collections -----------------------------------------------------------------------------

TEST_F(RxTest, CollectionReportsEachChangeAfterIt) {
    // Each kind of change has its own stream. All of them write to one log, which shows their
    // relative order: the change first, then the new count if the count changed.
    rx::ReactiveCollection<std::string> items;
    std::vector<std::string> log;
    items.ObserveAdd()->Subscribe(
        [&](const auto& e) { log.push_back(fmt::format("add {} {}", e.Index, e.Value)); });
    items.ObserveRemove()->Subscribe(
        [&](const auto& e) { log.push_back(fmt::format("remove {} {}", e.Index, e.Value)); });
    items.ObserveReplace()->Subscribe([&](const auto& e) {
        log.push_back(fmt::format("replace {} {} {}", e.Index, e.OldValue, e.NewValue));
    });
    items.ObserveMove()->Subscribe([&](const auto& e) {
        log.push_back(fmt::format("move {} {} {}", e.OldIndex, e.NewIndex, e.Value));
    });
    items.ObserveReset()->Subscribe([&] { log.push_back("reset"); });
    items.ObserveCountChanged()->Subscribe(
        [&](int n) { log.push_back(fmt::format("count {}", n)); });

    items.Add("a");
    items.Insert(0, "b");
    items.SetItem(1, "c");
    // The items are b, c before this and c, b after it, so the Remove below reports index 1.
    // Neither a replace nor a move sends a count.
    items.Move(0, 1);
    EXPECT_TRUE(items.Remove("b"));
    // An item that is not found reports nothing.
    EXPECT_FALSE(items.Remove("zz"));
    items.Clear();
    // Clearing an empty collection still sends a reset, but no count, since that stays at 0.
    items.Clear();
    EXPECT_THAT(
        log, ElementsAre("add 0 a", "count 1", "add 0 b", "count 2", "replace 1 a c", "move 0 1 b",
                         "remove 1 b", "count 1", "reset", "count 0", "reset"));

    items.Add("x");
    std::vector<int> counts;
    // With true, the current count, 1, is sent on subscribing, and adding "y" then sends 2.
    items.ObserveCountChanged(true)->Subscribe([&](int n) { counts.push_back(n); });
    items.Add("y");
    EXPECT_THAT(counts, ElementsAre(1, 2));
}

// --- disposables -----------------------------------------------------------------------------

TEST_F(RxTest, CompositeDisposableRules) {
    rx::CompositeDisposable group;
    EXPECT_THROW(group.Add(nullptr), std::invalid_argument);
    std::vector<std::string> order;
    auto item = [&](std::string name) {
        return Disposable::Create([&order, name] { order.push_back(name); });
    };
    auto a = item("a"), b = item("b");
    group.Add(a);
    group.Add(b);
    group.Add(a);  // duplicates are kept
    // Takes out one of the two entries for a and disposes it, leaving b and the other a. That is
    // the "a" in the order below. Clear reaches the second entry later, but a disposable runs its
    // action only once.
    EXPECT_TRUE(group.Remove(a));
    EXPECT_EQ(group.Count(), 2u);
    // An item the group does not hold is refused and not disposed, so "stranger" never shows up in
    // the order.
    EXPECT_FALSE(group.Remove(item("stranger")));
    group.Clear();  // disposes, stays usable
    group.Add(item("c"));
    group.Dispose();
    group.Dispose();
    group.Add(item("d"));  // disposed at once, not kept
    EXPECT_EQ(group.Count(), 0u);
    EXPECT_FALSE(group.Remove(b));
    EXPECT_THAT(order, ElementsAre("a", "b", "c", "d"));

    rx::CompositeDisposable failing;
    failing.Add(Disposable::Create([] { throw std::runtime_error("child failed"); }));
    failing.Add(item("after"));
    // The first child's exception comes out of Dispose before the next child is reached, so
    // "after" is not added to the order.
    EXPECT_THROW(failing.Dispose(), std::runtime_error);
    EXPECT_THAT(order, ElementsAre("a", "b", "c", "d"));
}

TEST_F(RxTest, SerialDisposableDisposesWhatItReplaces) {
    rx::SerialDisposable serial;
    int first = 0, second = 0, third = 0;
    serial.SetDisposable(Counting(first));
    serial.SetDisposable(Counting(second));
    EXPECT_EQ(first, 1);
    serial.Dispose();
    // Once the holder is disposed, whatever is set into it is disposed straight away.
    serial.SetDisposable(Counting(third));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 1);
}

// --- time and frames -------------------------------------------------------------------------

TEST_F(RxTest, TimerAndIntervalRunInScaledTime) {
    std::vector<std::string> timer;
    rx::Observable::Timer(0.5f)->Subscribe(
        [&](std::int64_t v) { timer.push_back(fmt::format("{}@{}", v, Time::frameCount())); },
        [&] { timer.push_back(fmt::format("C@{}", Time::frameCount())); });
    std::vector<std::int64_t> ticks;
    auto interval =
        rx::Observable::Interval(0.25f)->Subscribe([&](std::int64_t v) { ticks.push_back(v); });
    // The default step makes 60 frames a second, so 0.5 s falls due on frame 30 and the timer is
    // still silent at 29. The 0.25 s interval ticks at frames 15, 30, 45 and 60, numbered from 0.
    Frames(29);
    EXPECT_THAT(timer, IsEmpty());
    Frames(31);
    EXPECT_THAT(timer, ElementsAre("0@30", "C@30"));
    EXPECT_THAT(ticks, ElementsAre(0, 1, 2, 3));

    // With scaled time stopped the interval adds no ticks, while the timer on the other scheduler
    // still fires after its 0.5 s.
    Time::SetTimeScale(0);
    int unscaled = 0;
    rx::Observable::Timer(0.5f, rx::Scheduler::MainThreadIgnoreTimeScale)
        ->Subscribe([&](std::int64_t) { unscaled++; });
    Frames(29);
    EXPECT_EQ(unscaled, 0);
    Seconds(2);
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_EQ(unscaled, 1);
    Time::SetTimeScale(1);
    interval->Dispose();
    Seconds(1);
    EXPECT_EQ(ticks.size(), 4u);

    int zero = 0;
    rx::Observable::Timer(0)->Subscribe([&](std::int64_t) { zero++; });
    // Even a zero delay does not fire inside Subscribe. It waits for the next frame.
    EXPECT_EQ(zero, 0);
    Frames(1);
    EXPECT_EQ(zero, 1);
}

TEST_F(RxTest, FrameStreamsCountRunnerSteps) {
    auto* host = Spawn<Host>();
    std::vector<std::string> seen;
    auto mark = [&](const std::string& what) {
        seen.push_back(what + "@" + std::to_string(Time::frameCount()));
    };
    DisposablePtr every;
    host->onUpdate = [&] {
        // Subscribes once, from inside the Update of frame 2. The streams do not count the frame
        // they were begun in: EveryUpdate and NextFrame first fire on frame 3, and TimerFrame(2)
        // on frame 4.
        if (Time::frameCount() != 2) return;
        every = rx::Observable::EveryUpdate()->Subscribe(
            [&](std::int64_t v) { mark("every" + std::to_string(v)); });
        rx::Observable::NextFrame()->Subscribe([&] { mark("next"); });
        rx::Observable::TimerFrame(2)->Subscribe([&](std::int64_t) { mark("timerFrame"); });
    };
    Frames(4);
    every->Dispose();
    // Two more frames add nothing to the list, since the repeating stream was disposed.
    Frames(2);
    EXPECT_THAT(seen, ElementsAre("every0@3", "next@3", "every1@4", "timerFrame@4"));
}

TEST_F(RxTest, ObserverThrowOnTimeSourceIsLoggedAndEndsTheSubscription) {
    int intervalCalls = 0, frameCalls = 0;
    rx::Observable::Interval(0.1f)->Subscribe([&](std::int64_t) {
        intervalCalls++;
        throw std::runtime_error("tick failed");
    });
    rx::Observable::EveryUpdate()
        ->Select([](std::int64_t v) { return v; })
        ->Subscribe([&](std::int64_t) {
            frameCalls++;
            throw std::runtime_error("frame failed");
        });
    // Long enough for about ten interval ticks and sixty frames, yet each handler runs once,
    // because its first exception ends the subscription. The Select in the second chain makes no
    // difference.
    Seconds(1);
    EXPECT_EQ(intervalCalls, 1);
    EXPECT_EQ(frameCalls, 1);
    EXPECT_TRUE(log.Has(LogType::Exception, "std::runtime_error: tick failed")) << log.Dump();
    EXPECT_TRUE(log.Has(LogType::Exception, "std::runtime_error: frame failed")) << log.Dump();
    EXPECT_EQ(log.Count(LogType::Exception), 2);
}

TEST_F(RxTest, FromCoroutineSignalsTheRoutinesEndAndDisposalStopsIt) {
    int steps = 0;
    // A coroutine lambda's captures live in the closure and not in the coroutine frame, so the
    // closure has to outlive the routines made from it. Naming it here does that.
    auto twoFrames = [&steps]() -> Routine {
        for (int i = 0; i < 2; ++i) {
            co_await engine::NextFrame{};
            steps++;
        }
    };
    std::vector<std::string> done;
    // A routine returns nothing, so its end is sent as a single empty value followed by the
    // completion.
    rx::Observable::FromCoroutine(twoFrames)->Subscribe([&] { done.push_back("value"); },
                                                        [&] { done.push_back("C"); });
    Frames(1);
    EXPECT_THAT(done, IsEmpty());
    Frames(1);
    EXPECT_THAT(done, ElementsAre("value", "C"));

    auto stopped = rx::Observable::FromCoroutine(twoFrames)->Subscribe([] {});
    Frames(1);
    stopped->Dispose();
    Frames(3);
    // Two steps from the first routine and one from the second before it was disposed.
    EXPECT_EQ(steps, 3);
}

TEST_F(RxTest, ThrottlePassesTheLastValueOfABurst) {
    auto subject = std::make_shared<rx::Subject<int>>();
    std::vector<std::string> seen;
    subject->Throttle(0.5f)->Subscribe(
        [&](int v) { seen.push_back(fmt::format("{}@{}", v, Time::frameCount())); },
        [&] { seen.push_back("C"); });
    // This value is never sent: the 2 on frame 10 replaces it before its 0.5 s, or 30 frames, are
    // up. The new wait then ends on frame 40.
    subject->OnNext(1);
    Frames(10);
    subject->OnNext(2);  // restarts the wait
    Frames(40);
    EXPECT_THAT(seen, ElementsAre("2@40"));
    subject->OnNext(3);
    // The 3 was still waiting at frame 50. Completion sends it at once, ahead of the "C".
    subject->OnCompleted();  // flushes
    EXPECT_THAT(seen, ElementsAre("2@40", "3@50", "C"));
}

TEST_F(RxTest, ObserveEveryValueChangedPollsUntilTheTargetIsDestroyed) {
    auto* host = Spawn<Host>();
    Recorder<int> r;
    r.Attach(rx::Observable::ObserveEveryValueChanged(host, [](Host& h) { return h.value; }));
    // The first reading is sent on subscribing, without waiting for a frame.
    EXPECT_THAT(r.events, ElementsAre("0"));
    Frames(1);
    host->value = 1;
    Frames(1);
    // Nothing changed since the last poll, so this frame sends nothing.
    Frames(1);
    host->value = 2;
    // Destruction is deferred, so the 2 set just before is still read and sent ahead of the
    // completion.
    Object::Destroy(host->sceneObject());
    Frames(2);
    EXPECT_THAT(r.events, ElementsAre("0", "1", "2", "C"));
}

// --- lifetime --------------------------------------------------------------------------------

TEST_F(RxTest, AddToEndsWithTheObjectNotTheComponent) {
    auto* host = Spawn<Host>();
    // Kept because the component is destroyed below, after which the object can no longer be
    // looked up through it.
    auto* hostObject = host->sceneObject();
    std::vector<std::string> order;
    rx::AddTo(Disposable::Create([&] { order.push_back("first"); }), host);
    rx::AddTo(Disposable::Create([&] { order.push_back("second"); }), host->sceneObject());
    // The first disposable was added through this component but is tied to its object, so losing
    // the component alone disposes nothing.
    Object::Destroy(host);
    Frames(1);
    EXPECT_THAT(order, IsEmpty());

    auto* other = Spawn<Host>();
    rx::AddTo(Disposable::Create([&] { order.push_back("other"); }), other);
    Object::Destroy(other->sceneObject());
    // Destroy only marks the object. The disposal comes with the frame that carries it out.
    EXPECT_THAT(order, IsEmpty());
    Frames(1);
    EXPECT_THAT(order, ElementsAre("other"));

    // Both disposables go with the object, in the order they were added.
    Object::Destroy(hostObject);
    Frames(1);
    EXPECT_THAT(order, ElementsAre("other", "first", "second"));

    int immediate = 0;
    // With no owner to wait for, the disposable is disposed inside the call. The cast gives the
    // null pointer the type that selects the object form.
    rx::AddTo(Counting(immediate), static_cast<SceneObject*>(nullptr));
    EXPECT_EQ(immediate, 1);
}

TEST_F(RxTest, AddToOnANeverActivatedObjectIsPolled) {
    auto* go = SceneObject::Create("Dormant");
    // Deactivated before the component is added, so the component never becomes active and the
    // disposal cannot depend on its having been.
    go->SetActive(false);
    go->AddComponent<Host>();
    int disposed = 0;
    rx::AddTo(Counting(disposed), go);
    Object::Destroy(go);
    Frames(2);
    EXPECT_EQ(disposed, 1);
}

TEST_F(RxTest, TakeUntilDestroyCompletes) {
    auto* host = Spawn<Host>();
    auto subject = std::make_shared<rx::Subject<int>>();
    Recorder<int> r;
    r.Attach(subject->TakeUntilDestroy(host));
    subject->OnNext(1);
    // The stream completes inside this call, with no frame needed, so the 2 sent right after it is
    // not passed on.
    Object::DestroyImmediate(host->sceneObject());
    subject->OnNext(2);
    EXPECT_THAT(r.events, ElementsAre("1", "C"));
    EXPECT_FALSE(subject->HasObservers());
}
