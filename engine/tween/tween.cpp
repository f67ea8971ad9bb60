/*
 * Holds the shared behaviour of tweens and sequences: settings, playback control, the timeline
 * step and the static calls that act on many tweens. Global settings and the list of running
 * tweens live in the current TweenManager, which the static calls reach through
 * TweenManager::Current. Control calls end in MoveTimeline when they move time; it stores the new
 * position, has the subclass write its value through ApplyTween and then fires callbacks. A true
 * result from it means the caller must have the manager kill the tween. Calls that change what a
 * compact record copies drop that record first, since its step would go on with the old values.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "engine/tween/tween_manager.h"

namespace engine {

namespace detail {

// The tween must already be owned by a shared pointer, because the setters call shared_from_this.
// The ease default goes to tweeners only, so a sequence keeps the Linear ease from its
// constructor.
void RegisterTween(const TweenPtr& t) {
    auto& m = TweenManager::Current();
    if (!m.initialized) Tween::Init();
    auto& d = m.defaults;
    t->SetAutoKill(d.autoKill);
    t->SetUpdate(d.updateType, d.timeScaleIndependent);
    t->SetLoops(1, d.loopType);
    if (t->tweenType() == TweenType::Tweener) t->SetEase(d.ease, d.overshootOrAmplitude, d.period);
    m.Add(t);
}

// Without a manager, safe mode counts as on.
bool TweenSafeMode() {
    auto* m = TweenManager::TryCurrent();
    return !m || m->safeMode;
}

}  // namespace detail

// ---- static entry points ----------------------------------------------------------------------

SequencePtr Tween::NewSequence() {
    auto s = std::make_shared<Sequence>();
    detail::RegisterTween(s);
    return s;
}

void Tween::Init(std::optional<bool> /*recycleAllByDefault*/, std::optional<bool> useSafeMode,
                 std::optional<LogBehaviour> logBehaviour) {
    auto& m = TweenManager::Current();
    // Only the first call has an effect. RegisterTween makes that call without arguments if nobody
    // has, so custom settings must be passed before the first tween is made.
    if (m.initialized) return;
    m.initialized = true;
    // Killed tweens are never pooled here, so a stale handle never turns active again.
    if (useSafeMode) m.safeMode = *useSafeMode;
    if (logBehaviour) m.logBehaviour = *logBehaviour;
}

TweenDefaults& Tween::Defaults() {
    return TweenManager::Current().defaults;
}
float Tween::globalTimeScale() {
    return TweenManager::Current().timeScale;
}
void Tween::SetGlobalTimeScale(float scale) {
    TweenManager::Current().timeScale = scale;
}
float Tween::unscaledTimeScale() {
    return TweenManager::Current().unscaledTimeScale;
}
void Tween::SetUnscaledTimeScale(float scale) {
    TweenManager::Current().unscaledTimeScale = scale;
}
bool Tween::useSafeMode() {
    return TweenManager::Current().safeMode;
}
void Tween::SetUseSafeMode(bool on) {
    TweenManager::Current().safeMode = on;
}
LogBehaviour Tween::logBehaviour() {
    return TweenManager::Current().logBehaviour;
}
void Tween::SetLogBehaviour(LogBehaviour behaviour) {
    TweenManager::Current().logBehaviour = behaviour;
}

void Tween::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    TweenManager::Current().Update(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

namespace {

bool MatchesObject(const Tween& t, const void* x) {
    // A null x matches nothing; otherwise it would match every tween that has no target or id.
    return x && (t.objectId() == x || t.target() == x);
}
bool MatchesString(const Tween& t, const std::string& id) {
    return t.stringId() && *t.stringId() == id;
}
bool MatchesInt(const Tween& t, int id) {
    return t.intId() && *t.intId() == id;
}

template <class Pred>
int KillWhere(Pred pred, bool complete) {
    return TweenManager::Current().KillMatching(pred, complete);
}

template <class Pred>
int CompleteWhere(Pred pred, bool withCallbacks) {
    int n = 0;
    TweenManager::Current().ForEachMatching(pred, [&](Tween& t) {
        // Counted before Complete runs, because afterwards IsComplete would already be true.
        // Endless tweens are left out, as Complete cannot finish them.
        if (t.Loops() != -1 && !t.IsComplete()) ++n;
        t.Complete(withCallbacks);
    });
    return n;
}

template <class Pred>
bool AnyWhere(Pred pred, bool playing) {
    bool any = false;
    TweenManager::Current().ForEachListed([&](const Tween& t) {
        // ForEachListed applies no filter of ours, so activity is tested here, before the
        // predicate.
        any = any || (t.IsActive() && pred(t) && (!playing || t.IsPlaying()));
    });
    return any;
}

}  // namespace

int Tween::KillTweens(const void* x, bool complete) {
    return KillWhere([x](const Tween& t) { return MatchesObject(t, x); }, complete);
}
int Tween::KillTweens(const std::string& id, bool complete) {
    return KillWhere([&id](const Tween& t) { return MatchesString(t, id); }, complete);
}
int Tween::KillTweens(int id, bool complete) {
    return KillWhere([id](const Tween& t) { return MatchesInt(t, id); }, complete);
}
int Tween::KillAllTweens(bool complete) {
    return TweenManager::Current().KillAll(complete);
}
int Tween::CompleteTweens(const void* x, bool withCallbacks) {
    return CompleteWhere([x](const Tween& t) { return MatchesObject(t, x); }, withCallbacks);
}
int Tween::CompleteTweens(const std::string& id, bool withCallbacks) {
    return CompleteWhere([&id](const Tween& t) { return MatchesString(t, id); }, withCallbacks);
}
int Tween::CompleteTweens(int id, bool withCallbacks) {
    return CompleteWhere([id](const Tween& t) { return MatchesInt(t, id); }, withCallbacks);
}
int Tween::PauseTweens(const void* x) {
    return TweenManager::Current().ForEachMatching(
        [x](const Tween& t) { return MatchesObject(t, x); }, [](Tween& t) { t.Pause(); });
}
int Tween::PlayTweens(const void* x) {
    return TweenManager::Current().ForEachMatching(
        [x](const Tween& t) { return MatchesObject(t, x); }, [](Tween& t) { t.Play(); });
}
bool Tween::IsTweening(const void* x, bool playing) {
    return AnyWhere([x](const Tween& t) { return MatchesObject(t, x); }, playing);
}
bool Tween::IsTweening(const std::string& id, bool playing) {
    return AnyWhere([&id](const Tween& t) { return MatchesString(t, id); }, playing);
}
bool Tween::IsTweening(int id, bool playing) {
    return AnyWhere([id](const Tween& t) { return MatchesInt(t, id); }, playing);
}
int Tween::TotalActiveTweens() {
    int n = 0;
    TweenManager::Current().ForEachListed([&](const Tween& t) { n += t.IsActive() ? 1 : 0; });
    return n;
}
int Tween::TotalPlayingTweens() {
    int n = 0;
    TweenManager::Current().ForEachListed([&](const Tween& t) { n += t.IsPlaying() ? 1 : 0; });
    return n;
}

// ---- settings ---------------------------------------------------------------------------------

Tween::Tween(TweenType type) : type_(type) {}
Tween::~Tween() = default;

TweenPtr Tween::SetEase(Ease ease) {
    // The missing shape values are read from the defaults at the time of this call; later changes
    // to the defaults do not reach this tween.
    auto& d = TweenManager::Current().defaults;
    return SetEase(ease, d.overshootOrAmplitude, d.period);
}

TweenPtr Tween::SetEase(Ease ease, float overshoot) {
    return SetEase(ease, overshoot, TweenManager::Current().defaults.period);
}

TweenPtr Tween::SetEase(Ease ease, float amplitude, float period) {
    // The record carries its own copy of the ease, so it has to go before ease_ changes. It is
    // dropped even when the ease is locked and the call then changes nothing.
    DropRecord();
    if (easeLocked_) return shared_from_this();
    ease_ = ease;
    bool flash = ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash ||
                 ease == Ease::InOutFlash;
    // The flash eases get a whole number here: 3.7 becomes 3.
    overshoot_ = flash ? std::trunc(amplitude) : amplitude;
    period_ = period;
    // Cleared so that no function from an earlier custom ease stays behind.
    customEase_ = nullptr;
    return shared_from_this();
}

TweenPtr Tween::SetEase(AnimationCurve curve) {
    // The curve spans the last key's time: the loop fraction is scaled onto it, unclamped.
    float last = curve.length() > 0 ? curve[curve.length() - 1].time : 1.0f;
    return SetEase([curve = std::move(curve), last](float time, float duration, float, float) {
        // With the last key at 2, a quarter of the loop reads the curve at 0.5. A curve without
        // keys is read over 0 to 1.
        return curve.Evaluate(time / duration * last);
    });
}

TweenPtr Tween::SetEase(EaseFunction fn) {
    DropRecord();
    if (easeLocked_) return shared_from_this();
    // An empty function is accepted too: EaseAt then falls through to Easing::Evaluate, which
    // treats INTERNAL_Custom as Linear.
    ease_ = Ease::INTERNAL_Custom;
    customEase_ = std::move(fn);
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, std::optional<LoopType> type) {
    // Once locked, the call is ignored, since a parent sequence has already computed the child's
    // end from loops_.
    if (creationLocked_) return shared_from_this();
    if (loops < -1)
        loops = -1;
    else if (loops == 0)
        loops = 1;
    loops_ = loops;
    if (type) loopType_ = *type;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float delay) {
    if (creationLocked_) return shared_from_this();
    if (type_ == TweenType::Sequence) {
        // A sequence has no delay of its own: the wait becomes a gap at its front. It therefore
        // counts towards the duration, is repeated by every loop, and adds up if this is called
        // again.
        static_cast<Sequence*>(this)->PrependInterval(delay);
        return shared_from_this();
    }
    delay_ = delay;
    delayComplete_ = delay <= 0;
    return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    if (!creationLocked_) autoKill_ = autoKill;
    return shared_from_this();
}

TweenPtr Tween::SetId(const void* id) {
    // The pointer is only compared by address. Object, string and int ids sit in separate fields,
    // so setting one does not replace another.
    objectId_ = id;
    return shared_from_this();
}
TweenPtr Tween::SetId(std::string id) {
    stringId_ = std::move(id);
    return shared_from_this();
}
TweenPtr Tween::SetId(int id) {
    intId_ = id;
    return shared_from_this();
}
TweenPtr Tween::SetTarget(const void* target) {
    target_ = target;
    return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool isIndependentUpdate) {
    return SetUpdate(updateType_, isIndependentUpdate);
}
TweenPtr Tween::SetUpdate(UpdateType type, bool isIndependentUpdate) {
    DropRecord();
    updateType_ = type;
    isIndependentUpdate_ = isIndependentUpdate;
    if (manager_) manager_->NoteUpdateType(type);
    return shared_from_this();
}
TweenPtr Tween::SetRelative(bool isRelative) {
    // A tween turned into a From tween keeps the relative flag it has.
    if (!creationLocked_ && !isFrom_) isRelative_ = isRelative;
    return shared_from_this();
}
TweenPtr Tween::SetTimeScale(float scale) {
    DropRecord();
    timeScale_ = scale;
    return shared_from_this();
}
TweenPtr Tween::From(bool) {
    // Does nothing here; Tweener overrides it, so on a sequence the call has no effect.
    return shared_from_this();
}

// Each generated method replaces all handlers in its slot, including those added with +=, and an
// empty function just clears it.
#define ENGINE_TWEEN_CALLBACK(Name, slot)        \
    TweenPtr Tween::Name(TweenCallback::Fn fn) { \
        DropRecord();                            \
        slot.Set(std::move(fn));                 \
        return shared_from_this();               \
    }
ENGINE_TWEEN_CALLBACK(OnStart, onStart)
ENGINE_TWEEN_CALLBACK(OnPlay, onPlay)
ENGINE_TWEEN_CALLBACK(OnUpdate, onUpdate)
ENGINE_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
ENGINE_TWEEN_CALLBACK(OnComplete, onComplete)
ENGINE_TWEEN_CALLBACK(OnKill, onKill)
ENGINE_TWEEN_CALLBACK(OnPause, onPause)
ENGINE_TWEEN_CALLBACK(OnRewind, onRewind)
#undef ENGINE_TWEEN_CALLBACK

// ---- timeline ---------------------------------------------------------------------------------

bool Tween::SafeMode() const {
    return manager_ ? manager_->safeMode : detail::TweenSafeMode();
}

void Tween::ReportSafeModeError(const char* what, const std::exception* e) {
    auto* m = TweenManager::TryCurrent();
    if (!m || m->logBehaviour == LogBehaviour::ErrorsOnly) return;
    Debug::LogWarning(
        fmt::format("Tween: an exception was caught while {} and the tween goes on or is "
                    "killed: {}",
                    what, e ? DescribeException(*e) : std::string("unknown exception")));
}

void Tween::FireSet(const TweenCallback& cb) {
    // Outside safe mode an exception from a handler passes on to whoever moved the tween. In safe
    // mode it is caught, so the remaining handlers of this slot are skipped but the tween goes on.
    if (!SafeMode()) {
        cb();
        return;
    }
    try {
        cb();
    } catch (const std::exception& e) {
        ReportSafeModeError("running a callback", &e);
    } catch (...) {
        ReportSafeModeError("running a callback", nullptr);
    }
}

// The new state is stored before ApplyTween and the callbacks run, so handlers see the position
// already reached. Any handler may kill the tween, hence the active_ test after each one; the
// result is then false, because no further kill is needed. The callbacks follow in the order
// update, rewind, step complete, complete, pause.
bool Tween::MoveTimeline(float toPosition, int toCompletedLoops, UpdateMode mode) {
    if (!startupDone_ && !Startup()) return true;
    // A jump leaves playedOnce_ false, so OnStart still fires at the first normal step after it.
    if (!playedOnce_ && mode == UpdateMode::Update) {
        playedOnce_ = true;
        Fire(onStart);
        if (!active_) return false;
        Fire(onPlay);
        if (!active_) return false;
    }
    float prevPosition = position_;
    int prevCompletedLoops = completedLoops_;
    completedLoops_ = toCompletedLoops;
    bool wasRewound = position_ <= 0 && prevCompletedLoops <= 0;
    bool wasComplete = isComplete_;
    // Endless tweens skip this, as no loop count can complete them.
    if (loops_ != -1) isComplete_ = completedLoops_ == loops_;
    int newCompletedSteps = 0;
    if (mode == UpdateMode::Update)
        newCompletedSteps = std::max(0, completedLoops_ - prevCompletedLoops);
    position_ = toPosition;
    if (position_ > duration_) {
        position_ = duration_;
    } else if (position_ <= 0) {
        // Position 0 after a finished loop is stored as the end of that loop. With a duration of
        // 2, one loop done and position 0 becomes position 2, so the value rests on the loop's end
        // until the next step.
        position_ = completedLoops_ > 0 || isComplete_ ? duration_ : 0;
    }
    bool wasPlaying = isPlaying_;
    if (isPlaying_) isPlaying_ = !isComplete_;
    // On a loop's end the finished loop is already counted, so the parity flips. One loop done at
    // mid-position is on the way back; two loops done at position duration_ is the end of the way
    // back, which is inverse as well.
    bool useInverse = loopType_ == LoopType::Yoyo &&
                      (position_ < duration_ ? completedLoops_ % 2 != 0 : completedLoops_ % 2 == 0);
    if (ApplyTween(prevPosition, prevCompletedLoops, newCompletedSteps, useInverse, mode))
        return true;
    if (!active_) return false;
    if (mode != UpdateMode::IgnoreOnUpdate) Fire(onUpdate);
    if (!active_) return false;
    if (position_ <= 0 && completedLoops_ <= 0 && !wasRewound) Fire(onRewind);
    for (int i = 0; i < newCompletedSteps && active_; ++i) Fire(onStepComplete);
    if (!active_) return false;
    if (isComplete_ && !wasComplete && mode != UpdateMode::IgnoreOnComplete) Fire(onComplete);
    if (!active_) return false;
    // Finishing also counts as a pause when the tween is kept alive, but not when autoKill is
    // about to remove it.
    if (!isPlaying_ && wasPlaying && (!isComplete_ || !autoKill_)) Fire(onPause);
    return autoKill_ && isComplete_;
}

bool Tween::CompleteTimeline(UpdateMode mode) {
    if (loops_ == -1 || isComplete_) return false;
    bool kill = MoveTimeline(duration_, loops_, mode);
    isPlaying_ = false;
    return kill || (autoKill_ && isComplete_);
}

// ---- control ----------------------------------------------------------------------------------

void Tween::Kill(bool complete) {
    DropRecord();
    // A child of a sequence cannot be killed on its own; only its parent steps it. The other
    // control calls begin with the same test.
    if (!active_ || sequenceParent_) return;
    if (complete && loops_ != -1) {
        creationLocked_ = true;
        // Goto leaves out OnStart and OnStepComplete, while OnUpdate and OnComplete still fire.
        CompleteTimeline(UpdateMode::Goto);
    }
    if (manager_)
        manager_->Kill(*this);
    else
        active_ = false;
}

void Tween::Complete(bool withCallbacks) {
    DropRecord();
    if (!active_ || sequenceParent_) return;
    creationLocked_ = true;
    if (CompleteTimeline(withCallbacks ? UpdateMode::Update : UpdateMode::Goto) && manager_)
        manager_->Kill(*this);
}

void Tween::Pause() {
    DropRecord();
    if (!active_ || sequenceParent_ || !isPlaying_) return;
    isPlaying_ = false;
    Fire(onPause);
}

void Tween::Play() {
    DropRecord();
    if (!active_ || sequenceParent_ || isPlaying_ || isComplete_) return;
    isPlaying_ = true;
    // Before the first normal step OnPlay stays silent here, because MoveTimeline fires it then;
    // otherwise it would fire twice.
    if (playedOnce_ && delayComplete_) Fire(onPlay);
}

void Tween::TogglePause() {
    if (isPlaying_)
        Pause();
    else
        Play();
}

void Tween::Rewind(bool includeDelay) {
    DropRecord();
    if (!active_ || sequenceParent_) return;
    creationLocked_ = true;
    bool wasPlaying = isPlaying_;
    // Cleared before the move, so MoveTimeline sees a tween that was not playing and fires no
    // OnPause; the one below is then the only one.
    isPlaying_ = false;
    if (includeDelay) {
        delayComplete_ = delay_ <= 0;
        elapsedDelay_ = 0;
    }
    // A tween that has not started is moved as well: this runs Startup and writes its start value.
    if (position_ > 0 || completedLoops_ > 0 || !startupDone_) {
        isComplete_ = false;
        if (MoveTimeline(0, 0, UpdateMode::Goto)) {
            if (manager_) manager_->Kill(*this);
            return;
        }
        if (wasPlaying) Fire(onPause);
    }
}

void Tween::Restart(bool includeDelay, float changeDelayTo) {
    DropRecord();
    if (!active_ || sequenceParent_) return;
    bool wasPaused = !isPlaying_;
    // Only tweeners take a new delay, since a sequence holds its delay as an interval among its
    // items. A negative value keeps the current delay.
    if (changeDelayTo >= 0 && type_ == TweenType::Tweener) delay_ = changeDelayTo;
    bool hadPause = static_cast<bool>(onPause);
    TweenCallback pause = onPause;
    // Restarting passes through a rewind, which does not count as a pause.
    if (hadPause) onPause.Clear();
    Rewind(includeDelay);
    // Put back before the active_ test, so the slot is restored even if a handler killed the tween
    // during the rewind.
    if (hadPause) onPause = pause;
    if (!includeDelay) delayComplete_ = true;
    if (!active_) return;
    isPlaying_ = true;
    if (wasPaused && playedOnce_ && delayComplete_) Fire(onPlay);
}

void Tween::Goto(float to, bool andPlay) {
    DropRecord();
    if (!active_ || sequenceParent_) return;
    creationLocked_ = true;
    if (to < 0) to = 0;
    if (!startupDone_ && !Startup()) {
        if (manager_) manager_->Kill(*this);
        return;
    }
    // Splits the time into whole loops and a rest. With 3 loops of 2 seconds, 5 gives 2 loops and
    // position 1, while 6 or more gives all 3 loops at position 2, the very end.
    int loops = duration_ > 0 ? static_cast<int>(to / duration_) : loops_;
    float pos = duration_ > 0 ? std::fmod(to, duration_) : 0;
    if (loops_ != -1 && loops >= loops_) {
        loops = loops_;
        pos = duration_;
    }
    isPlaying_ = andPlay;
    // The jump counts the delay as fully waited, so playing on does not wait again.
    delayComplete_ = true;
    elapsedDelay_ = delay_;
    if (MoveTimeline(pos, loops, UpdateMode::Goto) && manager_) manager_->Kill(*this);
}

// ---- info -------------------------------------------------------------------------------------

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    return loops_ == -1 ? std::numeric_limits<float>::infinity()
                        : duration_ * static_cast<float>(loops_);
}

float Tween::Elapsed(bool includeLoops) const {
    float position = CurrentPosition();
    if (!includeLoops) return position;
    // On a loop's end completedLoops_ already includes that loop, so it must not be added again.
    // With a duration of 2, one loop done and position 2, the result is 0 * 2 + 2 = 2, not 4.
    int loops = position >= duration_ ? completedLoops_ - 1 : completedLoops_;
    return static_cast<float>(loops) * duration_ + position;
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    if (includeLoops) {
        // Endless or zero-length tweens have no total to divide by and report 0. Otherwise the
        // result is a fraction: 3 of 6 seconds gives 0.5.
        if (loops_ == -1 || duration_ <= 0) return 0;
        return Elapsed(true) / Duration(true);
    }
    return duration_ > 0 ? CurrentPosition() / duration_ : 0;
}

float Tween::CurrentPosition() const {
    // While a record exists, position_ is out of date, so readers must come through here.
    return recordSlot_ != kNoRecord && manager_ ? manager_->RecordOf(*this).position : position_;
}

void Tween::DropRecordNow() {
    if (manager_) manager_->DropRecord(*this);
    recordSlot_ = kNoRecord;
}

void TweenUpdateCallback::Set(Fn fn) {
    // Set and Add hide the base versions and do not override them. They must be called on this
    // type, because a call through a TweenCallback reference would leave the record in place and
    // the handler would not fire.
    owner_.DropRecord();
    TweenCallback::Set(std::move(fn));
}

void TweenUpdateCallback::Add(Fn fn) {
    owner_.DropRecord();
    TweenCallback::Add(std::move(fn));
}

}  // namespace engine
