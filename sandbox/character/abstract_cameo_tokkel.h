#pragma once
// A visiting figure: hidden until called in, it walks to its entrance, waits there to be played
// with (reporting when nobody has for a while), and walks out to an exit where it hides. Every
// move is queued for when the figure is idle, so a busy cameo starts walking once it is free.
// Derived figures say what happens when it is ready; the app holds none.
#include <functional>

#include "engine/routines/routine.h"
#include "sandbox/character/tokkel.h"

namespace Tamblin::Character {

class AbstractCameoTokkel : public Tokkel {
    ENGINE_OBJECT(AbstractCameoTokkel, Tokkel)
public:
    bool IsReadyToInteract() const { return isReadyToInteract_; }
    void SetIsReadyToInteract(bool value) { isReadyToInteract_ = value; }
    bool IsEntering() const { return isEntering_; }
    void SetIsEntering(bool value) { isEntering_ = value; }
    bool IsExiting() const { return isExiting_; }
    void SetIsExiting(bool value) { isExiting_ = value; }
    bool IsTransitioning() const { return isEntering_ || isExiting_; }

    void EnterScene(engine::Transform* entrance);
    // Ignored while hidden or already exiting.
    virtual void ExitScene(engine::Transform* exit, bool run = false, bool immediate = false);
    void ResetCameo();
    void ResetTimeout();

    std::function<void(AbstractCameoTokkel*)> OnTimeout;
    float timeoutPeriod = 8.0f;

protected:
    bool CanEnterState(const States::ITokkelState& state) const override;
    virtual void WhenReadyToInteract() = 0;

private:
    void Arrived();
    engine::Routine Timeout();

    engine::Coroutine timeout_;
    bool isReadyToInteract_ = false;
    bool isEntering_ = false;
    bool isExiting_ = false;
};

}  // namespace Tamblin::Character
