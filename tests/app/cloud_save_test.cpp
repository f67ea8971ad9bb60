// Cloud-save record types: when a wait ends, how a routine waits on one through a conflict, the
// text form of a recorded value, and the repository's typed look-up.
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/cloudsave/i_record.h"
#include "tests/kit/manual_cloud_wait.h"
#include "tests/kit/world_test.h"

using namespace Quillmoth::CloudSave;
using testkit::ManualWait;

namespace {

// Drives the cloud-save wait and record interfaces with hand-operated doubles, so that a test
// decides in which frame a pull or a conflict solution ends. The record double hands out a manual
// wait and keeps a second handle to it; a routine started on a spawned behaviour stays suspended
// on that wait until the test fills in an outcome. The conflict double works the same way with a
// second wait, which makes the routine suspend twice. The other tests need no frames: they check
// the text form of a recorded value and the typed look-up over a string-keyed map.
class Host : public engine::GameBehaviour {};

const DateTimeUtc kCreated{std::chrono::seconds(1'700'000'000)};
const DateTimeUtc kModified{std::chrono::seconds(1'700'000'600)};

template <class T>
RecordedValue<T> Version(T value, bool inTheCloud = true) {
    return RecordedValue<T>(kCreated, kModified, std::move(value), inTheCloud);
}

template <class T>
class ManualConflict final : public IConflict<T> {
public:
    ManualConflict(RecordedValue<T> current, RecordedValue<T> incoming)
        : current_(std::move(current)), incoming_(std::move(incoming)) {}
    RecordedValue<T> Current() const override { return current_; }
    RecordedValue<T> Incomining() const override { return incoming_; }
    // Notes the choice and returns a fresh, unfinished wait, so the routine that solves the
    // conflict suspends again until the test fills `solved`.
    std::shared_ptr<WaitForValue<T>> SolveConflict(ConflictChoice choice) override {
        chosen = choice;
        solved = std::make_shared<ManualWait<T>>();
        return solved;
    }

    std::optional<ConflictChoice> chosen;
    std::shared_ptr<ManualWait<T>> solved;

private:
    RecordedValue<T> current_;
    RecordedValue<T> incoming_;
};

class IntRecord final : public IRecordOf<int> {
public:
    std::string Key() const override { return "score"; }
    std::optional<RecordedValue<int>> LatestValue() const override { return std::nullopt; }
    std::shared_ptr<WaitForValue<int>> PullValue() override {
        // The assignment both stores the wait and returns it, so completing `pull` completes the
        // very object the routine is suspended on. Another pull replaces the handle.
        return pull = std::make_shared<ManualWait<int>>();
    }
    std::shared_ptr<WaitForValue<int>> PushValue(int) override { return nullptr; }
    std::shared_ptr<ManualWait<int>> pull;
};

class Repository final : public IRecordsRepository {
public:
    // The transparent comparator lets the look-up below search with a string_view without building
    // a std::string.
    std::map<std::string, std::shared_ptr<IRecord>, std::less<>> records;

protected:
    // Ignores the requested type and reports whatever lies under the key, so turning down a record
    // of the wrong value type is left to the base's TryGetRecord.
    bool TryGetRecordOfType(std::string_view key, std::type_index,
                            std::shared_ptr<IRecord>& record) override {
        auto it = records.find(key);
        record = it == records.end() ? nullptr : it->second;
        return record != nullptr;
    }
};

// What the cloud stores do: pull, settle a conflict with the incoming version, read the value.
engine::Routine PullSettlingConflicts(IRecordOf<int>& record, std::optional<int>& result) {
    // Both parameters are references, so the record and the result must outlive the suspended
    // routine. The local shared_ptr keeps the current wait alive across the suspension.
    std::shared_ptr<WaitForValue<int>> wait = record.PullValue();
    co_await *wait;
    if (auto conflict = wait->Conflict()) {
        wait = conflict->SolveConflict(ConflictChoice::Incoming);
        co_await *wait;
    }
    // When the last wait ends without a value, the result stays as the caller left it.
    if (auto value = wait->Value()) result = value->Value();
}

}  // namespace

TEST(WaitForValueTest, EndsOnTheFirstOfCancellationValueConflictOrError) {
    ManualWait<int> waiting;
    EXPECT_TRUE(waiting.keepWaiting());

    ManualWait<int> canceled;
    canceled.Cancel();
    ManualWait<int> valued;
    valued.value = Version(3);
    ManualWait<int> conflicted;
    conflicted.conflict = std::make_shared<ManualConflict<int>>(Version(1), Version(2));
    ManualWait<int> failed;
    failed.error = CloudSaveError(-7, "offline");
    // Each of the four waits has exactly one outcome set, so each outcome is shown to end the wait
    // by itself.
    for (ManualWait<int>* ended : {&canceled, &valued, &conflicted, &failed})
        EXPECT_FALSE(ended->keepWaiting());
    EXPECT_EQ(failed.Error()->Code(), -7);
    EXPECT_EQ(failed.Error()->Description(), "offline");
}

class CloudSaveRoutineTest : public testkit::WorldTest {};

TEST_F(CloudSaveRoutineTest, ARoutineWaitsThroughAConflictForTheIncomingValue) {
    IntRecord record;
    std::optional<int> result;
    auto* host = Spawn<Host>();
    engine::Coroutine running = host->StartCoroutine(PullSettlingConflicts(record, result));
    Frames(3);
    EXPECT_TRUE(running.running());

    // The two sides carry different values, 10 and 20, so the final result shows which one won.
    auto conflict = std::make_shared<ManualConflict<int>>(Version(10, false), Version(20));
    record.pull->conflict = conflict;
    Frames(1);
    EXPECT_EQ(conflict->chosen, ConflictChoice::Incoming);
    ASSERT_TRUE(conflict->solved);
    // The second wait is still open here: choosing a side must not finish the routine before the
    // solution delivers its value.
    Frames(2);
    EXPECT_TRUE(running.running());

    conflict->solved->value = conflict->Incomining();
    Frames(1);
    EXPECT_FALSE(running.running());
    EXPECT_EQ(result, 20);
}

TEST(RecordedValueTest, RendersItsTypeCloudFlagAndValue) {
    struct Crayon {
        std::string ToString() const { return "crayon #ff0000"; }
    };
    EXPECT_EQ(Version(7).ToString(), "RecordedValue<int>[IsInTheCloud:True Value:7]");
    EXPECT_EQ(Version(true, false).ToString(),
              "RecordedValue<bool>[IsInTheCloud:False Value:True]");
    // Only the tail is matched, which leaves open how the name of a local type is rendered.
    EXPECT_THAT(Version(Crayon{}).ToString(),
                ::testing::EndsWith("[IsInTheCloud:True Value:crayon #ff0000]"));
    auto v = Version(std::string("page"), false);
    EXPECT_EQ(v.CreationDateUTC(), kCreated);
    EXPECT_EQ(v.LastModificationDateUTC(), kModified);
    EXPECT_EQ(v.Value(), "page");
    EXPECT_FALSE(v.IsInTheCloud());
}

TEST(RecordsRepositoryTest, FindsRecordsOnlyForTheirValueType) {
    Repository repository;
    auto record = std::make_shared<IntRecord>();
    repository.records["score"] = record;

    std::shared_ptr<IRecordOf<int>> found;
    EXPECT_TRUE(repository.TryGetRecord("score", found));
    EXPECT_EQ(found, record);
    EXPECT_EQ(found->Key(), "score");

    std::shared_ptr<IRecordOf<std::string>> wrongType;
    EXPECT_FALSE(repository.TryGetRecord("score", wrongType));
    EXPECT_EQ(wrongType, nullptr);
    // `found` still holds the record from the first look-up, so the null afterwards shows that a
    // miss clears the output.
    EXPECT_FALSE(repository.TryGetRecord("missing", found));
    EXPECT_EQ(found, nullptr);
}
