#pragma once
// What holding a prop means for a figure: food is eaten and a drink drunk when tapped, a guitar is
// played once let go of, anything else is carried. The figure keeps one holder per occupied hand
// position and asks them first when it is tapped; each kind has one holder object per figure,
// made by the figure's factory, serving every prop of that kind.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/attach_points/attachable.h"

namespace Tamblin::Input {
class ITouchable;
}
namespace Tamblin::Props {
class BaseProp;
class Drink;
class Food;
}  // namespace Tamblin::Props

namespace Tamblin::Character {

class Tokkel;

class IPropHolderComponent {
public:
    virtual ~IPropHolderComponent() = default;
    virtual bool IsIntendedForProp(AttachPoints::IAttachable* item) const = 0;
    virtual AttachPoints::IAttachable* HeldProp() const = 0;
    virtual void SetHeldProp(AttachPoints::IAttachable* item) = 0;
    virtual void Init(AttachPoints::IAttachable* item, Tokkel* tokkel) = 0;
    virtual void HandlePropHeld() = 0;
    virtual void HandlePropReleased() = 0;
    virtual bool DidPerformTapReaction() = 0;
};

class PropHolderBase : public IPropHolderComponent {
public:
    AttachPoints::IAttachable* HeldProp() const override { return heldProp_; }
    void SetHeldProp(AttachPoints::IAttachable* item) override { heldProp_ = item; }

private:
    AttachPoints::IAttachable* heldProp_ = nullptr;
};

// Anything without a special holder: carried, and a tap on the figure is claimed.
class DefaultPropHolder : public PropHolderBase {
public:
    bool IsIntendedForProp(AttachPoints::IAttachable*) const override { return true; }
    void Init(AttachPoints::IAttachable*, Tokkel*) override {}
    void HandlePropHeld() override {}
    void HandlePropReleased() override {}
    bool DidPerformTapReaction() override { return true; }
};

class DefaultFoodHolder : public PropHolderBase {
public:
    bool IsIntendedForProp(AttachPoints::IAttachable* item) const override;
    void Init(AttachPoints::IAttachable* item, Tokkel* tokkel) override;
    void HandlePropHeld() override;
    void HandlePropReleased() override;
    bool DidPerformTapReaction() override;

    virtual void HandleFoodTap(Input::ITouchable* touchable);
    virtual bool SetEatingState();
    virtual void HandleFoodEaten(Props::Food* food);
    virtual void HandleFoodConsumed(Props::Food* food);
    bool IsEating() const { return isEating_; }

private:
    engine::Ref<Props::Food> food_;
    engine::Ref<Props::BaseProp> prop_;
    Tokkel* tokkel_ = nullptr;
    bool isEating_ = false;
};

class DefaultDrinkHolder : public PropHolderBase {
public:
    bool IsIntendedForProp(AttachPoints::IAttachable* item) const override;
    void Init(AttachPoints::IAttachable* item, Tokkel* tokkel) override;
    void HandlePropHeld() override;
    void HandlePropReleased() override;
    bool DidPerformTapReaction() override;

    virtual void HandleDrinkTap(Input::ITouchable* touchable);
    virtual bool SetDrinkingState();
    virtual void HandleDrinkDrunk(Props::Drink* drink);
    virtual void HandleDrinkConsumed(Props::Drink* drink);
    bool IsDrinking() const { return isDrinking_; }

private:
    engine::Ref<Props::Drink> drink_;
    engine::Ref<Props::BaseProp> prop_;
    Tokkel* tokkel_ = nullptr;
    bool isDrinking_ = false;
};

class DefaultGuitarHolder : public PropHolderBase {
public:
    bool IsIntendedForProp(AttachPoints::IAttachable* item) const override;
    void Init(AttachPoints::IAttachable* item, Tokkel* tokkel) override;
    void HandlePropHeld() override;
    void HandlePropReleased() override;
    bool DidPerformTapReaction() override { return true; }

    virtual void HandleGuitarReleased(Input::ITouchable* touchable, engine::PointerEventData* data);

private:
    Tokkel* tokkel_ = nullptr;
    engine::Ref<Props::BaseProp> guitar_;
};

class PropHolderFactory {
public:
    void AddPropHolderComponent(std::unique_ptr<IPropHolderComponent> holder);
    // The first registered holder meant for the item, else the default one, set up for it.
    virtual IPropHolderComponent* GetHolder(AttachPoints::IAttachable* item, Tokkel* tokkel);
    virtual ~PropHolderFactory() = default;

private:
    DefaultPropHolder defaultPropHolder_;
    std::vector<std::unique_ptr<IPropHolderComponent>> propHolders_;
};

class PropHolderCollection {
public:
    // A position holds one holder; adding to a taken one is ignored.
    void Add(Props::HoldPosition position, IPropHolderComponent* holder);
    void Remove(Props::HoldPosition position) { propHolders_.erase(position); }
    void Clear() { propHolders_.clear(); }
    int Count() const { return static_cast<int>(propHolders_.size()); }
    bool Contains(Props::HoldPosition position) const { return propHolders_.count(position) > 0; }
    void HandlePropHeld(Props::HoldPosition position);
    void HandlePropReleased(Props::HoldPosition position);
    // Whether a prop with that hold mask may join the held ones.
    bool CanHoldProp(int holdMask) const;
    // The holders asked in turn; the first that claims the tap ends the round.
    bool DidPerformTapReaction();

private:
    std::map<Props::HoldPosition, IPropHolderComponent*> propHolders_;
};

}  // namespace Tamblin::Character
