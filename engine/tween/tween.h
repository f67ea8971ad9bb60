#pragma once
// Tweens: values driven over time by an ease, with delays, loops and callbacks, advanced by the
// frame loop. A tween joins the active list playing when it is made and is stepped once per
// frame (after Update, routines and invokes); it reads its start value at its first step after
// the delay, not at creation. Handles are shared pointers: a killed tween stays a valid object
// that reports IsActive() false.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/slot_store.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/tween/ease.h"

namespace engine {

class Tween;
class Sequence;
template <class T>
class Tweener;
class TweenManager;

using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;
template <class T>
using TweenerPtr = std::shared_ptr<Tweener<T>>;

enum class LoopType { Restart, Yoyo, Incremental };
// Where a tween is stepped: the frame's tween pass, after the animation pass, inside each fixed
// step, or only by Tween::ManualUpdate.
enum class UpdateType { Normal, Late, Fixed, Manual };
enum class LogBehaviour { Default, Verbose, ErrorsOnly };
enum class TweenType { Tweener, Sequence, Callback };

// How a jump in time treats callbacks: Update fires all of them, Goto skips OnStart and
// OnStepComplete.
enum class UpdateMode { Update, Goto, IgnoreOnUpdate, IgnoreOnComplete };

// A settable callback slot that also takes added handlers (called in the order added). An empty
// slot is one null pointer: a step checks its slots without reading any handler list.
class TweenCallback {
public:
    using Fn = std::function<void()>;
    TweenCallback() = default;
    TweenCallback(const TweenCallback& o)
        : fns_(o.fns_ ? std::make_unique<std::vector<Fn>>(*o.fns_) : nullptr) {}
    TweenCallback(TweenCallback&&) noexcept = default;
    TweenCallback& operator=(const TweenCallback& o) {
        if (this != &o) fns_ = o.fns_ ? std::make_unique<std::vector<Fn>>(*o.fns_) : nullptr;
        return *this;
    }
    TweenCallback& operator=(TweenCallback&&) noexcept = default;
    void Set(Fn fn) {
        fns_.reset();
        Add(std::move(fn));
    }
    void Add(Fn fn) {
        if (!fn) return;
        if (!fns_) fns_ = std::make_unique<std::vector<Fn>>();
        fns_->push_back(std::move(fn));
    }
    TweenCallback& operator+=(Fn fn) {
        Add(std::move(fn));
        return *this;
    }
    void Clear() { fns_.reset(); }
    explicit operator bool() const { return fns_ != nullptr; }
    void operator()() const {
        if (!fns_) return;
        auto copy = *fns_;  // a callback may replace the slot
        for (auto& f : copy) f();
    }

private:
    std::unique_ptr<std::vector<Fn>> fns_;
};

// The OnUpdate slot: the one callback that fires inside a loop, so adding to it takes the tween
// off its compact record (TweenRecord), which fires nothing.
class TweenUpdateCallback : public TweenCallback {
public:
    explicit TweenUpdateCallback(Tween& owner) : owner_(owner) {}
    void Set(Fn fn);
    void Add(Fn fn);
    TweenUpdateCallback& operator+=(Fn fn) {
        Add(std::move(fn));
        return *this;
    }

private:
    Tween& owner_;
};

struct TweenRecord;

// One tween pass over records: each one's step, and the update types of those it saw.
struct TweenRecordPass {
    float scaledStep;
    float unscaledStep;
    UpdateType type;
    unsigned seen = 0;                              // bit 1 << type
    const std::vector<TweenPtr>* tweens = nullptr;  // beside the records, slot for slot
};

// What the tween pass needs to step a plain tweener (a float or vector of up to three parts,
// the default evaluation, a small setter that can be copied and called as const) inside one
// loop, kept in the pass's own list of records, beside its list of tweens: such a step reads
// nothing of the tween itself. While a tween has a record, the record's position is its
// position; every public way of changing the tween first takes it off (Tween::DropRecord), and
// the pass makes a new one after a later whole step.
struct alignas(64) TweenRecord {
    // One per setter type: steps the records from `i` on that share it while each stays inside
    // its loop, the setter compiled into the loop, and leaves `i` at the first it did not step;
    // `i` is the caller's, so after an exception it names the record that threw. The list is
    // read through, since a setter that adds tweens moves it.
    using Step = void (*)(std::vector<TweenRecord>& list, std::size_t& i, std::size_t end,
                          TweenRecordPass& pass);
    // One cache line: what a step reads, the default ease's in its first 48 bytes for a float.
    // The eases with a shape of their own read it from the tween.
    Step step = nullptr;  // null: no record, the pass steps the tween itself
    alignas(8) unsigned char setter[16] = {};
    float position = 0;
    float duration = 0;
    float speed = 1;      // the tween's own time scale
    float start[3] = {};  // with an incremental loop's offset
    float change[3] = {};
    std::uint8_t ease = 0;        // an Ease
    std::uint8_t updateType = 0;  // an UpdateType
    bool inverse = false;         // a yoyo's odd loop
    bool independent = false;     // unscaled time
};

// Defaults for new tweens, per world.
struct TweenDefaults {
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = Easing::kDefaultOvershoot;
    float period = 0;
    bool autoKill = true;
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Normal;
    bool timeScaleIndependent = false;
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- creation (the library's static entry points) ----
    template <class T>
    static TweenerPtr<T> To(std::type_identity_t<std::function<T()>> getter,
                            std::type_identity_t<std::function<void(T)>> setter, T endValue,
                            float duration);
    // A setter of its own callable type (a lambda, a function): the compact step calls it
    // directly, not through the function object.
    template <class T, class Setter>
    requires(!std::is_same_v<std::remove_cvref_t<Setter>, std::function<void(T)>> &&
             std::is_invocable_v<
                 std::remove_cvref_t<Setter>&,
                 T>) static TweenerPtr<T> To(std::type_identity_t<std::function<T()>> getter,
                                             Setter&& setter, T endValue, float duration);
    static SequencePtr NewSequence();
    // Sets up the library in the current world once; later calls do nothing. Unset arguments
    // keep the defaults (no recycling, safe mode on, errors only).
    static void Init(std::optional<bool> recycleAllByDefault = {},
                     std::optional<bool> useSafeMode = {},
                     std::optional<LogBehaviour> logBehaviour = {});
    static TweenDefaults& Defaults();
    static float globalTimeScale();
    static void SetGlobalTimeScale(float scale);
    static float unscaledTimeScale();
    static void SetUnscaledTimeScale(float scale);
    static bool useSafeMode();
    static void SetUseSafeMode(bool on);
    static LogBehaviour logBehaviour();
    static void SetLogBehaviour(LogBehaviour behaviour);
    // Steps the tweens of UpdateType::Manual.
    static void ManualUpdate(float deltaTime, float unscaledDeltaTime);

    // ---- by target or id: string ids match strings only, int ids ints only, an object
    // pointer matches an object id or a target. Top-level tweens only. Returns the count. ----
    static int KillTweens(const void* targetOrId, bool complete = false);
    static int KillTweens(const std::string& id, bool complete = false);
    static int KillTweens(const char* id, bool complete = false) {
        return KillTweens(std::string(id), complete);
    }
    static int KillTweens(int id, bool complete = false);
    static int KillAllTweens(bool complete = false);
    static int CompleteTweens(const void* targetOrId, bool withCallbacks = false);
    static int CompleteTweens(const std::string& id, bool withCallbacks = false);
    static int CompleteTweens(const char* id, bool withCallbacks = false) {
        return CompleteTweens(std::string(id), withCallbacks);
    }
    static int CompleteTweens(int id, bool withCallbacks = false);
    static int PauseTweens(const void* targetOrId);
    static int PlayTweens(const void* targetOrId);
    static bool IsTweening(const void* targetOrId, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(const std::string& id, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(int id, bool alsoCheckIfIsPlaying = false);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    // ---- settings (chainable; loops, delay, autoKill and relative only before the first
    // step and outside sequences) ----
    TweenPtr SetEase(Ease ease);
    TweenPtr SetEase(Ease ease, float overshoot);
    TweenPtr SetEase(Ease ease, float amplitude, float period);
    TweenPtr SetEase(AnimationCurve curve);
    TweenPtr SetEase(EaseFunction fn);
    TweenPtr SetLoops(int loops, std::optional<LoopType> type = {});
    TweenPtr SetDelay(float delay);
    TweenPtr SetAutoKill(bool autoKill = true);
    TweenPtr SetId(const void* id);
    TweenPtr SetId(std::string id);
    TweenPtr SetId(const char* id) { return SetId(std::string(id)); }
    TweenPtr SetId(int id);
    TweenPtr SetTarget(const void* target);
    TweenPtr SetUpdate(bool isIndependentUpdate);
    TweenPtr SetUpdate(UpdateType type, bool isIndependentUpdate = false);
    TweenPtr SetRelative(bool isRelative = true);
    TweenPtr SetTimeScale(float scale);
    // Swaps the ends: goes from the given end value to the current one, snapping the target there
    // at once (relative: from current + end).
    virtual TweenPtr From(bool isRelative = false);

    // Replace the callback slot; the public slots below also take added handlers.
    TweenPtr OnStart(TweenCallback::Fn fn);
    TweenPtr OnPlay(TweenCallback::Fn fn);
    TweenPtr OnUpdate(TweenCallback::Fn fn);
    TweenPtr OnStepComplete(TweenCallback::Fn fn);
    TweenPtr OnComplete(TweenCallback::Fn fn);
    TweenPtr OnKill(TweenCallback::Fn fn);
    TweenPtr OnPause(TweenCallback::Fn fn);
    TweenPtr OnRewind(TweenCallback::Fn fn);

    // ---- control ----
    // Despawns now (OnKill, no OnComplete; the value stays); complete=true completes first.
    void Kill(bool complete = false);
    // Jumps to the end of the last loop (OnUpdate and OnComplete fire; with callbacks, OnStart
    // and OnStepComplete too). Nothing with infinite loops.
    void Complete(bool withCallbacks = false);
    void Pause();
    void Play();
    void TogglePause();
    void Restart(bool includeDelay = true, float changeDelayTo = -1);
    void Rewind(bool includeDelay = true);
    // Sends the tween to `to` seconds (loops included, delay excluded).
    void Goto(float to, bool andPlay = false);

    // ---- info ----
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && isPlaying_; }
    bool IsComplete() const { return isComplete_; }
    bool IsInitialized() const { return startupDone_; }
    bool IsRelative() const { return isRelative_; }
    bool IsInSequence() const { return sequenceParent_ != nullptr; }
    TweenType tweenType() const { return type_; }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const { return completedLoops_; }
    int Loops() const { return loops_; }
    float Delay() const { return delay_; }
    float ElapsedDelay() const { return elapsedDelay_; }
    const void* target() const { return target_; }
    const std::optional<std::string>& stringId() const { return stringId_; }
    std::optional<int> intId() const { return intId_; }
    const void* objectId() const { return objectId_; }
    float timeScaleOf() const { return timeScale_; }

protected:
    explicit Tween(TweenType type);

    // Reads start values and computes changes; false kills the tween.
    virtual bool Startup() = 0;
    // Writes the value at position_ (loops already set); true when the tween must be killed.
    virtual bool ApplyTween(float prevPosition, int prevCompletedLoops, int newCompletedSteps,
                            bool useInversePosition, UpdateMode mode) = 0;
    virtual void OnRewindChildren(bool /*includeDelay*/) {}
    virtual void ForEachChild(const std::function<void(Tween&)>&) {}

    float EaseAt(float position, float duration) const {
        if (ease_ == Ease::INTERNAL_Custom && customEase_)
            return customEase_(position, duration, overshoot_, period_);
        Ease e = ease_;
        if (e == Ease::Unset && type_ == TweenType::Sequence) e = Ease::Linear;
        return Easing::Evaluate(e, position, duration, overshoot_, period_);
    }
    // The safe-mode setting of the manager that steps this tween.
    bool SafeMode() const;
    // Runs a callback slot, catching in safe mode; an empty slot costs one check here.
    void Fire(const TweenCallback& cb) {
        if (cb) FireSet(cb);
    }
    void FireSet(const TweenCallback& cb);
    // A failure caught in safe mode: logged at Default level or above.
    void ReportSafeModeError(const char* what, const std::exception* e);

    // Moves the timeline; true when the tween must be despawned (failure or autoKill end).
    bool MoveTimeline(float toPosition, int toCompletedLoops, UpdateMode mode);
    bool CompleteTimeline(UpdateMode mode);

    friend class TweenManager;
    friend class Sequence;
    friend class TweenUpdateCallback;

    // Takes the tween off its compact record, its position back in position_. Called first by
    // every public way of changing the tween.
    void DropRecord() {
        if (recordSlot_ != kNoRecord) DropRecordNow();
    }
    void DropRecordNow();
    // position_, or the record's while there is one.
    float CurrentPosition() const;

    // Fills a record from the tween (its setter copied); null where the tween cannot have one.
    using AttachRecord = void (*)(Tween& self, TweenRecord& record);
    static constexpr std::uint32_t kNoRecord = 0xFFFFFFFF;

    // The compact step of a tweener of a plain value with the default evaluation: writes the
    // value at eased fraction f of loop k, with no virtual call and no evaluator. Null for the
    // rest, which take the whole timeline step.
    using PlainWrite = void (*)(Tween& self, float f, int k);

    TweenType type_;
    TweenManager* manager_ = nullptr;
    PlainWrite plainWrite_ = nullptr;
    AttachRecord attachRecord_ = nullptr;
    std::uint32_t recordSlot_ = kNoRecord;  // the manager's list entry holding the record
    Sequence* sequenceParent_ = nullptr;
    bool active_ = true;
    bool isPlaying_ = true;
    bool isComplete_ = false;
    bool startupDone_ = false;
    bool playedOnce_ = false;
    bool delayComplete_ = true;
    bool autoKill_ = true;
    bool isRelative_ = false;
    bool isFrom_ = false;
    bool isIndependentUpdate_ = false;
    bool creationLocked_ = false;  // after the first step or once inside a sequence
    bool despawnMarked_ = false;   // finished by the running pass, despawned as it ends
    bool easeLocked_ = false;      // effects that ease their own segments
    UpdateType updateType_ = UpdateType::Normal;
    float timeScale_ = 1;
    float duration_ = 0;
    float position_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    int completedLoops_ = 0;
    float delay_ = 0;
    float elapsedDelay_ = 0;
    Ease ease_ = Ease::Unset;
    float overshoot_ = Easing::kDefaultOvershoot;
    float period_ = 0;

public:
    // The callback slots sit right after the fields a step reads (the compact step reads
    // onUpdate, in the same cache line as the timeline), the rarely read ones after them.
    TweenUpdateCallback onUpdate{*this};
    TweenCallback onStart, onPlay, onStepComplete, onComplete, onKill, onPause, onRewind;

protected:
    // Placement inside a sequence.
    float sequencedPosition_ = 0;
    float sequencedEndPosition_ = 0;
    std::uint64_t order_ = 0;
    EaseFunction customEase_;
    const void* target_ = nullptr;
    const void* objectId_ = nullptr;
    std::optional<std::string> stringId_;
    std::optional<int> intId_;
};

// Values of T with + and * float, or Quaternion (slerped).
template <class T>
concept Tweenable =
    std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Evaluates the value at eased fraction f (default start + change * f).
    using Evaluator = std::function<T(const T& start, const T& change, const T& end, float f)>;
    // Adjusts start, end and change at startup (the rotation modes).
    using StartupHook = std::function<void(Tweener&)>;

    Tweener(Getter g, Setter s, T end, float duration);

    TweenPtr From(bool isRelative = false) override;
    // From a given value instead of the current one.
    TweenPtr From(T fromValue, bool setImmediately = true, bool isRelative = false);
    // Changes the end value (and restarts the timeline from the current position's start).
    TweenPtr ChangeEndValue(T newEnd, bool snapStartValue = false);

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }
    const T& changeValue() const { return change_; }
    void SetStartValue(const T& v) {
        DropRecord();
        start_ = v;
    }
    void SetEndValue(const T& v) {
        DropRecord();
        end_ = v;
    }
    void SetChangeValue(const T& v) {
        DropRecord();
        change_ = v;
    }
    void SetEvaluator(Evaluator e) {
        DropRecord();
        evaluate_ = std::move(e);
        plainWrite_ = evaluate_ ? nullptr : PlainWriteOf();
        if (evaluate_) attachRecord_ = nullptr;
    }
    void SetStartupHook(StartupHook h) { startupHook_ = std::move(h); }
    // The compact step calls the setter as its own type F (the type it was made with).
    template <class F>
    void UseTypedSetter();
    // Fixes the ease: later SetEase calls are ignored.
    void LockEase(Ease ease) {
        SetEase(ease);
        easeLocked_ = true;
    }

protected:
    bool Startup() override;
    bool ApplyTween(float prevPosition, int prevCompletedLoops, int newCompletedSteps,
                    bool useInversePosition, UpdateMode mode) override;

private:
    T Evaluate(const T& start, float f) const;
    // The compact step through the function object (made from one, or given an evaluator back).
    PlainWrite PlainWriteOf() {
        typedSetter_ = &setter_;
        if constexpr (std::is_same_v<T, Quaternion>)
            return nullptr;
        else
            return &WritePlain<Setter>;
    }
    template <class F>
    static void WritePlain(Tween& self, float f, int k);
    template <class F>
    static void FillRecord(Tween& self, TweenRecord& record);
    template <class F>
    static void WriteRecord(const TweenRecord& record, float f);
    template <class F>
    static void StepRecords(std::vector<TweenRecord>& list, std::size_t& at, std::size_t end,
                            TweenRecordPass& pass);
    template <class F>
    static void StepForwardRecords(std::vector<TweenRecord>& list, std::size_t& i, std::size_t end,
                                   TweenRecordPass& pass);

    // What a step reads first, in one cache line for a float (the setter's captures sit inside
    // setter_); the getter and the start-up hook run once.
    void* typedSetter_ = nullptr;  // setter_'s own callable (or setter_), for WritePlain
    T start_{};
    T change_{};
    Setter setter_;
    T end_{};
    Evaluator evaluate_;
    Getter getter_;
    StartupHook startupHook_;
};

class Sequence final : public Tween {
public:
    Sequence();
    // Adds at the current end (plus the child's delay).
    SequencePtr Append(const TweenPtr& t);
    // At the start of the last Append, Insert or Join (or the last interval or callback).
    SequencePtr Join(const TweenPtr& t);
    SequencePtr Insert(float atPosition, const TweenPtr& t);
    // At 0, moving everything else later by its length.
    SequencePtr Prepend(const TweenPtr& t);
    SequencePtr AppendInterval(float interval);
    SequencePtr PrependInterval(float interval);
    SequencePtr AppendCallback(TweenCallback::Fn fn);
    SequencePtr PrependCallback(TweenCallback::Fn fn);
    SequencePtr InsertCallback(float atPosition, TweenCallback::Fn fn);

protected:
    bool Startup() override;
    bool ApplyTween(float prevPosition, int prevCompletedLoops, int newCompletedSteps,
                    bool useInversePosition, UpdateMode mode) override;
    void OnRewindChildren(bool includeDelay) override;
    void ForEachChild(const std::function<void(Tween&)>& fn) override;

private:
    struct Item {
        TweenPtr tween;  // null for a callback
        TweenCallback::Fn callback;
        float start = 0;
        float end = 0;
    };
    bool CanAdd(const TweenPtr& t, const char* op) const;
    void Adopt(const TweenPtr& t);
    void Place(const TweenPtr& t, float at);
    void ShiftAll(float by);
    // Moves every item from sequence time `from` to `to`; true to stop (killed meanwhile).
    bool ApplyInternalCycle(float from, float to, UpdateMode mode);

    std::vector<Item> items_;
    float lastInsertion_ = 0;
    float lastSequencedEnd_ = 0;  // the duration so far
};

}  // namespace engine

#include "engine/tween/tweener_impl.h"
