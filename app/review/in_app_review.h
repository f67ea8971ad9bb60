#pragma once
// The store review prompt: rare and at fixed spacing. Two stored values decide whether a prompt
// is due; a due prompt shows the platform's review flow one frame later and moves the next
// allowed time on: three prompts two days apart, then a year's pause, then again.
//
// Stored times are Windows file times in UTC (100-nanosecond ticks since 1601-01-01), written as
// decimal digits. "Now" comes from UtcNow, which tests replace to move days ahead.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/review/i_in_app_review_service.h"
#include "core/services/singleton.h"
#include "engine/routines/routine.h"

namespace Tamblin::InAppReview {

// Ticks of a Windows file time, on the system clock (whose epoch is 1970-01-01 UTC). Wide enough
// for every file time, which a nanosecond time point is not.
using FileTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::time_point<std::chrono::system_clock, FileTimeTicks>;

// The file time of `time`, and back; FromFileTimeUtc throws std::out_of_range for a negative
// file time or one past the year 9999.
std::int64_t ToFileTimeUtc(UtcTime time);
UtcTime FromFileTimeUtc(std::int64_t fileTime);

class InAppReviewProperties {
public:
    UtcTime NextViewTime() const { return nextViewTime_; }
    void SetNextViewTime(UtcTime time) { nextViewTime_ = time; }
    int NumViews() const { return numViews_; }
    void SetNumViews(int views) { numViews_ = views; }

private:
    UtcTime nextViewTime_{};
    int numViews_ = 0;
};

class InAppReview : public Quillmoth::Core::Singleton<InAppReview>,
                    public Quillmoth::InAppReview::IInAppReviewService {
    ENGINE_OBJECT(InAppReview, Quillmoth::Core::Singleton<InAppReview>)
public:
    static constexpr int NumViewsInARow = 3;

    struct PrefKeys {
        static constexpr std::string_view NextView = "Common.Marketing.InAppReview.NextView";
        static constexpr std::string_view NumViews = "Common.Marketing.InAppReview.NumViews";
    };

    // The current time; the real clock unless a test set another for the current world.
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static std::chrono::system_clock::time_point UtcNow();
    static void SetUtcNow(Clock clock);

    std::uint32_t ShowInAppReview(std::function<void()> callback) override;
    void CancelInAppReview(std::uint32_t id) override;

    const InAppReviewProperties& properties() const { return properties_; }

protected:
    void OnInitialize() override;

private:
    static UtcTime Now();
    void InitProperties();
    // The stored next-view time, or nothing (logged) when the text is no valid file time.
    static std::optional<UtcTime> TryParseDateTime(const std::string& text);
    bool IsDue() const;
    engine::Routine TryShowInAppReview(std::uint32_t id, std::function<void()> callback);
    void ShowNativeInAppReview();
    void UpdateAndFlushProperties();
    void FlushProperties();

    InAppReviewProperties properties_;
    std::map<std::uint32_t, engine::Coroutine> inAppReviewRequests;
    std::uint32_t requestIdentifierCounter = 1;
};

}  // namespace Tamblin::InAppReview
