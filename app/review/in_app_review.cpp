/*
 * Decides from a stored time and a stored count whether a review prompt may be shown, and runs the
 * prompt as a coroutine that can be cancelled by id. InitProperties loads both values at start and
 * writes them straight back. ShowInAppReview refuses early requests; otherwise its routine shows
 * the platform flow, moves the stored time on, runs the callback and removes its own entry from
 * the request map. The time arithmetic is done in file-time ticks, and the current time comes
 * through a clock kept per world.
 */
#include "app/review/in_app_review.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "app/review/in_app_review_factory.h"
#include "engine/core/ascii.h"
#include "engine/log/log.h"
#include "engine/prefs/player_prefs.h"

namespace Tamblin::InAppReview {

namespace {

using namespace std::chrono_literals;

// From 1601-01-01 to 1970-01-01 in file-time ticks.
constexpr std::int64_t kFileTimeOfUnixEpoch = 116'444'736'000'000'000;
// The last tick of the year 9999, the latest time a file time may name.
constexpr std::int64_t kMaxFileTime = 2'650'467'743'999'999'999;

constexpr FileTimeTicks Days(int days) {
    return std::chrono::duration_cast<FileTimeTicks>(std::chrono::days(days));
}

// Two decimals with thousands separators, as the number format shows them ("1,234.50").
std::string FormatNumber2(double value) {
    // 1234567 gives "1234567.00" with the point at 7; commas go in at 4 and then at 1, for
    // "1,234,567.00". Working leftwards keeps the positions still to come valid, and digitsStart
    // keeps "-123.00" from becoming "-,123.00".
    std::string text = fmt::format("{:.2f}", value);
    std::size_t digitsStart = text[0] == '-' ? 1 : 0;
    std::size_t point = text.find('.');
    for (std::size_t i = point; i > digitsStart + 3; i -= 3) text.insert(i - 3, ",");
    return text;
}

}  // namespace

std::int64_t ToFileTimeUtc(UtcTime time) {
    return time.time_since_epoch().count() + kFileTimeOfUnixEpoch;
}

UtcTime FromFileTimeUtc(std::int64_t fileTime) {
    // Checked before the subtraction, which therefore cannot overflow. 0 is accepted and gives
    // 1601-01-01, a negative count on the system clock.
    if (fileTime < 0 || fileTime > kMaxFileTime)
        throw std::out_of_range("Not a valid Win32 FileTime. (Parameter 'fileTime')");
    return UtcTime(FileTimeTicks(fileTime - kFileTimeOfUnixEpoch));
}

namespace {
struct ReviewClock {
    explicit ReviewClock(engine::World&) {}
    InAppReview::Clock clock;
};
}  // namespace

std::chrono::system_clock::time_point InAppReview::UtcNow() {
    const Clock& clock = engine::World::Current().GetSystem<ReviewClock>().clock;
    // An empty clock means the real one, so SetUtcNow with an empty function restores it.
    return clock ? clock() : std::chrono::system_clock::now();
}

void InAppReview::SetUtcNow(Clock clock) {
    engine::World::Current().GetSystem<ReviewClock>().clock = std::move(clock);
}

UtcTime InAppReview::Now() {
    // Cuts the time to whole 100-nanosecond ticks, the unit of the stored value, so a time reads
    // back exactly as it was written.
    return std::chrono::time_point_cast<FileTimeTicks>(UtcNow());
}

void InAppReview::OnInitialize() {
    InitProperties();
}

void InAppReview::InitProperties() {
    engine::Debug::Log("[InAppReview::InitProperties]");
    // Counted on by one: a stored number that could not be is dropped (warned).
    properties_.SetNumViews(engine::PlayerPrefs::GetIntWithin(
        PrefKeys::NumViews, 0, std::numeric_limits<int>::max() - 1, 0));
    // A first start waits a day before the first prompt.
    UtcTime fallback = Now() + Days(1);
    std::optional<UtcTime> stored;
    if (engine::PlayerPrefs::HasKey(PrefKeys::NextView))
        stored = TryParseDateTime(engine::PlayerPrefs::GetString(PrefKeys::NextView));
    // The fallback serves both a missing key and a text that does not parse.
    properties_.SetNextViewTime(stored.value_or(fallback));
    // Saving at once fixes the first-start wait: otherwise every start before the first prompt
    // would set a new fallback and push that prompt another day away.
    FlushProperties();
}

std::optional<UtcTime> InAppReview::TryParseDateTime(const std::string& text) {
    // Blanks around it and a sign are allowed.
    std::optional<std::int64_t> fileTime = engine::Ascii::ParseInt<std::int64_t>(
        engine::Ascii::Trim(text), engine::Ascii::Plus::Accepted);
    if (!fileTime) {
        engine::Debug::Log(
            "[InAppReview::TryParseDateTime] Could not parse a long from stored string (" + text +
            ")");
        return std::nullopt;
    }
    try {
        return FromFileTimeUtc(*fileTime);
    } catch (const std::out_of_range& e) {
        engine::Debug::Log(
            fmt::format("[InAppReview::TryParseDateTime] Could not parse DateTime from stored "
                        "string. Error ({0})",
                        e.what()));
        return std::nullopt;
    }
}

bool InAppReview::IsDue() const {
    // The exact moment already counts as due.
    return properties_.NextViewTime() <= Now();
}

std::uint32_t InAppReview::ShowInAppReview(std::function<void()> callback) {
    if (!IsDue()) {
        // Held as fractional hours, so the message can show part of a day: 36 hours left read
        // "1.50".
        std::chrono::duration<double, std::ratio<3600>> remainingHours =
            properties_.NextViewTime() - Now();
        engine::Debug::Log(
            "[InAppReview::ShowInAppReview] Cannot show In-App-Review. Must wait at least (" +
            FormatNumber2(remainingHours.count() / 24.0) + ") day(s)");
        return 0;
    }
    std::uint32_t id = requestIdentifierCounter++;
    if (requestIdentifierCounter == 0) requestIdentifierCounter = 1;  // 0 means refused
    engine::Coroutine routine = StartCoroutine(TryShowInAppReview(id, std::move(callback)));
    inAppReviewRequests[id] = routine;
    return id;
}

engine::Routine InAppReview::TryShowInAppReview(std::uint32_t id, std::function<void()> callback) {
    engine::Debug::Log(fmt::format("[InAppReview::TryShowInAppReview] ID = ({0})", id));
    // The wait lets ShowInAppReview enter the coroutine in the map first, even if StartCoroutine
    // runs it at once; the closing CancelInAppReview needs that entry. It also gives the caller a
    // chance to cancel.
    co_await engine::NextFrame{};
    ShowNativeInAppReview();
    // The count and next time change only here, so a prompt cancelled during the wait uses up
    // nothing and the next request is still due.
    UpdateAndFlushProperties();
    if (callback) callback();
    // Used here to drop the finished request's entry. It has to stay last, because it also stops
    // the routine that is calling it.
    CancelInAppReview(id);
}

void InAppReview::ShowNativeInAppReview() {
    engine::Debug::Log("[InAppReview::ShowNativeInAppReview] Showing native InAppReview");
    if (auto* flow = Quillmoth::InAppReview::InAppReviewFactory::Create(nullptr))
        flow->ShowInAppReview();
}

void InAppReview::UpdateAndFlushProperties() {
    // The count runs 0 to 1 (wait 2 days), 1 to 2 (wait 2 days), then 2 to 0 (wait 365 days), so 0
    // after the step marks the end of a row.
    int numViews = (properties_.NumViews() + 1) % NumViewsInARow;
    int waitDays = numViews != 0 ? 2 : 365;
    properties_.SetNumViews(numViews);
    engine::Debug::Log(fmt::format(
        "[InAppReview::UpdateAndFlushProperties] Num Views = ({0})  Days until next view = ({1})",
        numViews, waitDays));
    properties_.SetNextViewTime(Now() + Days(waitDays));
    FlushProperties();
}

void InAppReview::FlushProperties() {
    // Kept as text because tick counts need 64 bits: 1970-01-01 alone is 116444736000000000, far
    // beyond a 32-bit preference.
    engine::PlayerPrefs::SetString(PrefKeys::NextView,
                                   std::to_string(ToFileTimeUtc(properties_.NextViewTime())));
    engine::PlayerPrefs::SetInt(PrefKeys::NumViews, properties_.NumViews());
    engine::PlayerPrefs::Save();
}

void InAppReview::CancelInAppReview(std::uint32_t id) {
    engine::Debug::Log(fmt::format("[InAppReview::CancelInAppReview] ID = ({0})", id));
    auto it = inAppReviewRequests.find(id);
    // An id that was refused (0), already shown or already cancelled has no entry and ends here.
    // The life checks keep StopCoroutine from being called on a destroyed component or scene
    // object.
    if (it == inAppReviewRequests.end() || !engine::IsAlive(this) ||
        !engine::IsAlive(sceneObject()))
        return;
    StopCoroutine(it->second);
    inAppReviewRequests.erase(it);
}

}  // namespace Tamblin::InAppReview

ENGINE_REGISTER(Tamblin::InAppReview::InAppReview,
                Quillmoth::Core::Singleton<Tamblin::InAppReview::InAppReview>,
                "Tamblin.InAppReview.InAppReview")
