#pragma once
// An in-memory cloud-save records repository for the cloud stores' tests. Each record keeps the
// cloud's value; a test scripts what the next pulls and pushes of a record meet (a conflict with
// an incoming value, an error), and reads back every value pushed. Waits end at once; a routine
// stepping one still goes on only on a later frame.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/cloudsave/i_record.h"
#include "tests/kit/manual_cloud_wait.h"

namespace testkit {

using namespace Quillmoth::CloudSave;

template <class T>
RecordedValue<T> Recorded(T value) {
    return RecordedValue<T>({}, {}, std::move(value), true);
}

template <class T>
class MemoryRecord final : public IRecordOf<T>,
                           public std::enable_shared_from_this<MemoryRecord<T>> {
public:
    // What one pull or push meets instead of going through.
    struct Incoming {
        T value;
    };
    struct Through {};  // goes through as with no outcome scripted
    using Outcome = std::variant<Through, Incoming, CloudSaveError>;

    explicit MemoryRecord(std::string key) : key_(std::move(key)) {}

    std::string Key() const override { return key_; }
    std::optional<RecordedValue<T>> LatestValue() const override {
        if (!cloud) return std::nullopt;
        return Recorded(*cloud);
    }
    std::shared_ptr<WaitForValue<T>> PullValue() override {
        ++pulls;
        return Meet(pullOutcomes, cloud.value_or(T{}), false);
    }
    std::shared_ptr<WaitForValue<T>> PushValue(T value) override {
        pushed.push_back(value);
        return Meet(pushOutcomes, std::move(value), true);
    }

    std::optional<T> cloud;            // the value in the cloud; none until the first push
    std::deque<Outcome> pullOutcomes;  // met by the next pulls, in order
    std::deque<Outcome> pushOutcomes;  // met by the next pushes, in order
    std::vector<T> pushed;             // every value pushed, conflicting or not
    int pulls = 0;

private:
    class Conflicting final : public IConflict<T> {
    public:
        Conflicting(std::shared_ptr<MemoryRecord> record, T current, T incoming)
            : record_(std::move(record)),
              current_(std::move(current)),
              incoming_(std::move(incoming)) {}
        RecordedValue<T> Current() const override { return Recorded(current_); }
        RecordedValue<T> Incomining() const override { return Recorded(incoming_); }
        std::shared_ptr<WaitForValue<T>> SolveConflict(ConflictChoice choice) override {
            const T& chosen = choice == ConflictChoice::Incoming ? incoming_ : current_;
            record_->cloud = chosen;
            auto wait = std::make_shared<ManualWait<T>>();
            wait->value = Recorded(chosen);
            return wait;
        }

    private:
        std::shared_ptr<MemoryRecord> record_;
        T current_, incoming_;
    };

    std::shared_ptr<WaitForValue<T>> Meet(std::deque<Outcome>& outcomes, T value, bool push) {
        Outcome next = Through{};
        if (!outcomes.empty()) {
            next = std::move(outcomes.front());
            outcomes.pop_front();
        }
        auto wait = std::make_shared<ManualWait<T>>();
        if (auto* error = std::get_if<CloudSaveError>(&next)) {
            wait->error = *error;
        } else if (auto* incoming = std::get_if<Incoming>(&next)) {
            wait->conflict = std::make_shared<Conflicting>(this->shared_from_this(),
                                                           std::move(value), incoming->value);
        } else {
            if (push) cloud = value;
            wait->value = Recorded(std::move(value));
        }
        return wait;
    }

    std::string key_;
};

class MemoryRecords final : public IRecordsRepository {
public:
    template <class T>
    std::shared_ptr<MemoryRecord<T>> Add(const std::string& key) {
        auto record = std::make_shared<MemoryRecord<T>>(key);
        records_.insert_or_assign(key, Stored{std::type_index(typeid(T)), record});
        return record;
    }
    template <class T>
    std::shared_ptr<MemoryRecord<T>> Find(const std::string& key) const {
        auto it = records_.find(key);
        return it == records_.end() ? nullptr
                                    : std::dynamic_pointer_cast<MemoryRecord<T>>(it->second.record);
    }

protected:
    bool TryGetRecordOfType(std::string_view key, std::type_index valueType,
                            std::shared_ptr<IRecord>& record) override {
        auto it = records_.find(key);
        record = it != records_.end() && it->second.type == valueType ? it->second.record : nullptr;
        return record != nullptr;
    }

private:
    struct Stored {
        std::type_index type;
        std::shared_ptr<IRecord> record;
    };
    std::map<std::string, Stored, std::less<>> records_;
};

}  // namespace testkit
