#pragma once
// The data-driven front of one animator: animations by id. Each enabling learns the animator's
// AnimationState behaviours (which id each state plays, and the parameter that starts it);
// TryStartAnim sets that parameter and follows the animation with a handle that hears Enter,
// the clips' own events (Peak and others) and Exit, and ends at Exit.
//
// The longer TryStartAnim form also ends on a time-out, kAnimationTimeout seconds of scaled
// time after the start, calling its onTimeout first: a sequence waiting for an Exit that never
// comes (a state never entered, a parameter the animator lacks) ends on that path instead.
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "core/services/update_service.h"
#include "engine/core/disposable.h"
#include "engine/events/subscription.h"
#include "interaction/actors/animation/animation_component.h"
#include "interaction/actors/animation/animation_config.h"

namespace engine {
class Animator;
}
namespace Game::Interaction::Endowments {
class ActorAnimationAddons;
}

namespace Game::Interaction::Actors::Animation {

class AnimationState;

class ActorAnimationComponent : public AnimationComponent {
    ENGINE_OBJECT(ActorAnimationComponent, AnimationComponent)
public:
    using AnimEventKind = AnimEventConfig::AnimEventKind;
    using AnimEventDelegate = Quillmoth::Core::Delegate<const std::string&, AnimEventKind>;
    using OnAnimEventCallback = std::function<void(AnimEventKind)>;
    using OnTimeoutCallback = std::function<void()>;

    // Seconds of scaled time after which a handle of the longer TryStartAnim form times out.
    static constexpr float kAnimationTimeout = 10.0f;

    // Follows one started animation; owned by the component's list until disposed.
    class AnimationHandle : public engine::IDisposable,
                            public std::enable_shared_from_this<AnimationHandle> {
    public:
        using HandleDelegate = Quillmoth::Core::Delegate<AnimationHandle*>;

        AnimationHandle(ActorAnimationComponent* animationComponent, std::string animId,
                        OnAnimEventCallback onAnimEvent, OnTimeoutCallback onTimeout);

        const std::string& AnimId() const { return _animId; }
        // Subscribes to the component's events and sets the id's parameter.
        void TryStartAnim(float parameterValue);
        // OnBeforeDispose, then unsubscribes from the component; once.
        void Dispose() override;
        // The time-out path: onTimeout (when set), then Dispose.
        void TimeOut();

        virtual void AddOnBeforeDispose(HandleDelegate handler) {
            OnBeforeDispose.Add(std::move(handler));
        }
        virtual void RemoveOnBeforeDispose(const HandleDelegate& handler) {
            OnBeforeDispose.Remove(handler);
        }

    private:
        friend class ActorAnimationComponent;
        void OnAnimEvent(const std::string& animId, AnimEventKind kind);

        engine::Ref<ActorAnimationComponent> _animationComponent;
        std::string _animId;
        OnAnimEventCallback _onAnimEvent;
        OnTimeoutCallback _onTimeout;
        Quillmoth::Core::DelegateList<AnimationHandle*> OnBeforeDispose;
        bool disposed_ = false;
        engine::DisposablePtr timeout_;
        engine::Subscription animEventSubscription_;  // from the start to the disposal
    };

    engine::Animator* AnimatorComponent() const { return _animator.get(); }
    Endowments::ActorAnimationAddons* Addons() const { return _addons.get(); }

    // Sets the parameter of the id's animation; an unknown id logs an error and sets nothing.
    void SetAnimatorParameter(const std::string& animId, float parameterValue);
    void SetAnimatorParameter(const AnimationParameterConfig& config, float parameterValue);
    // Trigger, Int (truncated toward zero), Float or Bool (not 0) by kind.
    void SetAnimatorParameter(AnimatorParameterKind kind, const std::string& name, float value);

    void TryStartAnim(const std::string& animId, float parameterValue,
                      OnAnimEventCallback onAnimEvent);
    void TryStartAnim(const std::string& animId, float parameterValue,
                      OnAnimEventCallback onAnimEvent, OnTimeoutCallback onTimeout);
    // A live handle follows the id: from TryStartAnim until the id's Exit (or a time-out).
    bool IsAnimPlaying(const std::string& animId) const;

    // Receivers of the clips' events, called by name on the animator's object.
    void Anim_Event(engine::Object* obj);
    void Anim_Null_Event();

    void AddOnAnimEvent(AnimEventDelegate handler) { OnAnimEvent.Add(std::move(handler)); }
    void RemoveOnAnimEvent(const AnimEventDelegate& handler) { OnAnimEvent.Remove(handler); }
    void AddOnAnimNullEvent(Quillmoth::Core::Delegate<> handler) {
        OnAnimNullEvent.Add(std::move(handler));
    }
    void RemoveOnAnimNullEvent(const Quillmoth::Core::Delegate<>& handler) {
        OnAnimNullEvent.Remove(handler);
    }
    void RaiseOnAnimNullEvent() { OnAnimNullEvent.Invoke(); }

    // For scenes built in code.
    void SetAnimator(engine::Animator* animator);
    void SetAddons(Endowments::ActorAnimationAddons* addons);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void OnStateEnter(AnimationState* state, const std::string& animId);
    virtual void OnStateExit(AnimationState* state, const std::string& animId);

private:
    using HandlePtr = std::shared_ptr<AnimationHandle>;

    void StartHandle(const std::string& animId, float parameterValue,
                     OnAnimEventCallback onAnimEvent, OnTimeoutCallback onTimeout, bool timesOut);
    void OnHandleDisposed(AnimationHandle* handle);
    void RaiseAnimEvent(const std::string& animId, AnimEventKind kind);

    std::shared_ptr<Core::UpdateService::Interfaces::IUpdateService> _updateService;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<Endowments::ActorAnimationAddons> _addons;
    std::list<HandlePtr> _animationHandles;
    // This component's listeners on each handle in the list, by handle.
    std::map<const AnimationHandle*, engine::Subscription> handleSubscriptions_;
    // The bound states' enter and exit events, while enabled.
    std::vector<engine::Subscription> stateSubscriptions_;
    std::map<std::string, engine::Ref<AnimationConfig>> _anims;
    Quillmoth::Core::DelegateList<const std::string&, AnimEventKind> OnAnimEvent;
    Quillmoth::Core::DelegateList<> OnAnimNullEvent;
};

// Passes the clip events of an animator on another object to an ActorAnimationComponent.
class AnimatorForwarder : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(AnimatorForwarder, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void Anim_Event(engine::Object* obj);
    void Anim_Null_Event();
    void SetAnimationComponent(ActorAnimationComponent* component) {
        _animationComponent = component;
    }

private:
    engine::Ref<ActorAnimationComponent> _animationComponent;
};

}  // namespace Game::Interaction::Actors::Animation
