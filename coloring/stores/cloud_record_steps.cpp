/*
 * Turns a record's pull and push into streams of settled waits, and the end of a wait into a value
 * or an error line. Both steps go through TryAfterConflict and differ in what follows a conflict:
 * Pull passes the outcome on, while Push builds a new value and pushes again.
 */
#include "coloring/stores/cloud_record_steps.h"

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data::CloudSteps {

using Extensions = WaitForValueObservableExtensions;

CloudWaitStream<std::string> Pull(const TextRecord& record) {
    return Extensions::TryAfterConflict<std::string>(
        Extensions::AsObservable(record->PullValue()),
        [](TextWait settled) { return engine::rx::Observable::Return(std::move(settled)); });
}

CloudWaitStream<std::string> Push(const TextRecord& record, std::string value,
                                  std::function<std::string(const std::string&)> reapply) {
    // The handler holds its own copies of the record pointer and of reapply, as it can run after
    // this call has returned.
    return Extensions::TryAfterConflict<std::string>(
        Extensions::AsObservable(record->PushValue(std::move(value))),
        [record, reapply](TextWait settled) -> CloudWaitStream<std::string> {
            // A resolution that failed ends the push with it.
            auto incoming = settled->Value();
            if (!incoming) return engine::rx::Observable::Return(std::move(settled));
            // If reapply appends ",b" and the incoming value is "a,c", the next push sends
            // "a,c,b". A further conflict comes back here with a newer incoming value, with no
            // limit on the rounds.
            return Push(record, reapply(incoming->Value()), reapply);
        });
}

std::optional<std::string> EndValue(const TextWait& wait, const std::string& store,
                                    const std::string& step, const std::string& key) {
    // A value is looked for first, so an error is reported only when there is none.
    if (auto value = wait->Value()) return value->Value();
    if (auto error = wait->Error())
        engine::Debug::LogError(fmt::format("{0}: {1} of the record '{2}' failed: {3} ({4})", store,
                                            step, key, error->Description(), error->Code()));
    else
        engine::Debug::LogError(
            fmt::format("{0}: {1} of the record '{2}' ended without a value", store, step, key));
    return std::nullopt;
}

void LogMissingRecord(const std::string& store, const std::string& key) {
    engine::Debug::LogError(fmt::format("{0}: there is no record '{1}'", store, key));
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data::CloudSteps
