#pragma once
// A cloud-save wait whose outcome the test sets: it ends once a value, a conflict or an error is
// there, or it is cancelled.
#include <memory>
#include <optional>

#include "app/cloudsave/wait_for_value.h"

namespace testkit {

template <class T>
class ManualWait final : public Quillmoth::CloudSave::WaitForValue<T> {
public:
    std::optional<Quillmoth::CloudSave::RecordedValue<T>> Value() const override { return value; }
    std::shared_ptr<Quillmoth::CloudSave::IConflict<T>> Conflict() const override {
        return conflict;
    }
    std::optional<Quillmoth::CloudSave::CloudSaveError> Error() const override { return error; }
    void Cancel() override { this->SetIsCanceled(true); }

    std::optional<Quillmoth::CloudSave::RecordedValue<T>> value;
    std::shared_ptr<Quillmoth::CloudSave::IConflict<T>> conflict;
    std::optional<Quillmoth::CloudSave::CloudSaveError> error;
};

}  // namespace testkit
