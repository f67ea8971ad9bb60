#pragma once
// The handle of one pending pull, push or conflict resolution. A frame-stepped routine awaits it
// (`co_await *wait;`) and goes on once it has ended: on the first of cancellation, a value, a
// conflict or an error. The handle must outlive the wait, so callers keep the shared pointer.
#include <memory>
#include <optional>

#include "app/cloudsave/cloud_save_error.h"
#include "app/cloudsave/recorded_value.h"
#include "engine/routines/routine.h"

namespace Quillmoth::CloudSave {

template <class T>
class IConflict;

template <class T>
class WaitForValue : public engine::CustomYieldInstruction {
public:
    bool keepWaiting() override { return !(IsCanceled() || Value() || Conflict() || Error()); }

    // Nothing until the value has arrived.
    virtual std::optional<RecordedValue<T>> Value() const = 0;
    // Null when there is no conflict.
    virtual std::shared_ptr<IConflict<T>> Conflict() const = 0;
    // Nothing when there is no error.
    virtual std::optional<CloudSaveError> Error() const = 0;
    virtual void Cancel() = 0;

    bool IsCanceled() const { return isCanceled_; }
    void SetIsCanceled(bool canceled) { isCanceled_ = canceled; }

private:
    bool isCanceled_ = false;
};

// Two versions of one record: the local one and the one from the cloud.
template <class T>
class IConflict {
public:
    virtual ~IConflict() = default;
    virtual RecordedValue<T> Current() const = 0;
    virtual RecordedValue<T> Incomining() const = 0;
    // The pending result of keeping the chosen version.
    virtual std::shared_ptr<WaitForValue<T>> SolveConflict(ConflictChoice choice) = 0;
};

}  // namespace Quillmoth::CloudSave
