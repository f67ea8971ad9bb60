#pragma once
// Template half of tween.h: typed tweeners and Tween::To.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>

namespace engine {

namespace detail {
// Registers a new top-level tween with the current world's tween manager.
void RegisterTween(const TweenPtr& t);
bool TweenSafeMode();

template <class T>
T TweenDefaultEvaluate(const T& start, const T& change, const T& end, float f) {
    if constexpr (std::is_same_v<T, Quaternion>) {
        (void)change;
        return Quaternion::Slerp(start, end, f);
    } else {
        (void)end;
        return start + change * f;
    }
}
}  // namespace detail

template <class T>
TweenerPtr<T> Tween::To(std::type_identity_t<std::function<T()>> getter,
                        std::type_identity_t<std::function<void(T)>> setter, T endValue,
                        float duration) {
    static_assert(Tweenable<T>, "no tween plugin for this value type");
    auto t =
        std::allocate_shared<Tweener<T>>(SlotAllocator<Tweener<T>, SlotStore::Kind::Tweens>(),
                                         std::move(getter), std::move(setter), endValue, duration);
    detail::RegisterTween(t);
    return t;
}

template <class T, class Setter>
requires(!std::is_same_v<std::remove_cvref_t<Setter>, std::function<void(T)>> &&
         std::is_invocable_v<std::remove_cvref_t<Setter>&, T>)
    TweenerPtr<T> Tween::To(std::type_identity_t<std::function<T()>> getter, Setter&& setter,
                            T endValue, float duration) {
    static_assert(Tweenable<T>, "no tween plugin for this value type");
    auto t = std::allocate_shared<Tweener<T>>(
        SlotAllocator<Tweener<T>, SlotStore::Kind::Tweens>(), std::move(getter),
        std::function<void(T)>(std::forward<Setter>(setter)), endValue, duration);
    t->template UseTypedSetter<std::remove_cvref_t<Setter>>();
    detail::RegisterTween(t);
    return t;
}

template <class T>
Tweener<T>::Tweener(Getter g, Setter s, T end, float duration)
    : Tween(TweenType::Tweener), setter_(std::move(s)), end_(end), getter_(std::move(g)) {
    duration_ = duration;
    plainWrite_ = PlainWriteOf();
}

template <class T>
template <class F>
void Tweener<T>::UseTypedSetter() {
    if constexpr (!std::is_same_v<T, Quaternion>) {
        // The function object keeps the callable where it was put: the pointer stays valid.
        if (auto* f = setter_.template target<F>(); f && !evaluate_) {
            typedSetter_ = f;
            plainWrite_ = &WritePlain<F>;
            // The record keeps a copy of the setter and calls it as const, so the copy must act
            // as the stored setter does.
            if constexpr ((std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
                           std::is_same_v<T, Vector3>)&&std::is_trivially_copyable_v<F> &&
                          sizeof(F) <= sizeof(TweenRecord::setter) &&
                          alignof(F) <= alignof(TweenRecord) && std::is_invocable_v<const F&, T>)
                attachRecord_ = &FillRecord<F>;
        }
    }
}

namespace detail {
// A value's parts as the record keeps them.
template <class T>
void StoreParts(const T& v, float* out) {
    if constexpr (std::is_same_v<T, float>) {
        out[0] = v;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        out[0] = v.x;
        out[1] = v.y;
    } else {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    }
}
template <class T>
T LoadParts(const float* in) {
    if constexpr (std::is_same_v<T, float>)
        return in[0];
    else if constexpr (std::is_same_v<T, Vector2>)
        return Vector2(in[0], in[1]);
    else
        return Vector3(in[0], in[1], in[2]);
}
}  // namespace detail

template <class T>
template <class F>
void Tweener<T>::FillRecord(Tween& self, TweenRecord& r) {
    auto& t = static_cast<Tweener&>(self);
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
                  std::is_same_v<T, Vector3>) {
        // The same arithmetic as WritePlain, the incremental offset made once for the loop.
        T start = t.start_;
        if (t.loopType_ == LoopType::Incremental)
            start = t.start_ + t.change_ * static_cast<float>(t.completedLoops_);
        detail::StoreParts(start, r.start);
        detail::StoreParts(t.change_, r.change);
        std::memcpy(r.setter, t.typedSetter_, sizeof(F));
        // Most records move forwards in the frame's own pass on scaled time with the default
        // ease: those have a loop of their own, with none of the others' checks.
        bool forward = t.updateType_ == UpdateType::Normal && !r.independent && !r.inverse &&
                       (t.ease_ == Ease::OutQuad || t.ease_ == Ease::Unset);
        r.step = forward ? &StepForwardRecords<F> : &StepRecords<F>;
    }
}

template <class T>
template <class F>
void Tweener<T>::WriteRecord(const TweenRecord& r, float f) {
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
                  std::is_same_v<T, Vector3>) {
        // Copied out first: the setter may add tweens, which moves the record. A value, not
        // bytes in memory, so its captures stay in registers.
        std::array<unsigned char, sizeof(F)> bytes;
        std::memcpy(bytes.data(), r.setter, sizeof(F));
        const F set = std::bit_cast<F>(bytes);
        set(detail::LoadParts<T>(r.start) + detail::LoadParts<T>(r.change) * f);
    }
}

template <class T>
template <class F>
void Tweener<T>::StepRecords(std::vector<TweenRecord>& list, std::size_t& at, std::size_t end,
                             TweenRecordPass& pass) {
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
                  std::is_same_v<T, Vector3>) {
        // The pass's own step of a record (TweenManager::Update), for this setter type. The
        // index is kept here and handed back as the run ends or a setter throws.
        std::size_t i = at;
        try {
            for (; i < end && i < list.size(); ++i) {
                TweenRecord& r = list[i];
                if (r.step != &StepRecords<F>) break;
                if (r.updateType != static_cast<std::uint8_t>(pass.type)) {
                    // Only the normal pass reads what it saw, and only of the other types.
                    pass.seen |= 1u << r.updateType;
                    continue;
                }
                float dt = (r.independent ? pass.unscaledStep : pass.scaledStep) * r.speed;
                if (std::fabs(dt) < 1e-6f) continue;
                float to = r.position + dt;
                if (!(to > 0 && to < r.duration)) break;  // leaving its loop: the whole step
                r.position = to;
                auto ease = static_cast<Ease>(r.ease);
                float time = r.inverse ? r.duration - to : to;
                if (Easing::HasShape(ease)) {
                    const auto& t = static_cast<const Tweener&>(*(*pass.tweens)[i]);
                    WriteRecord<F>(
                        r, Easing::Evaluate(ease, time, r.duration, t.overshoot_, t.period_));
                } else {
                    WriteRecord<F>(r, Easing::Evaluate(ease, time, r.duration));
                }
            }
        } catch (...) {
            at = i;
            throw;
        }
        at = i;
    }
}

template <class T>
template <class F>
void Tweener<T>::StepForwardRecords(std::vector<TweenRecord>& list, std::size_t& at,
                                    std::size_t end, TweenRecordPass& pass) {
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
                  std::is_same_v<T, Vector3>) {
        // StepRecords for records of the normal type, on scaled time, with the default ease and
        // not inverted; another pass walks past them.
        std::size_t i = at;
        if (pass.type != UpdateType::Normal) {
            while (i < end && i < list.size() && list[i].step == &StepForwardRecords<F>) ++i;
            at = i;
            return;
        }
        const float step = pass.scaledStep;
        try {
            // The bound read again after each setter, which may add or take tweens.
            for (std::size_t n = std::min(end, list.size()); i < n; ++i) {
                TweenRecord& r = list[i];
                if (r.step != &StepForwardRecords<F>) break;
                float dt = step * r.speed;
                if (std::fabs(dt) < 1e-6f) continue;
                float to = r.position + dt;
                if (!(to > 0 && to < r.duration)) break;  // leaving its loop: the whole step
                r.position = to;
                WriteRecord<F>(r, Easing::OutQuad(to / r.duration));
                n = std::min(end, list.size());
            }
        } catch (...) {
            at = i;
            throw;
        }
        at = i;
    }
}

template <class T>
template <class F>
void Tweener<T>::WritePlain(Tween& self, float f, int k) {
    auto& t = static_cast<Tweener&>(self);
    F& set = *static_cast<F*>(t.typedSetter_);
    if constexpr (!std::is_same_v<T, Quaternion>) {
        // The same arithmetic as ApplyTween with the default evaluation, so both write the same.
        if (t.loopType_ == LoopType::Incremental) {
            T start = t.start_ + t.change_ * static_cast<float>(k);
            set(start + t.change_ * f);
        } else {
            set(t.start_ + t.change_ * f);
        }
    }
}

template <class T>
TweenPtr Tweener<T>::From(bool isRelative) {
    return From(end_, true, isRelative);
}

template <class T>
TweenPtr Tweener<T>::From(T fromValue, bool setImmediately, bool isRelative) {
    if (creationLocked_ || isFrom_) return shared_from_this();
    T current;
    try {
        current = getter_();
    } catch (const std::exception& e) {
        if (!SafeMode()) throw;
        ReportSafeModeError("reading the target", &e);
        Kill();
        return shared_from_this();
    }
    if constexpr (!std::is_same_v<T, Quaternion>) {
        if (isRelative) fromValue = current + fromValue;
    }
    isFrom_ = true;
    isRelative_ = false;
    end_ = current;
    start_ = fromValue;
    if (setImmediately) setter_(fromValue);
    return shared_from_this();
}

template <class T>
TweenPtr Tweener<T>::ChangeEndValue(T newEnd, bool snapStartValue) {
    DropRecord();
    end_ = newEnd;
    if (startupDone_) {
        if (snapStartValue) start_ = getter_();
        if constexpr (!std::is_same_v<T, Quaternion>) change_ = end_ - start_;
    }
    return shared_from_this();
}

template <class T>
bool Tweener<T>::Startup() {
    startupDone_ = true;
    if (!isFrom_) {
        try {
            start_ = getter_();
        } catch (const std::exception& e) {
            if (!SafeMode()) throw;
            ReportSafeModeError("reading the start value", &e);
            return false;
        }
        if constexpr (!std::is_same_v<T, Quaternion>) {
            if (isRelative_) end_ = start_ + end_;
        }
    }
    if constexpr (!std::is_same_v<T, Quaternion>) change_ = end_ - start_;
    if (startupHook_) {
        // The hook reads the target too (a path's start, a rotation's start).
        try {
            startupHook_(*this);
        } catch (const std::exception& e) {
            if (!SafeMode()) throw;
            ReportSafeModeError("reading the start value", &e);
            return false;
        }
    }
    if (duration_ <= 0) ease_ = Ease::INTERNAL_Zero;
    return true;
}

template <class T>
T Tweener<T>::Evaluate(const T& start, float f) const {
    return evaluate_ ? evaluate_(start, change_, end_, f)
                     : detail::TweenDefaultEvaluate<T>(start, change_, end_, f);
}

template <class T>
bool Tweener<T>::ApplyTween(float, int, int, bool useInversePosition, UpdateMode) {
    float at = useInversePosition ? duration_ - position_ : position_;
    float f = EaseAt(at, duration_);
    T start = start_;
    if constexpr (!std::is_same_v<T, Quaternion>) {
        if (loopType_ == LoopType::Incremental) {
            int k = position_ >= duration_ ? completedLoops_ - 1 : completedLoops_;
            start = start_ + change_ * static_cast<float>(k);
        }
    }
    if (!SafeMode()) {
        setter_(Evaluate(start, f));
        return false;
    }
    try {
        setter_(Evaluate(start, f));
    } catch (const std::exception& e) {
        ReportSafeModeError("writing the value", &e);
        return true;
    }
    return false;
}

}  // namespace engine
