/*
 * Builds the rows of the debug window from templates and links each to its member.
 * CreateDebugUIComponent picks the row by the kind of member instance, instantiates and names it,
 * then binds it to the instance. An edit in a field row is written to the member at once, while
 * method arguments wait in their models until the button is pressed. List rows show a mirror of
 * the elements, which a coroutine can compare with the live list and rebuild. A template that is
 * not set means its part is not made.
 */
#include "tools/debug_window/member_rows.h"

#include <fmt/format.h>

#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "tools/debug_window/parse_utilities.h"

namespace Quillmoth::DebugWindow::UI {

namespace {

using Models::FieldInstance;
using Models::MemberDescriptorUtilities;
using Models::MemberInstanceUtilities;
using Models::MethodInstance;

// A field's value as the field row shows and writes it.
class FieldValueModel : public Models::IValueModel {
public:
    explicit FieldValueModel(std::shared_ptr<const FieldInstance> field)
        : field_(std::move(field)) {}
    bool IsReadOnly() const override { return field_->FieldDescriptor().IsReadOnly(); }
    const engine::ValueType& ValueType() const override {
        return field_->FieldDescriptor().ValueType();
    }
    // Nothing is cached: each call reads the member again, so a control that asks twice can see
    // two different values.
    std::any GetValue() const override { return MemberInstanceUtilities::GetValue(*field_); }
    const Models::DebugModifiers& Modifiers() const override {
        return field_->FieldDescriptor().Modifiers();
    }

private:
    std::shared_ptr<const FieldInstance> field_;
};

// One element of a list: read-only, typed as the element itself.
class ListItemModel : public Models::IValueModel {
public:
    // Keeps the element as it was read when the row was built, together with the modifiers of the
    // list field it came from.
    ListItemModel(std::any item, Models::DebugModifiers modifiers)
        : item_(std::move(item)), modifiers_(std::move(modifiers)) {
        // An element without a known value type is presented as text. This keeps type_ from ever
        // being null, which ValueType() relies on.
        const engine::ValueType* own = engine::ValueType::Of(item_);
        type_ = own ? own : &engine::ValueTypeOf<std::string>();
    }
    bool IsReadOnly() const override { return true; }
    const engine::ValueType& ValueType() const override { return *type_; }
    std::any GetValue() const override { return item_; }
    const Models::DebugModifiers& Modifiers() const override { return modifiers_; }

private:
    std::any item_;
    Models::DebugModifiers modifiers_;
    const engine::ValueType* type_;
};

// Value types compare by value, everything else by identity (the object it holds).
bool SameElement(const std::any& a, const std::any& b) {
    // Elements holding different types count as different at once. Two empty ones share the type
    // void and go on to the comparisons below.
    if (a.type() != b.type()) return false;
    const engine::ValueType* type = engine::ValueType::Of(a);
    // Compares the addresses of the objects, so a change inside the same object does not count as
    // a different element.
    if (type && type->object) return type->object(a) == type->object(b);
    return ParseUtilities::ToDisplayText(a) == ParseUtilities::ToDisplayText(b);
}

}  // namespace

void DebugWindowLabel::SetText(const std::string& text) {
    if (label) label->SetText(text);
}

void DebugWindowField::BindModel(std::shared_ptr<const FieldInstance> field) {
    // Must come first: the label, the value model and the edit listener all use the stored
    // instance.
    fieldInstance_ = std::move(field);
    if (label)
        label->SetText(
            MemberDescriptorUtilities::GetUserFacingName(fieldInstance_->FieldDescriptor()));
    if (!inputField) return;
    // The model is bound before the subscription is made, so nothing the control raises while
    // binding is written back to the member.
    inputField->BindModel(std::make_shared<FieldValueModel>(fieldInstance_));
    // The listener captures `this`, which is why OnDestroy resets the subscription. A value the
    // member refuses is logged by the descriptor and leaves the member as it was.
    userSet_ = inputField->OnUserSet().Subscribe([this](const std::any& value) {
        MemberInstanceUtilities::SetValue(*fieldInstance_, value);
    });
}

void ListItemField::BindModel(int index, std::shared_ptr<const Models::IValueModel> model) {
    // The index is shown counting from zero, so the first element reads 0.
    if (indexText) indexText->SetText(std::to_string(index));
    if (inputFieldContainer) inputFieldContainer->BindModel(std::move(model));
}

std::string DebugWindowListField::DisplayName() const {
    return MemberDescriptorUtilities::GetUserFacingName(fieldInstance_->FieldDescriptor());
}

void DebugWindowListField::BindModel(std::shared_ptr<const FieldInstance> field) {
    fieldInstance_ = std::move(field);
    // Runs before the coroutine starts, because Refresh compares the live list with the mirror
    // that this call fills.
    ConfigureView();
    // Without this modifier the rows are built once and keep showing the elements read at binding.
    if (auto* periodic =
            fieldInstance_->FieldDescriptor().TryGetModifier<Attributes::IPeriodicUpdateConfig>())
        StartCoroutine(Refresh(periodic->PeriodSeconds()));
}

void DebugWindowListField::ConfigureView() {
    std::any value = MemberInstanceUtilities::GetValue(*fieldInstance_);
    const auto& descriptor = fieldInstance_->FieldDescriptor();
    // A null list is a normal state: the label says so, and no error is logged.
    if (engine::ValueType::IsMissing(value)) {
        if (label) label->SetText(DisplayName() + " (list is null)");
        return;
    }
    const engine::ValueType* type = engine::ValueType::Of(value);
    // A value of unknown type and one whose type offers no elements both end up as nullopt, so a
    // single test below handles them along with a failed read.
    auto elements = type && type->elements ? type->elements(value) : std::nullopt;
    if (!elements) {
        engine::Debug::LogError(fmt::format("{} {} is not assignable to IList",
                                            descriptor.ValueType().Name(), descriptor.Name()));
        return;
    }
    // Holds the whole list, not just the rows shown, so Refresh also notices a change beyond the
    // display limit and the count stays the real one.
    listMirror_ = *elements;
    if (label) label->SetText(fmt::format("{} (count: {})", DisplayName(), listMirror_.size()));
    if (!listRoot || !listItemTemplate) return;
    // With 120 elements this makes rows 0 to 98.
    for (std::size_t i = 0; i < listMirror_.size() && i < MaxDisplayItems; ++i) {
        ListItemField* row = engine::Instantiate(listItemTemplate.get(), listRoot.get());
        row->BindModel(static_cast<int>(i),
                       std::make_shared<ListItemModel>(listMirror_[i], descriptor.Modifiers()));
    }
    // True from 100 elements on. A list of 99 gets no note, 100 gives "1 more item(s) not
    // shown..." and 120 gives 21.
    if (listMirror_.size() >= MaxDisplayItems + 1 && labelTemplate) {
        DebugWindowLabel* more = engine::Instantiate(labelTemplate.get(), listRoot.get());
        more->SetText(
            fmt::format("{} more item(s) not shown...", listMirror_.size() - MaxDisplayItems));
    }
}

engine::Routine DebugWindowListField::Refresh(float periodSeconds) {
    while (true) {
        // The wait comes first, since BindModel has just built the rows; the first comparison
        // happens one period later.
        co_await engine::WaitForSecondsRealtime(periodSeconds);
        std::any value = MemberInstanceUtilities::GetValue(*fieldInstance_);
        const engine::ValueType* type = engine::ValueType::Of(value);
        // A value that is null or has no elements ends the polling, and the rows and label stay as
        // last built.
        if (engine::ValueType::IsMissing(value) || !type || !type->elements) co_return;
        auto elements = type->elements(value);
        if (!elements) co_return;
        // Sizes are compared first. When they differ, the loop below does not run at all, so it
        // indexes both lists only when they are equally long; it also stops at the first
        // difference.
        bool changed = elements->size() != listMirror_.size();
        for (std::size_t i = 0; !changed && i < elements->size(); ++i)
            changed = !SameElement((*elements)[i], listMirror_[i]);
        // Unchanged lists keep their rows, which avoids rebuilding up to 99 of them in every
        // period.
        if (!changed) continue;
        if (listRoot)
            for (std::size_t i = listRoot->childCount(); i-- > 0;)
                engine::Object::DestroyImmediate(listRoot->GetChild(i)->sceneObject());
        // Reads the member once more and replaces the mirror, so the next comparison starts from
        // what is now shown.
        ConfigureView();
    }
}

// Points at the parameter's entry in the type table, which must outlive the model, but holds its
// own copy of the value, so edits never touch the declared default.
DebugWindowMethod::ParameterValueModel::ParameterValueModel(const engine::ParameterInfo& parameter)
    : parameter_(&parameter) {
    Value = parameter.defaultValue;
    // No default: the type's zero (an empty text, false, 0).
    if (!Value.has_value()) ParseUtilities::TryParseType("", *parameter.type, Value);
}

void DebugWindowMethod::BindModel(std::shared_ptr<const MethodInstance> method) {
    methodInstance_ = std::move(method);
    const auto& descriptor = methodInstance_->MethodDescriptor();
    if (memberLabel) memberLabel->SetText(MemberDescriptorUtilities::GetUserFacingName(descriptor));
    const auto& parameters = descriptor.GetParameters();
    // Parameters after the third get no input; HandleButtonClick passes their declared defaults.
    for (std::size_t i = 0; i < parameters.size() && i < MaxArguments; ++i) {
        auto model = std::make_shared<ParameterValueModel>(parameters[i]);
        // With no template no inputs are recorded, and a click then calls the method with the
        // declared defaults alone.
        if (!inputTemplate) continue;
        InputFields::InputFieldContainer* input =
            engine::Instantiate(inputTemplate.get(), fieldContainer.get());
        input->BindModel(model);
        // An edit only changes the model and does not call the method. The listener holds a share
        // of the model, so the model lasts at least as long as the listener.
        inputListeners_.push_back(
            input->OnUserSet().Subscribe([model](const std::any& value) { model->Value = value; }));
        // Entries are added in parameter order without gaps, so position i here is argument i of
        // the call.
        inputs_.emplace_back(input, model);
    }
    // This listener captures `this` and must be gone before the row is; OnDestroy sees to that.
    if (button) button->onClick().AddListener([this] { HandleButtonClick(); });
}

void DebugWindowMethod::HandleButtonClick() {
    // The handler is public and also registered by name below, so it can be reached before a
    // method is bound.
    if (!methodInstance_) return;
    std::vector<std::any> args;
    // Starts from a full list so that the call gets one argument per parameter. A method with five
    // gets five defaults here, and the loop below then replaces the first three with the inputs'
    // current values.
    for (const auto& p : methodInstance_->MethodDescriptor().GetParameters())
        args.push_back(p.defaultValue);
    for (std::size_t i = 0; i < inputs_.size() && i < args.size(); ++i)
        args[i] = inputs_[i].second->Value;
    MemberInstanceUtilities::Invoke(*methodInstance_, args);
}

void DebugWindowMethod::OnDestroy() {
    // Clears every listener on the button, including any that other code has added to it.
    if (button) button->onClick().RemoveAllListeners();
    // Destroying the subscriptions ends the links from the inputs to the argument models.
    inputListeners_.clear();
}

bool MemberUIComponentFactory::ShouldDisplayAsList(const FieldInstance& field) {
    // Goes by the declared type, not the current value, so a list that is null still gets a list
    // row and can say so in its label.
    const engine::ValueType& type = field.FieldDescriptor().ValueType();
    if (!type.isList) return false;
    // Text enumerates its characters, but is a list only when marked so.
    if (type.type == typeid(std::string))
        return field.FieldDescriptor().HasModifier<Attributes::IShowAsList>();
    return true;
}

void MemberUIComponentFactory::CreateLabel(engine::RectTransform* parent, const std::string& text) {
    if (!labelTemplate) return;
    engine::Instantiate(labelTemplate.get(), parent)->SetText(text);
}

// `member` must not be null: it is dereferenced straight away for the name, and
// MemberInstanceUtilities::Create returns null for a descriptor of neither kind.
void MemberUIComponentFactory::CreateDebugUIComponent(engine::RectTransform* parent,
                                                      const Models::InstancePtr& member) {
    // Each row is named as its label reads.
    std::string name = MemberDescriptorUtilities::GetUserFacingName(*member->MemberDescriptor());
    if (auto method = std::dynamic_pointer_cast<const MethodInstance>(member)) {
        if (!methodTemplate) return;
        DebugWindowMethod* row = engine::Instantiate(methodTemplate.get(), parent);
        row->sceneObject()->SetName(name);
        row->BindModel(method);
        return;
    }
    if (auto field = std::dynamic_pointer_cast<const FieldInstance>(member)) {
        if (ShouldDisplayAsList(*field)) {
            if (!listFieldTemplate) return;
            DebugWindowListField* row = engine::Instantiate(listFieldTemplate.get(), parent);
            // The object is named before binding, so it already carries the member's name while
            // BindModel runs.
            row->sceneObject()->SetName(name);
            row->BindModel(field);
        } else if (fieldTemplate) {
            DebugWindowField* row = engine::Instantiate(fieldTemplate.get(), parent);
            row->sceneObject()->SetName(name);
            row->BindModel(field);
        }
        // Returns even when the template is not set, so the failure text below is kept for
        // instances that are neither method nor field.
        return;
    }
    const auto& descriptor = *member->MemberDescriptor();
    // typeid on the dereferenced objects gives their actual classes rather than the interfaces,
    // which tells the reader which kind has no row. A missing debug info reads "None".
    std::string text =
        "Failed to create UI for " + descriptor.Name() + " of type " +
        engine::DemangledTypeName(typeid(*member)) + " with descriptor " +
        engine::DemangledTypeName(typeid(descriptor)) + " and debug attribute " +
        (descriptor.DebugInfo() ? engine::DemangledTypeName(typeid(*descriptor.DebugInfo()))
                                : std::string("None"));
    // The text goes both into the window, in the place where the row would have been, and to the
    // log, so it is still reported when no label template is set.
    CreateLabel(parent, text);
    engine::Debug::LogError(text);
}

}  // namespace Quillmoth::DebugWindow::UI

namespace {
using namespace Quillmoth::DebugWindow::UI;
}

// These registrations list the public references of the rows and the templates of the factory.
// Runtime state such as fieldInstance_, listMirror_ and inputs_ is left out, because binding a row
// fills it.
ENGINE_REGISTER(DebugWindowLabel, engine::GameBehaviour,
                "Quillmoth.DebugWindow.UI.DebugWindowLabel",
                t.Field("label", &DebugWindowLabel::label))
ENGINE_REGISTER(DebugWindowField, engine::GameBehaviour,
                "Quillmoth.DebugWindow.UI.DebugWindowField",
                t.Field("label", &DebugWindowField::label);
                t.Field("inputField", &DebugWindowField::inputField))
ENGINE_REGISTER(ListItemField, engine::GameBehaviour, "Quillmoth.DebugWindow.UI.ListItemField",
                t.Field("indexText", &ListItemField::indexText);
                t.Field("inputFieldContainer", &ListItemField::inputFieldContainer))
ENGINE_REGISTER(DebugWindowListField, engine::GameBehaviour,
                "Quillmoth.DebugWindow.UI.DebugWindowListField",
                t.Field("label", &DebugWindowListField::label);
                t.Field("listRoot", &DebugWindowListField::listRoot);
                t.Field("listItemTemplate", &DebugWindowListField::listItemTemplate);
                t.Field("labelTemplate", &DebugWindowListField::labelTemplate))
ENGINE_REGISTER(DebugWindowMethod, engine::GameBehaviour,
                "Quillmoth.DebugWindow.UI.DebugWindowMethod",
                t.Field("memberLabel", &DebugWindowMethod::memberLabel);
                t.Field("button", &DebugWindowMethod::button);
                t.Field("inputTemplate", &DebugWindowMethod::inputTemplate);
                t.Field("fieldContainer", &DebugWindowMethod::fieldContainer);
                t.Method("HandleButtonClick", &DebugWindowMethod::HandleButtonClick))
ENGINE_REGISTER(MemberUIComponentFactory, engine::ConfigAsset,
                "Quillmoth.DebugWindow.UI.MemberUIComponentFactory",
                t.Field("fieldTemplate", &MemberUIComponentFactory::fieldTemplate);
                t.Field("listFieldTemplate", &MemberUIComponentFactory::listFieldTemplate);
                t.Field("methodTemplate", &MemberUIComponentFactory::methodTemplate);
                t.Field("labelTemplate", &MemberUIComponentFactory::labelTemplate))
