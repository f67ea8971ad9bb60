#pragma once
// The steps both cloud stores take on a text record: pull it settling conflicts, push it
// applying their own change again on top of an incoming value, and read how a wait ended.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/cloudsave/i_record.h"
#include "coloring/stores/wait_for_value_observable_extensions.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data::CloudSteps {

using TextRecord = std::shared_ptr<Quillmoth::CloudSave::IRecordOf<std::string>>;
using TextWait = CloudWait<std::string>;

// The record's value, the incoming one on a conflict.
CloudWaitStream<std::string> Pull(const TextRecord& record);

// Pushes `value`; on a conflict the incoming value is taken and `reapply` makes from it the value
// pushed next, again on every conflict.
CloudWaitStream<std::string> Push(const TextRecord& record, std::string value,
                                  std::function<std::string(const std::string&)> reapply);

// The value a settled wait ended with; nothing, with an error line naming the store, the step
// and the record, when it ended in an error or was cancelled.
std::optional<std::string> EndValue(const TextWait& wait, const std::string& store,
                                    const std::string& step, const std::string& key);

// Sends a store operation's one answer and completes.
template <class T>
void Answer(const engine::rx::ObserverPtr<T>& out, T value) {
    out->OnNext(value);
    out->OnCompleted();
}

// An error line and nothing more, for a record the repository does not hold.
void LogMissingRecord(const std::string& store, const std::string& key);

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data::CloudSteps
