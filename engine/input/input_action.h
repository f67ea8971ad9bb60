#pragma once
// Input actions: named inputs bound to device controls by path, or to composites that build one
// value from several parts. Enabled actions are evaluated once per frame, right after the
// devices take the frame's injected changes, and raise started, performed and canceled.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/input/input.h"
#include "engine/math/vector2.h"

namespace engine {

class InputAction;
class InputActionMap;
class InputActionAsset;

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

struct InputBinding {
    std::string name;
    std::string path;    // a control path, or the composite's type name
    std::string groups;  // ";"-separated binding groups (control schemes)
    bool isComposite = false;
    bool isPartOfComposite = false;  // `name` is then the part name
};

// What a composite reads its parts through.
class InputBindingCompositeContext {
public:
    // The part's value; of several controls bound to one part, the one of largest magnitude.
    float ReadValue(std::string_view part) const;
    bool ReadValueAsButton(std::string_view part, float pressPoint = 0.5f) const;
    int ReadValueAsInt(std::string_view part) const;
    Vector2 ReadVector2(std::string_view part) const;
    float EvaluateMagnitude(std::string_view part) const;

private:
    friend class InputAction;
    friend class InputBindingComposite;
    std::vector<std::pair<std::string, Input::ControlValue>> parts_;
    const Input::ControlValue* Best(std::string_view part) const;
};

class InputBindingComposite {
public:
    virtual ~InputBindingComposite() = default;
    virtual std::any ReadValue(const InputBindingCompositeContext& context) const = 0;
    // How far the composite is actuated; the default takes the largest part magnitude.
    virtual float EvaluateMagnitude(const InputBindingCompositeContext& context) const;
};

class InputSystem {
public:
    using CompositeFactory = std::function<std::unique_ptr<InputBindingComposite>()>;
    // Composite types by name ("2DVector", "1DAxis" are built in); process-wide.
    static void RegisterBindingComposite(const std::string& name, CompositeFactory factory);
    template <class T>
    static void RegisterBindingComposite(const std::string& name) {
        RegisterBindingComposite(name, [] { return std::make_unique<T>(); });
    }
    static bool HasBindingComposite(std::string_view name);
};

class InputAction {
public:
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        template <class T>
        T ReadValue() const {
            return action->ReadValue<T>();
        }
    };

    explicit InputAction(std::string name, InputActionType type = InputActionType::Value,
                         std::string expectedControlType = {});
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    const std::string& expectedControlType() const { return expectedControlType_; }
    InputActionMap* actionMap() const { return map_; }

    InputAction& AddBinding(std::string path, std::string groups = {});
    // Adds the composite and returns a builder for its parts: .With("up", "<Keyboard>/w").
    class CompositeSyntax {
    public:
        CompositeSyntax& With(std::string part, std::string path, std::string groups = {});

    private:
        friend class InputAction;
        CompositeSyntax(InputAction& a, std::size_t index) : action_(a), index_(index) {}
        InputAction& action_;
        std::size_t index_;
    };
    CompositeSyntax AddCompositeBinding(std::string compositeType, std::string name = {});
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    void Enable();
    void Disable();
    bool enabled() const { return phase_ != InputActionPhase::Disabled; }
    // Canceled for the one frame in which a bound touch was cancelled by the screen (that frame
    // reports the touch's last value), or while `canceled` is being raised.
    InputActionPhase phase() const { return phase_; }
    // The action reported a new value this frame: its bound controls changed and it performed,
    // or a bound touch was cancelled.
    bool WasPerformedThisFrame() const;
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool IsPressed() const;
    bool triggered() const { return WasPerformedThisFrame(); }

    // The current value: float, int, bool, Vector2, or a composite's own type.
    template <class T>
    T ReadValue() const;
    const std::any& ReadValueAsObject() const { return value_; }

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

    // Called once per frame by the input state while enabled.
    void Process();

private:
    friend class InputActionMap;
    struct Group {  // one binding, or one composite with its parts
        std::size_t first = 0;
        std::size_t count = 1;
        std::shared_ptr<InputBindingComposite> composite;
    };
    std::vector<Group> Groups() const;
    void Raise(InputActionPhase phase, Event<const CallbackContext&>& ev);

    std::string name_;
    InputActionType type_;
    std::string expectedControlType_;
    InputActionMap* map_ = nullptr;
    std::vector<InputBinding> bindings_;
    mutable std::map<std::string, std::shared_ptr<InputBindingComposite>> composites_;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    std::any value_;
    float magnitude_ = 0;
    std::vector<Input::ControlValue> lastControls_;
    bool seen_ = false;
    int performedFrame_ = -1;
    int pressedFrame_ = -1;
    int releasedFrame_ = -1;
    bool pressed_ = false;
};

class InputActionMap {
public:
    explicit InputActionMap(std::string name = {}) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    InputActionAsset* asset() const { return asset_; }
    InputAction& AddAction(std::string name, InputActionType type = InputActionType::Value,
                           std::string binding = {}, std::string expectedControlType = {});
    InputAction* FindAction(std::string_view name) const;
    std::vector<InputAction*> actions() const;
    void Enable();
    void Disable();
    bool enabled() const;

private:
    friend class InputActionAsset;
    std::string name_;
    InputActionAsset* asset_ = nullptr;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devices;  // required device layouts, "<Touchscreen>"
};

class InputActionAsset {
public:
    explicit InputActionAsset(std::string name = {}) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    InputActionMap& AddActionMap(std::string name);
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Map/Action" or the first action of that name in any map.
    InputAction* FindAction(std::string_view nameOrPath) const;
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    // Every action, map by map, in declaration order.
    std::vector<InputAction*> actions() const;
    void AddControlScheme(InputControlScheme scheme) { schemes_.push_back(std::move(scheme)); }
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
    void Enable();
    void Disable();
    bool enabled() const;

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> schemes_;
};

template <class T>
T InputAction::ReadValue() const {
    if (!value_.has_value()) return T{};
    if (auto* v = std::any_cast<T>(&value_)) return *v;
    if (auto* c = std::any_cast<Input::ControlValue>(&value_)) {
        if constexpr (std::is_same_v<T, Vector2>)
            return Vector2{c->x, c->y};
        else if constexpr (std::is_same_v<T, bool>)
            return c->magnitude() >= 0.5f;
        else if constexpr (std::is_arithmetic_v<T>)
            return static_cast<T>(c->isVector ? c->magnitude() : c->x);
    }
    throw std::invalid_argument("Cannot read value of type " + std::string(typeid(T).name()) +
                                " from action '" + name_ + "'");
}

}  // namespace engine
