/*
 * Lays child tweens, gaps and callbacks out on one timeline and plays it by turning the sequence's
 * position into a position for each child. The adding calls store items with a start and an end in
 * sequence time, until creationLocked_ closes the list, and they keep duration_ equal to
 * lastSequencedEnd_. Startup sorts the items by start, so forward moves walk them front to back
 * and backward moves back to front. ApplyTween splits a normal step at each loop end it crosses,
 * and ApplyInternalCycle then steps the items within each stretch.
 */
#include <algorithm>
#include <limits>

#include "engine/log/log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace engine {

Sequence::Sequence() : Tween(TweenType::Sequence) {
    ease_ = Ease::Linear;
}

// A null t stands for an interval or a callback and skips the tween checks. A child must be
// active, in no sequence yet and not this sequence itself; that refusal is silent, while adding
// after the lock may log a warning.
bool Sequence::CanAdd(const TweenPtr& t, const char* op) const {
    if (creationLocked_) {
        auto* m = TweenManager::TryCurrent();
        if (m && m->logBehaviour != LogBehaviour::ErrorsOnly)
            Debug::LogWarning(fmt::format("Sequence.{}: the sequence has already started", op));
        return false;
    }
    if (t && (!t->IsActive() || t->IsInSequence() || t.get() == this)) return false;
    return true;
}

void Sequence::Adopt(const TweenPtr& t) {
    // The child leaves the active list: from now on only this sequence steps it.
    if (t->manager_) t->manager_->Remove(t);
    t->sequenceParent_ = this;
    t->creationLocked_ = true;
    // With autoKill off, a finished child stays valid, so a later loop or a backward move can step
    // it again.
    t->autoKill_ = false;
    t->isPlaying_ = true;
    // Endless loops become a very large count, because -1 would put the child's end before its
    // start.
    if (t->loops_ == -1) t->loops_ = std::numeric_limits<int>::max();
}

void Sequence::Place(const TweenPtr& t, float at) {
    Adopt(t);
    // The delay is folded into the start and cleared, since MoveTimeline knows no delay. Placed at
    // 2 with a delay of 0.5, a duration of 1 and 3 loops, the child runs from 2.5 to 5.5.
    float start = at + t->delay_;
    t->delay_ = 0;
    t->delayComplete_ = true;
    t->sequencedPosition_ = start;
    t->sequencedEndPosition_ = start + t->duration_ * static_cast<float>(t->loops_);
    lastInsertion_ = start;
    items_.push_back({t, nullptr, start, t->sequencedEndPosition_});
    lastSequencedEnd_ = std::max(lastSequencedEnd_, t->sequencedEndPosition_);
    duration_ = lastSequencedEnd_;
}

void Sequence::ShiftAll(float by) {
    for (auto& item : items_) {
        item.start += by;
        item.end += by;
        if (item.tween) {
            item.tween->sequencedPosition_ += by;
            item.tween->sequencedEndPosition_ += by;
        }
    }
    lastInsertion_ += by;
    lastSequencedEnd_ += by;
    duration_ = lastSequencedEnd_;
}

SequencePtr Sequence::Append(const TweenPtr& t) {
    if (t && CanAdd(t, "Append")) Place(t, lastSequencedEnd_);
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::Join(const TweenPtr& t) {
    if (t && CanAdd(t, "Join")) {
        Place(t, lastInsertion_);
    }
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::Insert(float atPosition, const TweenPtr& t) {
    if (t && CanAdd(t, "Insert")) Place(t, atPosition);
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::Prepend(const TweenPtr& t) {
    if (t && CanAdd(t, "Prepend")) {
        // Adopt has not run yet, so endless loops still read -1 and count as one here. A delay of
        // 0.5 and 2 loops of 1 second move everything else 2.5 later.
        ShiftAll(t->delay_ + t->duration_ * static_cast<float>(t->loops_ == -1 ? 1 : t->loops_));
        float keep = lastSequencedEnd_;
        Place(t, 0);
        lastSequencedEnd_ = std::max(keep, lastSequencedEnd_);
        duration_ = lastSequencedEnd_;
    }
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::AppendInterval(float interval) {
    if (CanAdd(nullptr, "AppendInterval")) {
        // A Join after an interval starts where the gap begins, not where it ends.
        lastInsertion_ = lastSequencedEnd_;
        lastSequencedEnd_ += interval;
        duration_ = lastSequencedEnd_;
    }
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::PrependInterval(float interval) {
    if (CanAdd(nullptr, "PrependInterval")) ShiftAll(interval);
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::InsertCallback(float atPosition, TweenCallback::Fn fn) {
    if (fn && CanAdd(nullptr, "InsertCallback")) {
        lastInsertion_ = atPosition;
        items_.push_back({nullptr, std::move(fn), atPosition, atPosition});
        lastSequencedEnd_ = std::max(lastSequencedEnd_, atPosition);
        duration_ = lastSequencedEnd_;
    }
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::AppendCallback(TweenCallback::Fn fn) {
    return InsertCallback(lastSequencedEnd_, std::move(fn));
}

SequencePtr Sequence::PrependCallback(TweenCallback::Fn fn) {
    if (fn && CanAdd(nullptr, "PrependCallback")) {
        items_.push_back({nullptr, std::move(fn), 0, 0});
        lastInsertion_ = 0;
    }
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

void Sequence::ForEachChild(const std::function<void(Tween&)>& fn) {
    for (auto& item : items_)
        if (item.tween) fn(*item.tween);
}

bool Sequence::Startup() {
    startupDone_ = true;
    bool anyCallback = onStart || onPlay || onUpdate || onStepComplete || onComplete || onKill ||
                       onPause || onRewind;
    // With no items, length or callbacks there is nothing to play, and false makes MoveTimeline
    // ask for the kill.
    if (items_.empty() && !anyCallback && duration_ <= 0) return false;
    // Stable, so items with the same start keep the order they were added in.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
    if (duration_ <= 0) ease_ = Ease::INTERNAL_Zero;
    return true;
}

void Sequence::OnRewindChildren(bool) {
    // Goes from the last item to the first, so where several children write the same value, the
    // earliest one writes last. Children not started or already at 0 are skipped.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        auto& t = it->tween;
        if (!t || !t->startupDone_ || (t->position_ <= 0 && t->completedLoops_ == 0)) continue;
        t->isComplete_ = false;
        t->MoveTimeline(0, 0, UpdateMode::IgnoreOnComplete);
    }
}

bool Sequence::ApplyInternalCycle(float from, float to, UpdateMode mode) {
    bool fireCallbacks = mode == UpdateMode::Update;
    auto visit = [&](Item& item, bool forward) -> bool {
        if (!item.tween) {
            float c = item.start;
            // The from side is excluded and the to side included, so a callback on a step boundary
            // fires once: at 1, it fires in the step 0.5 to 1 but not in 1 to 1.5. Time 0 needs
            // its own case, as no forward step starts before it.
            bool hit =
                forward ? ((from < c || (c == 0 && from == 0)) && c <= to) : (c >= to && c < from);
            if (hit && fireCallbacks) {
                TweenCallback cb;
                cb.Set(item.callback);
                Fire(cb);
            }
            return active_;
        }
        Tween& t = *item.tween;
        float local;
        if (forward) {
            if (to < item.start || from > item.end) return true;
            if (from == item.end && t.isComplete_) return true;
            local = std::max(0.0f, to - item.start);
        } else {
            if (to > item.end || from < item.start) return true;
            if (from == item.start && t.position_ <= 0 && t.completedLoops_ == 0) return true;
            local = std::max(0.0f, to - item.start);
        }
        int loops = t.duration_ > 0 ? static_cast<int>(local / t.duration_) : t.loops_;
        float pos = t.duration_ > 0 ? std::fmod(local, t.duration_) : 0;
        // A move past the child's end lands exactly on it. With a start of 2 and 3 loops of 1
        // second, sequence time 4.5 gives 2 loops and position 0.5, while 6 gives 4 loops, cut to
        // 3 at position 1.
        if (loops >= t.loops_) {
            loops = t.loops_;
            pos = t.duration_;
        }
        if (!forward) t.isComplete_ = false;
        t.isPlaying_ = true;
        t.MoveTimeline(pos, loops, mode);
        return active_;
    };
    if (to >= from) {
        for (auto& item : items_)
            if (!visit(item, true)) return true;
    } else {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
            if (!visit(*it, false)) return true;
    }
    return false;
}

bool Sequence::ApplyTween(float prevPosition, int prevCompletedLoops, int newCompletedSteps,
                          bool useInversePosition, UpdateMode mode) {
    float d = duration_;
    auto eased = [&](float p) { return ease_ == Ease::Linear || d <= 0 ? p : d * EaseAt(p, d); };
    // At exactly d the finished loop is already counted, so the parity test flips: 2 loops done at
    // position d means the way back has just ended, and from becomes 0.
    bool prevInverse =
        loopType_ == LoopType::Yoyo &&
        (prevPosition < d ? prevCompletedLoops % 2 != 0 : prevCompletedLoops % 2 == 0);
    float from = eased(prevPosition);
    if (prevInverse) from = d - from;
    // Resting on the end of a finished loop is the start of the next one.
    bool resting = d > 0 && prevPosition >= d && prevCompletedLoops > 0 &&
                   (loops_ == -1 || prevCompletedLoops < loops_);
    if (resting && loopType_ != LoopType::Yoyo && mode == UpdateMode::Update) {
        OnRewindChildren(false);
        from = 0;
    }
    int loop = prevCompletedLoops;
    int steps = mode == UpdateMode::Update ? newCompletedSteps : 0;
    // Plays each crossed loop to its end, so its last callbacks are not lost. With d = 2 and
    // Restart, a step from 1.5 to 0.25 of the next loop plays 1.5 to 2, rewinds, then plays 0 to
    // 0.25.
    for (int i = 0; i < steps; ++i, ++loop) {
        bool inverse = loopType_ == LoopType::Yoyo && loop % 2 != 0;
        float end = inverse ? 0 : d;
        if (ApplyInternalCycle(from, end, mode)) return false;
        if (i == steps - 1 && position_ >= d) return false;  // stops on this loop's end
        if (loopType_ == LoopType::Yoyo) {
            from = end;
        } else {
            // A new Restart loop rewinds every child, then replays from 0.
            OnRewindChildren(false);
            from = 0;
        }
    }
    float to = eased(position_);
    if (useInversePosition) to = d - to;
    ApplyInternalCycle(from, to, mode);
    return false;
}

}  // namespace engine
