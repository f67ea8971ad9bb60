/*
 * Parks items as children of points and keeps the point, its group, the item and a prop's owner
 * informed of each change. Take and Detach change the point's own state first, then tell the item,
 * the listeners and the group; the prop points call them through the base Attach and Detach and
 * tell their owner last. Items are held as component refs and cast back to IAttachable on each
 * read. Attaching reserves the whole group for the item, and detaching releases it.
 */
#include "sandbox/attach_points/attach_point.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::AttachPoints {

namespace {

// Null for a null component and for one that does not implement IAttachable, so a wrong designer
// setting reads as an empty point.
IAttachable* AsAttachable(engine::Component* component) {
    return dynamic_cast<IAttachable*>(component);
}

engine::Component* ComponentOf(IAttachable* item) {
    return item ? item->AttachableComponent() : nullptr;
}

// The first component implementing I on the object or an ancestor; an error naming the root
// when there is none.
template <class I>
engine::Component* FindOwner(engine::Transform* from, const char* what) {
    // Starts at the object itself and climbs, so the nearest owner wins.
    for (auto* at = from; at; at = at->parent())
        for (auto* component : at->sceneObject()->GetComponents<engine::Component>())
            if (dynamic_cast<I*>(component)) return component;
    engine::Debug::LogError(std::string("Required ") + what + " not found in (" +
                            from->root()->sceneObject()->name() + ")");
    return nullptr;
}

}  // namespace

engine::Transform* IAttachable::AttachableTransform() {
    auto* component = AttachableComponent();
    return component ? component->transform() : nullptr;
}

float AttachPoint::CalculateScreenSnapDistance(float screenPercentage) {
    return static_cast<float>(engine::Screen::height()) * screenPercentage;
}

// Turns the fraction into pixels: 0.085 of a 1080-pixel height is 91.8. The result is stored, so a
// later change of screen height counts only after SetSnapDistance runs again.
void AttachPoint::Awake() {
    screenSnapDistance = CalculateScreenSnapDistance(snapDistance);
}

void AttachPoint::Start() {
    IAttachable* item = Attached();
    if (!item || !item->AttachableTransform()) return;
    auto* parent = item->AttachableTransform()->parent();
    // An item already placed under this point has no former parent to return to. Recording the
    // point itself would make Detach leave the item here.
    originalParent = parent == transform() ? nullptr : parent;
    Park(item);
    // An item that starts attached is told, but OnItemAttached is not fired from here and a prop's
    // owner gets no attach notice.
    item->HandleAttachedToPoint(this);
    if (auto* group = Group()) group->SetReservedFor(item);
}

IAttachable* AttachPoint::Attached() const {
    return AsAttachable(attachedItem.get());
}

IAttachable* AttachPoint::Reserved() const {
    return AsAttachable(reserved.get());
}

void AttachPoint::SetAttached(IAttachable* item) {
    attachedItem = ComponentOf(item);
}

bool AttachPoint::IsAvailable() const {
    return !Attached() && !Reserved();
}

// IsAvailable is virtual, so a PropHoldPoint also asks its owner here. An item that already
// occupies the point or holds its reservation passes without that question.
bool AttachPoint::CanAttach(IAttachable* item) const {
    return IsAvailable() || IsOccupiedBy(item) || IsReservedFor(item);
}

void AttachPoint::SetReservedItem(IAttachable* item) {
    reserved = ComponentOf(item);
}

// A null item never counts as the holder, so passing null clears the reservation and returns true.
bool AttachPoint::ReserveFor(IAttachable* item) {
    if (IsReservedFor(item)) return false;
    reserved = ComponentOf(item);
    return true;
}

// Only the item that holds the reservation can give it up; a call for another item changes
// nothing.
bool AttachPoint::CancelReservationFor(IAttachable* item) {
    if (!IsReservedFor(item)) return false;
    reserved = nullptr;
    return true;
}

// Needs a non-null item with a transform, and replaces its parent, so callers record the old one
// beforehand.
void AttachPoint::Park(IAttachable* item) {
    auto* moved = item->AttachableTransform();
    moved->SetParent(transform(), false);
    moved->SetPositionAndRotation(transform()->position(), transform()->rotation());
}

bool AttachPoint::Attach(IAttachable* item) {
    // CanAttach accepts the item already parked here, hence the separate test: taking it twice
    // would record this point as its original parent.
    if (!item || !item->AttachableTransform() || !CanAttach(item) || IsOccupiedBy(item))
        return false;
    Take(item);
    return true;
}

void AttachPoint::Take(IAttachable* item) {
    // Set before the notices, so the item and the listeners find the point occupied.
    SetAttached(item);
    originalParent = item->AttachableTransform()->parent();
    Park(item);
    item->HandleAttachedToPoint(this);
    InvokeItemAttachEvent(item);
    // This point is reserved too if it is a member, so no member is available to other items while
    // this one stays.
    if (auto* group = Group()) group->SetReservedFor(item);
}

bool AttachPoint::Detach(IAttachable* item) {
    if (!IsOccupiedBy(item)) return false;
    if (auto* moved = item->AttachableTransform()) moved->SetParent(originalParent.get(), true);
    // Cleared before the notices, so a handler finds this point empty. The reservation goes
    // directly, not through CancelReservationFor, so a prop's owner hears of the detachment but
    // gets no unreserve notice.
    attachedItem = nullptr;
    originalParent = nullptr;
    reserved = nullptr;
    item->HandleDetachedFromPoint(this);
    InvokeItemDetachEvent(item);
    if (auto* group = Group()) group->CancelReservationFor(item);
    return true;
}

void AttachPoint::InvokeItemAttachEvent(IAttachable* item) {
    OnItemAttached.Invoke(item, this);
}

void AttachPoint::InvokeItemDetachEvent(IAttachable* item) {
    OnItemDetached.Invoke(item, this);
}

void AttachPointGroup::Awake() {
    // Loops over a copy because Add can append to attachPoints, which would invalidate iterators
    // into it.
    const auto listed = attachPoints;
    for (const auto& point : listed) Add(point.get());
}

void AttachPointGroup::Add(AttachPoint* point) {
    if (!point) return;
    const auto isPoint = [point](const engine::Ref<AttachPoint>& p) { return p.get() == point; };
    // Membership and the designer's list are checked apart, because a point may be in only one: at
    // Awake it is listed but not yet a member, and after Clear it is a member but no longer
    // listed.
    if (std::none_of(attachPointsInternal_.begin(), attachPointsInternal_.end(), isPoint)) {
        point->SetGroup(this);
        attachPointsInternal_.emplace_back(point);
    }
    if (std::none_of(attachPoints.begin(), attachPoints.end(), isPoint))
        attachPoints.emplace_back(point);
}

void AttachPointGroup::Add(const std::vector<AttachPoint*>& points) {
    for (auto* point : points) Add(point);
}

void AttachPointGroup::Remove(AttachPoint* point) {
    if (!point) return;
    const auto isPoint = [point](const engine::Ref<AttachPoint>& p) { return p.get() == point; };
    auto member = std::find_if(attachPointsInternal_.begin(), attachPointsInternal_.end(), isPoint);
    // The group link is cut only for a real member; a point that is merely listed may belong to
    // another group.
    if (member != attachPointsInternal_.end()) {
        point->SetGroup(nullptr);
        attachPointsInternal_.erase(member);
    }
    std::erase_if(attachPoints, isPoint);
}

void AttachPointGroup::Remove(const std::vector<AttachPoint*>& points) {
    for (auto* point : points) Remove(point);
}

// Returns a separate list without null refs, so callers can use each pointer directly.
std::vector<AttachPoint*> AttachPointGroup::GetAllAttachpoints() const {
    std::vector<AttachPoint*> members;
    for (const auto& point : attachPointsInternal_)
        if (point) members.push_back(point.get());
    return members;
}

// Overwrites whatever reservation a member had, and a null item clears them all. SetReservedItem
// gives no notice, so prop owners hear nothing of it.
void AttachPointGroup::SetReservedFor(IAttachable* item) {
    for (auto* point : GetAllAttachpoints()) point->SetReservedItem(item);
}

void AttachPointGroup::CancelReservationFor(IAttachable* item) {
    // A member reserved for a different item in the meantime keeps that reservation.
    for (auto* point : GetAllAttachpoints())
        if (point->IsReservedFor(item)) point->SetReservedItem(nullptr);
}

IAttachTarget* PropAttachPoint::Target() const {
    return dynamic_cast<IAttachTarget*>(target.get());
}

void PropAttachPoint::Awake() {
    AttachPoint::Awake();
    // Keeps a target set by the designer if it implements the interface, and otherwise searches
    // upward. If that finds nothing, target is null and the point refuses items and reservations.
    if (!Target()) target = FindOwner<IAttachTarget>(transform(), "IAttachTarget");
}

bool PropAttachPoint::ReserveFor(IAttachable* item) {
    // The owner is checked first, so no reservation is made that nobody could be told about.
    if (!Target() || !AttachPoint::ReserveFor(item)) return false;
    Target()->HandlePropReserved(item, this);
    return true;
}

bool PropAttachPoint::CancelReservationFor(IAttachable* item) {
    if (!AttachPoint::CancelReservationFor(item)) return false;
    // Unlike reserving, cancelling works without an owner, so a reservation can still be released
    // once the owner is gone.
    if (auto* owner = Target()) owner->HandlePropUnreserved(item, this);
    return true;
}

bool PropAttachPoint::Attach(IAttachable* item) {
    if (!AttachPoint::Attach(item)) return false;
    // No null test here: the base Attach calls the virtual CanAttach, which already requires a
    // Target.
    Target()->HandlePropAttached(item, this);
    return true;
}

bool PropAttachPoint::Detach(IAttachable* item) {
    if (!AttachPoint::Detach(item)) return false;
    if (auto* owner = Target()) owner->HandlePropDetached(item, this);
    return true;
}

IHoldTarget* PropHoldPoint::Target() const {
    return dynamic_cast<IHoldTarget*>(target.get());
}

void PropHoldPoint::Awake() {
    AttachPoint::Awake();
    if (!Target()) target = FindOwner<IHoldTarget>(transform(), "IHoldTarget");
}

bool PropHoldPoint::IsAvailable() const {
    // The owner is asked only when the point itself is free, so a figure that is unable to hold
    // anything makes its empty hand unavailable.
    return AttachPoint::IsAvailable() && Target() && Target()->IsAvailableToHoldProp();
}

bool PropHoldPoint::CanHoldProp(IAttachable* prop) const {
    // A null prop, or one that is not IHoldable, is refused here before the owner is asked.
    auto* holdable = dynamic_cast<IHoldable*>(prop);
    if (!holdable || !holdable->CanHoldInPosition(holdPosition)) return false;
    return Target() && Target()->CanHoldProp(prop);
}

bool PropHoldPoint::ReserveFor(IAttachable* item) {
    if (!Target() || !AttachPoint::ReserveFor(item)) return false;
    Target()->HandlePropReservedForHold(item, this);
    return true;
}

bool PropHoldPoint::CancelReservationFor(IAttachable* item) {
    if (!AttachPoint::CancelReservationFor(item)) return false;
    if (auto* owner = Target()) owner->HandlePropUnreservedForHold(item, this);
    return true;
}

bool PropHoldPoint::Attach(IAttachable* item) {
    if (!AttachPoint::Attach(item)) return false;
    Target()->HandlePropHeld(item, this);
    return true;
}

bool PropHoldPoint::Detach(IAttachable* item) {
    if (!AttachPoint::Detach(item)) return false;
    // By now the base has emptied the point, told the item and the listeners, and released the
    // group.
    if (auto* owner = Target()) owner->HandlePropReleased(item, this);
    return true;
}

// The reservation, the former parent and the group link are not registered as fields; they are set
// while running. attachedItem is registered, and Start completes its attachment.
ENGINE_REGISTER(AttachPoint, engine::GameBehaviour, "Tamblin.AttachPoints.AttachPoint",
                t.Field("attachedItem", &AttachPoint::attachedItem);
                t.Field("snapDistance", &AttachPoint::snapDistance);
                t.Field("snapHeight", &AttachPoint::snapHeight);
                t.Field("snapSpeed", &AttachPoint::snapSpeed);
                t.Field("shouldTriggerSit", &AttachPoint::shouldTriggerSit);
                t.Field("drawLargeGizmo", &AttachPoint::drawLargeGizmo);
                t.Field("shouldOverrideSnapSpeed", &AttachPoint::shouldOverrideSnapSpeed))
ENGINE_REGISTER(AttachPointGroup, engine::GameBehaviour, "Tamblin.AttachPoints.AttachPointGroup",
                t.Field("attachPoints", &AttachPointGroup::attachPoints))
ENGINE_REGISTER(PropAttachPoint, AttachPoint, "Tamblin.AttachPoints.PropAttachPoint",
                t.Field("target", &PropAttachPoint::target))
ENGINE_REGISTER(PropHoldPoint, AttachPoint, "Tamblin.AttachPoints.PropHoldPoint",
                t.Field("target", &PropHoldPoint::target);
                t.Field("holdPosition", &PropHoldPoint::holdPosition))

}  // namespace Tamblin::AttachPoints
