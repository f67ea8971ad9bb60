#pragma once
// How the cloud stores wait on cloud-save awaitables: as reactive streams that a frame-stepped
// routine steps, with conflicts settled in favour of the incoming value.
#include <functional>
#include <memory>

#include "app/cloudsave/wait_for_value.h"
#include "engine/routines/routine.h"
#include "engine/rx/observable.h"
#include "engine/rx/time.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

template <class T>
using CloudWait = std::shared_ptr<Quillmoth::CloudSave::WaitForValue<T>>;
template <class T>
using CloudWaitStream = engine::rx::ObservablePtr<CloudWait<T>>;

namespace detail {
template <class T>
engine::Routine StepCloudWait(CloudWait<T> wait, engine::rx::ObserverPtr<CloudWait<T>> observer) {
    co_await *wait;
    observer->OnNext(wait);
    observer->OnCompleted();
}
}  // namespace detail

class WaitForValueObservableExtensions {
public:
    // Steps the awaitable until it stops waiting, then sends the awaitable itself and completes.
    template <class T>
    static CloudWaitStream<T> AsObservable(CloudWait<T> wait) {
        using Observer = engine::rx::ObserverPtr<CloudWait<T>>;
        return engine::rx::Observable::FromCoroutine<CloudWait<T>>(
            std::function<engine::Routine(Observer)>([wait](Observer observer) {
                return detail::StepCloudWait<T>(wait, std::move(observer));
            }));
    }

    // Passes on every awaitable without a conflict; one with a conflict is settled by taking the
    // incoming value, and once that has ended the stream goes on with what `retry` makes of it.
    template <class T>
    static CloudWaitStream<T> TryAfterConflict(
        CloudWaitStream<T> source, std::function<CloudWaitStream<T>(CloudWait<T>)> retry) {
        return source->SelectMany([retry](const CloudWait<T>& wait) -> CloudWaitStream<T> {
            auto conflict = wait->Conflict();
            if (!conflict) return engine::rx::Observable::Return(wait);
            return AsObservable(
                       conflict->SolveConflict(Quillmoth::CloudSave::ConflictChoice::Incoming))
                ->SelectMany(retry);
        });
    }
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
