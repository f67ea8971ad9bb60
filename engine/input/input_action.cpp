/*
 * Turns the control readings of a frame into action values, phases and events. Process() snapshots
 * the control behind each binding and, when the snapshot differs from the previous one, evaluates
 * the groups built by Groups(), keeps the strongest as the action's value and moves the phase
 * according to the action type. Enabled actions are listed by raw pointer in the current
 * InputState, so Enable, Disable and the destructor keep that list in step. Maps own actions and
 * assets own maps, and both forward enabling and lookups downwards. Composites come from a
 * process-wide factory table, so a custom type must be registered before an action that uses it is
 * first processed.
 */
#include "engine/input/input_action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ascii.h"
#include "engine/input/input_state.h"

namespace engine {
namespace {

// "2DVector" (and "Dpad"): up, down, left, right, normalised like digital sticks.
class Vector2Composite final : public InputBindingComposite {
public:
    std::any ReadValue(const InputBindingCompositeContext& c) const override { return Read(c); }
    float EvaluateMagnitude(const InputBindingCompositeContext& c) const override {
        return Read(c).magnitude();
    }

private:
    // Each part counts as fully on or off, so opposite directions held together cancel. Up and
    // right give (1, 1), whose length 1.41 scales it to about (0.71, 0.71), so diagonals are no
    // stronger than straight directions.
    static Vector2 Read(const InputBindingCompositeContext& c) {
        Vector2 v{(c.ReadValueAsButton("right") ? 1.0f : 0.0f) -
                      (c.ReadValueAsButton("left") ? 1.0f : 0.0f),
                  (c.ReadValueAsButton("up") ? 1.0f : 0.0f) -
                      (c.ReadValueAsButton("down") ? 1.0f : 0.0f)};
        float m = v.magnitude();
        // At rest the length is 0, and dividing by it would give NaN.
        return m > 0 ? v / m : v;
    }
};

// "1DAxis": positive minus negative; both held cancel out.
class AxisComposite final : public InputBindingComposite {
public:
    std::any ReadValue(const InputBindingCompositeContext& c) const override { return Read(c); }
    // The sign is dropped so that a full negative reading of -1 counts as strongly as +1 when
    // bindings compete.
    float EvaluateMagnitude(const InputBindingCompositeContext& c) const override {
        return std::fabs(Read(c));
    }

private:
    static float Read(const InputBindingCompositeContext& c) {
        return c.ReadValue("positive") - c.ReadValue("negative");
    }
};

// A function-local static is built on first use, so registering from another file's static
// initialiser works in any order. The transparent std::less<> allows lookup by string_view without
// building a string.
std::map<std::string, InputSystem::CompositeFactory, std::less<>>& Composites() {
    static std::map<std::string, InputSystem::CompositeFactory, std::less<>> m = [] {
        std::map<std::string, InputSystem::CompositeFactory, std::less<>> r;
        r["2DVector"] = [] { return std::make_unique<Vector2Composite>(); };
        r["Dpad"] = [] { return std::make_unique<Vector2Composite>(); };
        r["1DAxis"] = [] { return std::make_unique<AxisComposite>(); };
        return r;
    }();
    return m;
}

}  // namespace

// ---- composites -------------------------------------------------------------------------------

void InputSystem::RegisterBindingComposite(const std::string& name, CompositeFactory factory) {
    // Registering an existing name replaces its factory, built-in names included. An action that
    // has already cached an instance of that type keeps the old one.
    Composites()[name] = std::move(factory);
}

// Type names match exactly, case included, unlike part names.
bool InputSystem::HasBindingComposite(std::string_view name) {
    return Composites().contains(name);
}

// Returns null when nothing is bound to the part. On equal magnitudes the earlier binding wins.
// The pointer refers into parts_, so it must not outlive the context.
const Input::ControlValue* InputBindingCompositeContext::Best(std::string_view part) const {
    const Input::ControlValue* best = nullptr;
    for (auto& [name, v] : parts_)
        if (Ascii::EqualsIgnoreCase(name, part) && (!best || v.magnitude() > best->magnitude()))
            best = &v;
    return best;
}

// A vector control collapses to its length, while a scalar control passes x through with its sign.
// An unbound part reads 0.
float InputBindingCompositeContext::ReadValue(std::string_view part) const {
    auto* v = Best(part);
    return v ? (v->isVector ? v->magnitude() : v->x) : 0.0f;
}
bool InputBindingCompositeContext::ReadValueAsButton(std::string_view part,
                                                     float pressPoint) const {
    auto* v = Best(part);
    return v && v->magnitude() >= pressPoint;
}
// Rounds to the nearest integer with halves away from zero: 0.5 gives 1 and -0.5 gives -1.
int InputBindingCompositeContext::ReadValueAsInt(std::string_view part) const {
    return static_cast<int>(std::lround(ReadValue(part)));
}
Vector2 InputBindingCompositeContext::ReadVector2(std::string_view part) const {
    auto* v = Best(part);
    return v ? Vector2{v->x, v->y} : Vector2::zero();
}
float InputBindingCompositeContext::EvaluateMagnitude(std::string_view part) const {
    auto* v = Best(part);
    return v ? v->magnitude() : 0.0f;
}

float InputBindingComposite::EvaluateMagnitude(const InputBindingCompositeContext& context) const {
    float m = 0;
    for (auto& [name, v] : context.parts_) m = std::max(m, v.magnitude());
    return m;
}

// ---- actions ----------------------------------------------------------------------------------

InputAction::InputAction(std::string name, InputActionType type, std::string expectedControlType)
    : name_(std::move(name)), type_(type), expectedControlType_(std::move(expectedControlType)) {}

// The list holds raw pointers, so the action has to leave it before its memory goes. No canceled
// event is raised here, unlike in Disable.
InputAction::~InputAction() {
    if (auto* s = InputState::TryCurrent()) std::erase(s->enabledActions, this);
}

InputAction& InputAction::AddBinding(std::string path, std::string groups) {
    InputBinding b;
    b.path = std::move(path);
    b.groups = std::move(groups);
    bindings_.push_back(std::move(b));
    return *this;
}

InputAction::CompositeSyntax InputAction::AddCompositeBinding(std::string compositeType,
                                                              std::string name) {
    InputBinding b;
    // The type name is copied here, before the next line moves it away; swapping the two would
    // leave an unnamed composite with an empty name.
    b.name = name.empty() ? compositeType : std::move(name);
    b.path = std::move(compositeType);
    b.isComposite = true;
    bindings_.push_back(std::move(b));
    // The builder keeps the composite's index rather than a pointer to it, because adding bindings
    // can reallocate the vector.
    return CompositeSyntax(*this, bindings_.size() - 1);
}

InputAction::CompositeSyntax& InputAction::CompositeSyntax::With(std::string part, std::string path,
                                                                 std::string groups) {
    InputBinding b;
    b.name = std::move(part);
    b.path = std::move(path);
    b.groups = std::move(groups);
    b.isPartOfComposite = true;
    auto& list = action_.bindings_;
    // Skips the parts already present, so parts stay in one run behind their composite, which
    // Groups() relies on. With the composite at 0, parts at 1 and 2 and a plain binding at 3, the
    // new part is inserted at 3 and the plain binding moves to 4.
    std::size_t at = index_ + 1;
    while (at < list.size() && list[at].isPartOfComposite) ++at;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(b));
    return *this;
}

// Splits the flat binding list into units that each yield one value. A composite with two parts
// followed by a plain binding gives {first 1, count 2} and {first 3, count 1}. An unregistered
// composite type throws from here, not when the binding is added.
std::vector<InputAction::Group> InputAction::Groups() const {
    std::vector<Group> out;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const auto& b = bindings_[i];
        // This also steps over parts already counted in the group of the composite before them.
        if (b.isPartOfComposite) continue;  // a part without its composite binds nothing
        Group g;
        g.first = i;
        if (b.isComposite) {
            std::size_t n = 0;
            while (i + 1 + n < bindings_.size() && bindings_[i + 1 + n].isPartOfComposite) ++n;
            g.count = n;
            g.first = i + 1;
            // Instances are cached by type name, so two composites of the same type in one action
            // share one object and it should hold no state belonging to a single binding.
            auto it = composites_.find(b.path);
            if (it == composites_.end()) {
                auto f = Composites().find(b.path);
                if (f == Composites().end())
                    throw std::invalid_argument("No binding composite with name '" + b.path +
                                                "' has been registered");
                it =
                    composites_.emplace(b.path, std::shared_ptr<InputBindingComposite>(f->second()))
                        .first;
            }
            g.composite = it->second;
        }
        out.push_back(std::move(g));
    }
    return out;
}

void InputAction::Enable() {
    // Returning early keeps the action from entering the list twice and being processed twice a
    // frame.
    if (enabled()) return;
    phase_ = InputActionPhase::Waiting;
    // Forces the next Process() to evaluate even if no control has moved, so a control already
    // held when the action is enabled still triggers it.
    seen_ = false;
    pressed_ = false;
    InputState::Current().enabledActions.push_back(this);
}

void InputAction::Disable() {
    if (!enabled()) return;
    if (auto* s = InputState::TryCurrent()) std::erase(s->enabledActions, this);
    if (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed) {
        phase_ = InputActionPhase::Canceled;
        // Raised before the value is cleared, so canceled handlers can still read the last value.
        Raise(InputActionPhase::Canceled, canceled);
    }
    phase_ = InputActionPhase::Disabled;
    value_.reset();
    magnitude_ = 0;
}

void InputAction::Raise(InputActionPhase phase, Event<const CallbackContext&>& ev) {
    CallbackContext ctx{this, phase};
    ev.Invoke(ctx);
}

void InputAction::Process() {
    // A cancel lasts the frame that reported it.
    if (phase_ == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
    // Indexed in parallel with bindings_; the entries of composite headers stay at their default.
    std::vector<Input::ControlValue> current(bindings_.size());
    bool canceledNow = false;
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (!bindings_[i].isComposite) {
            // A path that resolves to no control reads as a default value instead of failing.
            current[i] = Input::ReadControl(bindings_[i].path).value_or(Input::ControlValue{});
            canceledNow = canceledNow || current[i].canceled;
        }
    // A change in the number of bindings also counts, since the vectors then differ in size.
    bool changed = !seen_ || current != lastControls_;
    lastControls_ = current;
    seen_ = true;
    // A control held steady stops here: value and phase stay as they were, but performedFrame_
    // does not advance, so WasPerformedThisFrame() turns false.
    if (!changed) return;

    std::any best;
    // Starting below zero lets a resting binding of magnitude 0 still supply a value of its own
    // type. The strict comparison below keeps the earlier binding on ties.
    float bestMagnitude = -1;
    for (const auto& g : Groups()) {
        std::any v;
        float m;
        if (g.composite) {
            InputBindingCompositeContext ctx;
            for (std::size_t i = g.first; i < g.first + g.count; ++i)
                ctx.parts_.emplace_back(bindings_[i].name, current[i]);
            v = g.composite->ReadValue(ctx);
            m = g.composite->EvaluateMagnitude(ctx);
        } else {
            v = current[g.first];
            m = current[g.first].magnitude();
        }
        if (m > bestMagnitude) {
            best = std::move(v);
            bestMagnitude = m;
        }
    }
    value_ = std::move(best);
    // With no bindings the best is still -1, which must not be stored as a magnitude.
    magnitude_ = std::max(0.0f, bestMagnitude);

    int frame = InputState::Current().Frame();
    // Any deflection actuates, but a press needs half. A stick at 0.3 performs a Value action and
    // leaves a Button action alone.
    bool actuated = magnitude_ > 0;
    bool pressedNow = magnitude_ >= 0.5f;
    if (pressedNow != pressed_) {
        pressed_ = pressedNow;
        (pressedNow ? pressedFrame_ : releasedFrame_) = frame;
    }
    // Started is raised only on entering the interaction; later changes raise performed alone.
    auto perform = [&] {
        if (phase_ != InputActionPhase::Started && phase_ != InputActionPhase::Performed) {
            phase_ = InputActionPhase::Started;
            Raise(InputActionPhase::Started, started);
        }
        phase_ = InputActionPhase::Performed;
        performedFrame_ = frame;
        Raise(InputActionPhase::Performed, performed);
    };
    auto cancel = [&] {
        if (phase_ != InputActionPhase::Started && phase_ != InputActionPhase::Performed) return;
        phase_ = InputActionPhase::Canceled;
        Raise(InputActionPhase::Canceled, canceled);
        // A handler may have changed the phase, for example by disabling the action, so Waiting is
        // restored only if the phase is still Canceled.
        if (phase_ == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
    };
    if (canceledNow) {
        // The screen took the touch back: its last value is this frame's report, in the canceled
        // phase, so a reader that polls tells it from a release.
        performedFrame_ = frame;
        // Must be read before phase_ is overwritten on the next line.
        bool inProgress =
            phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
        phase_ = InputActionPhase::Canceled;
        if (inProgress) Raise(InputActionPhase::Canceled, canceled);
        // Leaving here keeps the touch's non-zero last value from performing the action again
        // below.
        return;
    }
    switch (type_) {
        case InputActionType::Value:
            if (actuated)
                perform();
            else
                cancel();
            break;
        case InputActionType::Button:
            // Acts only on the frame that crosses the threshold; moving from 0.6 to 0.8 raises
            // nothing.
            if (pressedFrame_ == frame)
                perform();
            else if (releasedFrame_ == frame)
                cancel();
            break;
        case InputActionType::PassThrough:
            // Each change is reported as performed, a return to rest included, with no started
            // event.
            phase_ = InputActionPhase::Performed;
            performedFrame_ = frame;
            Raise(InputActionPhase::Performed, performed);
            break;
    }
}

bool InputAction::WasPerformedThisFrame() const {
    auto* s = InputState::TryCurrent();
    return s && performedFrame_ == s->Frame();
}
bool InputAction::WasPressedThisFrame() const {
    auto* s = InputState::TryCurrent();
    return s && pressedFrame_ == s->Frame();
}
bool InputAction::WasReleasedThisFrame() const {
    auto* s = InputState::TryCurrent();
    return s && releasedFrame_ == s->Frame();
}
// pressed_ keeps its last state after Disable(), so enabled() has to mask it.
bool InputAction::IsPressed() const {
    return enabled() && pressed_;
}

// ---- maps and assets --------------------------------------------------------------------------

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, std::string binding,
                                       std::string expectedControlType) {
    auto a = std::make_unique<InputAction>(std::move(name), type, std::move(expectedControlType));
    a->map_ = this;
    if (!binding.empty()) a->AddBinding(std::move(binding));
    actions_.push_back(std::move(a));
    // The map owns each action through a unique_ptr, so this reference stays valid as more are
    // added. The new action starts disabled even if the map's others are enabled.
    return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (auto& a : actions_)
        if (Ascii::EqualsIgnoreCase(a->name(), name)) return a.get();
    return nullptr;
}

std::vector<InputAction*> InputActionMap::actions() const {
    std::vector<InputAction*> out;
    for (auto& a : actions_) out.push_back(a.get());
    return out;
}

void InputActionMap::Enable() {
    for (auto& a : actions_) a->Enable();
}
void InputActionMap::Disable() {
    for (auto& a : actions_) a->Disable();
}
// One enabled action is enough; a map without actions reports false even after Enable().
bool InputActionMap::enabled() const {
    return std::any_of(actions_.begin(), actions_.end(), [](auto& a) { return a->enabled(); });
}

InputActionMap& InputActionAsset::AddActionMap(std::string name) {
    auto m = std::make_unique<InputActionMap>(std::move(name));
    m->asset_ = this;
    maps_.push_back(std::move(m));
    return *maps_.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (auto& m : maps_)
        if (Ascii::EqualsIgnoreCase(m->name(), name)) return m.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const {
    // Only the first slash separates: "A/B/C" looks for action "B/C" in map "A". A path whose map
    // is unknown returns null without searching the other maps.
    auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        auto* m = FindActionMap(nameOrPath.substr(0, slash));
        return m ? m->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    for (auto& m : maps_)
        if (auto* a = m->FindAction(nameOrPath)) return a;
    return nullptr;
}

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> out;
    for (auto& m : maps_)
        for (auto* a : m->actions()) out.push_back(a);
    return out;
}

void InputActionAsset::Enable() {
    for (auto& m : maps_) m->Enable();
}
void InputActionAsset::Disable() {
    for (auto& m : maps_) m->Disable();
}
bool InputActionAsset::enabled() const {
    return std::any_of(maps_.begin(), maps_.end(), [](auto& m) { return m->enabled(); });
}

}  // namespace engine
