/*
 * Picks a holder for a prop, files it under a hand position and lets it react to being held,
 * released or tapped. The factory owns the holders and sets one up on each request; the collection
 * keeps plain pointers to them, so the factory must outlive its entries. Food and drink holders
 * listen for taps while the prop is held, start a figure state, and get a callback that counts the
 * bite or sip and destroys the prop once it is consumed. The guitar holder waits for the end of a
 * drag instead.
 */
#include "sandbox/character/prop_holders.h"

#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "interaction/gestures/i_touchable.h"
#include "sandbox/character/states/basic_states.h"
#include "sandbox/character/tokkel.h"
#include "sandbox/props/base_prop.h"
#include "sandbox/props/prop_kinds.h"

namespace Tamblin::Character {

namespace {

// The local pointer serves just to tell TryGetComponent which type to look for; its value is
// dropped.
template <class T>
bool Has(AttachPoints::IAttachable* item) {
    T* component = nullptr;
    return item && item->TryGetComponent(component);
}

// Null when the attachable's component is not a BaseProp; the holders check for that before they
// use the result.
Props::BaseProp* AsProp(AttachPoints::IAttachable* item) {
    return item ? dynamic_cast<Props::BaseProp*>(item->AttachableComponent()) : nullptr;
}

}  // namespace

// --- factory and collection ---

void PropHolderFactory::AddPropHolderComponent(std::unique_ptr<IPropHolderComponent> holder) {
    // The order of adding is the order of asking in GetHolder, so a more specific holder has to be
    // added before a broader one.
    if (holder) propHolders_.push_back(std::move(holder));
}

IPropHolderComponent* PropHolderFactory::GetHolder(AttachPoints::IAttachable* item,
                                                   Tokkel* tokkel) {
    // The default holder accepts everything, so it is kept out of the list and used only when no
    // candidate matches.
    IPropHolderComponent* holder = &defaultPropHolder_;
    for (auto& candidate : propHolders_)
        if (candidate->IsIntendedForProp(item)) {
            holder = candidate.get();
            break;
        }
    // The same object comes back for each prop of its kind, so Init has to overwrite whatever the
    // previous prop left in it. The caller must not delete the result.
    holder->Init(item, tokkel);
    holder->SetHeldProp(item);
    return holder;
}

void PropHolderCollection::Add(Props::HoldPosition position, IPropHolderComponent* holder) {
    propHolders_.emplace(position, holder);
}

void PropHolderCollection::HandlePropHeld(Props::HoldPosition position) {
    if (auto it = propHolders_.find(position); it != propHolders_.end())
        it->second->HandlePropHeld();
}

void PropHolderCollection::HandlePropReleased(Props::HoldPosition position) {
    if (auto it = propHolders_.find(position); it != propHolders_.end())
        it->second->HandlePropReleased();
}

bool PropHolderCollection::CanHoldProp(int holdMask) const {
    using Props::HoldPosition;
    if (propHolders_.empty()) return true;
    const int left = static_cast<int>(HoldPosition::LeftHand);
    const int right = static_cast<int>(HoldPosition::RightHand);
    const int both = static_cast<int>(HoldPosition::BothHands);
    // One conflicting bit refuses the whole mask: with a two-handed prop held, a mask that allows
    // the left or right hand fails, whatever else it allows.
    if (Contains(HoldPosition::BothHands) && (holdMask & (left | right)) != 0) return false;
    // The reverse case: with either single hand taken, a mask containing the BothHands bit is
    // refused.
    if (Contains(HoldPosition::LeftHand) || Contains(HoldPosition::RightHand))
        return (holdMask & both) == 0;
    return true;
}

bool PropHolderCollection::DidPerformTapReaction() {
    // Copied: a reaction may release a prop and so change the map.
    auto holders = propHolders_;
    // Asked in the map's key order, the lowest HoldPosition value first. The copy holds only
    // pointers, so a holder whose entry is erased meanwhile can still be called.
    for (auto& [position, holder] : holders)
        if (holder->DidPerformTapReaction()) return true;
    return false;
}

// --- food ---

bool DefaultFoodHolder::IsIntendedForProp(AttachPoints::IAttachable* item) const {
    return Has<Props::Food>(item);
}

void DefaultFoodHolder::Init(AttachPoints::IAttachable* item, Tokkel* tokkel) {
    prop_ = AsProp(item);
    food_ = prop_ ? prop_->GetComponent<Props::Food>() : nullptr;
    // Only logged: the holder is still handed out, but SetEatingState then returns false and the
    // tap is not claimed.
    if (!food_) engine::Debug::LogError("[DefaultFoodHolder] No Food found in passed BaseProp!");
    tokkel_ = tokkel;
    // The holder is reused, so a flag left from an earlier prop would make it claim taps without
    // eating.
    isEating_ = false;
}

void DefaultFoodHolder::HandlePropHeld() {
    // The handler stays on the prop until HandlePropReleased removes the same object and method
    // pair.
    if (prop_)
        prop_->AddOnTap(
            Input::ITouchable::TouchableDelegate(this, &DefaultFoodHolder::HandleFoodTap));
}

void DefaultFoodHolder::HandlePropReleased() {
    if (prop_)
        prop_->RemoveOnTap(
            Input::ITouchable::TouchableDelegate(this, &DefaultFoodHolder::HandleFoodTap));
}

bool DefaultFoodHolder::DidPerformTapReaction() {
    // While a bite is under way the tap is claimed without starting the state again; otherwise it
    // is claimed only if the figure accepts the eating state.
    return isEating_ || SetEatingState();
}

void DefaultFoodHolder::HandleFoodTap(Input::ITouchable*) {
    SetEatingState();
}

bool DefaultFoodHolder::SetEatingState() {
    if (!tokkel_ || !food_) return false;
    isEating_ = tokkel_->TrySetState(std::make_shared<States::EatingState>(
        std::make_shared<States::IdleState>(), food_.get(),
        [this](Props::Food* food) { HandleFoodEaten(food); }));
    // Touch is off while the bite lasts, so further taps on the food don't restart it. If the
    // figure refuses the state, the food stays touchable.
    if (prop_) prop_->SetIsTouchable(!isEating_);
    return isEating_;
}

void DefaultFoodHolder::HandleFoodEaten(Props::Food* food) {
    // Cleared before the null check, so even a callback without food leaves the holder ready for
    // the next tap.
    isEating_ = false;
    if (!food) return;
    // Counted before IsConsumed is asked, so the bite just finished is already included.
    ++food->NumBitesTaken;
    if (!food->IsConsumed()) {
        if (prop_) prop_->SetIsTouchable(true);
        return;
    }
    // Detached while its object still exists; the destruction comes after.
    if (prop_) prop_->Detach();
    HandleFoodConsumed(food);
}

void DefaultFoodHolder::HandleFoodConsumed(Props::Food* food) {
    // Destroys the whole scene object, not just the Food component. Subclasses can override this
    // step alone and keep the bite counting.
    engine::Object::Destroy(food->sceneObject());
}

// --- drink ---

bool DefaultDrinkHolder::IsIntendedForProp(AttachPoints::IAttachable* item) const {
    return Has<Props::Drink>(item);
}

// Same scheme as the food holder: a missing Drink is logged, and the flag is cleared because the
// object serves one drink after another.
void DefaultDrinkHolder::Init(AttachPoints::IAttachable* item, Tokkel* tokkel) {
    prop_ = AsProp(item);
    drink_ = prop_ ? prop_->GetComponent<Props::Drink>() : nullptr;
    if (!drink_)
        engine::Debug::LogError(
            "[DefaultDrinkHolder] No Drink component found in passed BaseProp!");
    tokkel_ = tokkel;
    isDrinking_ = false;
}

void DefaultDrinkHolder::HandlePropHeld() {
    if (prop_)
        prop_->AddOnTap(
            Input::ITouchable::TouchableDelegate(this, &DefaultDrinkHolder::HandleDrinkTap));
}

void DefaultDrinkHolder::HandlePropReleased() {
    if (prop_)
        prop_->RemoveOnTap(
            Input::ITouchable::TouchableDelegate(this, &DefaultDrinkHolder::HandleDrinkTap));
}

bool DefaultDrinkHolder::DidPerformTapReaction() {
    return isDrinking_ || SetDrinkingState();
}

void DefaultDrinkHolder::HandleDrinkTap(Input::ITouchable*) {
    SetDrinkingState();
}

// False without a figure or a drink, which lets the collection ask the next holder. Otherwise the
// figure's answer sets the flag, the drink's touchability and the result alike.
bool DefaultDrinkHolder::SetDrinkingState() {
    if (!tokkel_ || !drink_) return false;
    isDrinking_ = tokkel_->TrySetState(std::make_shared<States::DrinkingState>(
        std::make_shared<States::IdleState>(), drink_.get(),
        [this](Props::Drink* drink) { HandleDrinkDrunk(drink); }));
    if (prop_) prop_->SetIsTouchable(!isDrinking_);
    return isDrinking_;
}

// An unfinished drink becomes touchable again for the next sip; a finished one is detached first
// and then destroyed.
void DefaultDrinkHolder::HandleDrinkDrunk(Props::Drink* drink) {
    isDrinking_ = false;
    if (!drink) return;
    ++drink->NumDrinksTakenn;
    if (!drink->IsConsumed()) {
        if (prop_) prop_->SetIsTouchable(true);
        return;
    }
    if (prop_) prop_->Detach();
    HandleDrinkConsumed(drink);
}

void DefaultDrinkHolder::HandleDrinkConsumed(Props::Drink* drink) {
    engine::Object::Destroy(drink->sceneObject());
}

// --- guitar ---

bool DefaultGuitarHolder::IsIntendedForProp(AttachPoints::IAttachable* item) const {
    return Has<Props::Guitar>(item);
}

void DefaultGuitarHolder::Init(AttachPoints::IAttachable* item, Tokkel* tokkel) {
    tokkel_ = tokkel;
    // Null if the item is not a BaseProp; no drag handler is added then, so playing never starts
    // from a drag.
    guitar_ = AsProp(item);
}

// Being held does not change the state yet; playing begins when the drag ends.
void DefaultGuitarHolder::HandlePropHeld() {
    if (guitar_)
        guitar_->AddOnDragEnd(
            Input::ITouchable::PointerDelegate(this, &DefaultGuitarHolder::HandleGuitarReleased));
}

void DefaultGuitarHolder::HandlePropReleased() {
    // After a finished drag the handler has already removed itself; this removal matters when the
    // guitar is released before that.
    if (guitar_)
        guitar_->RemoveOnDragEnd(
            Input::ITouchable::PointerDelegate(this, &DefaultGuitarHolder::HandleGuitarReleased));
    // Ends the playing state, and is tried even if playing never began.
    if (tokkel_) tokkel_->TrySetState(std::make_shared<States::IdleState>());
}

void DefaultGuitarHolder::HandleGuitarReleased(Input::ITouchable*, engine::PointerEventData*) {
    // Works once per hold: without this, every later drag end would set the playing state again.
    // HandlePropHeld adds the handler anew.
    if (guitar_)
        guitar_->RemoveOnDragEnd(
            Input::ITouchable::PointerDelegate(this, &DefaultGuitarHolder::HandleGuitarReleased));
    if (tokkel_) tokkel_->TrySetState(std::make_shared<States::PlayingGuitarState>());
}

}  // namespace Tamblin::Character
