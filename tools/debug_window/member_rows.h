#pragma once
// A member tab's rows: a label per group, then a field row (name and one input), a list row (name
// with count, one read-only row per element, at most 99) or a method row (name, up to three
// argument inputs and a button) per member.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tools/debug_window/input_fields.h"
#include "tools/debug_window/view_factories.h"

namespace Quillmoth::DebugWindow::UI {

class DebugWindowLabel : public engine::GameBehaviour {
    ENGINE_OBJECT(DebugWindowLabel, engine::GameBehaviour)
public:
    engine::Ref<engine::Text> label;
    void SetText(const std::string& text);
};

class DebugWindowField : public engine::GameBehaviour {
    ENGINE_OBJECT(DebugWindowField, engine::GameBehaviour)
public:
    engine::Ref<engine::Text> label;
    engine::Ref<InputFields::InputFieldContainer> inputField;

    void BindModel(std::shared_ptr<const Models::FieldInstance> field);
    void OnDestroy() override { userSet_.Reset(); }

private:
    std::shared_ptr<const Models::FieldInstance> fieldInstance_;
    engine::Subscription userSet_;
};

class ListItemField : public engine::GameBehaviour {
    ENGINE_OBJECT(ListItemField, engine::GameBehaviour)
public:
    engine::Ref<engine::Text> indexText;
    engine::Ref<InputFields::InputFieldContainer> inputFieldContainer;

    void BindModel(int index, std::shared_ptr<const Models::IValueModel> model);
};

class DebugWindowListField : public engine::GameBehaviour {
    ENGINE_OBJECT(DebugWindowListField, engine::GameBehaviour)
public:
    static constexpr std::size_t MaxDisplayItems = 99;

    engine::Ref<engine::Text> label;
    engine::Ref<engine::RectTransform> listRoot;
    engine::Ref<ListItemField> listItemTemplate;
    engine::Ref<DebugWindowLabel> labelTemplate;

    void BindModel(std::shared_ptr<const Models::FieldInstance> field);
    void OnDestroy() override { StopAllCoroutines(); }

private:
    void ConfigureView();
    engine::Routine Refresh(float periodSeconds);
    std::string DisplayName() const;

    std::shared_ptr<const Models::FieldInstance> fieldInstance_;
    std::vector<std::any> listMirror_;
};

class DebugWindowMethod : public engine::GameBehaviour {
    ENGINE_OBJECT(DebugWindowMethod, engine::GameBehaviour)
public:
    static constexpr std::size_t MaxArguments = 3;

    engine::Ref<engine::Text> memberLabel;
    engine::Ref<engine::Button> button;
    engine::Ref<InputFields::InputFieldContainer> inputTemplate;
    engine::Ref<engine::RectTransform> fieldContainer;

    // A parameter's entered value; it starts as the declared default (zero when there is none).
    class ParameterValueModel : public Models::IValueModel {
    public:
        explicit ParameterValueModel(const engine::ParameterInfo& parameter);
        bool IsReadOnly() const override { return false; }
        const engine::ValueType& ValueType() const override { return *parameter_->type; }
        std::any GetValue() const override { return Value; }
        const Models::DebugModifiers& Modifiers() const override { return none_; }
        std::any Value;

    private:
        const engine::ParameterInfo* parameter_;
        Models::DebugModifiers none_;
    };

    void BindModel(std::shared_ptr<const Models::MethodInstance> method);
    // The declared defaults, the first ones replaced by the inputs' values.
    void HandleButtonClick();
    void OnDestroy() override;

private:
    std::shared_ptr<const Models::MethodInstance> methodInstance_;
    std::vector<std::pair<engine::Ref<InputFields::InputFieldContainer>,
                          std::shared_ptr<ParameterValueModel>>>
        inputs_;
    std::vector<engine::Subscription> inputListeners_;
};

// The rows' templates; makes labels and rows under a content view.
class MemberUIComponentFactory : public engine::ConfigAsset, public IMemberUIFactory {
    ENGINE_OBJECT(MemberUIComponentFactory, engine::ConfigAsset)
public:
    engine::Ref<DebugWindowField> fieldTemplate;
    engine::Ref<DebugWindowListField> listFieldTemplate;
    engine::Ref<DebugWindowMethod> methodTemplate;
    engine::Ref<DebugWindowLabel> labelTemplate;

    void CreateLabel(engine::RectTransform* parent, const std::string& text) override;
    void CreateDebugUIComponent(engine::RectTransform* parent,
                                const Models::InstancePtr& member) override;
    // Arrays and lists; other enumerables (text) only with a show-as-list marker.
    static bool ShouldDisplayAsList(const Models::FieldInstance& field);
};

}  // namespace Quillmoth::DebugWindow::UI
