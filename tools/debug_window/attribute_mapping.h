#pragma once
// Which members of the type table carry a given debug info: static members by declaring type,
// and instance descriptors by every type that fits a given one.
#include <map>
#include <vector>

#include "tools/debug_window/member_model.h"

namespace Quillmoth::DebugWindow {

using InfoTest = bool (*)(const Attributes::IDebugInfo&);

class IDebugAttributeMapping {
public:
    virtual ~IDebugAttributeMapping() = default;

    template <class T>
    std::map<const engine::TypeInfo*, std::vector<Models::InstancePtr>>
    GetStaticMembersForAttribute(const engine::TypeInfo* typeImplements = nullptr) const {
        return StaticMembers(&Is<T>, typeImplements);
    }
    template <class T>
    std::map<const engine::TypeInfo*, std::vector<Models::DescriptorPtr>>
    GetInstanceDescriptorsForAttribute(const engine::TypeInfo* typeImplements) const {
        return InstanceDescriptors(&Is<T>, typeImplements);
    }

protected:
    virtual std::map<const engine::TypeInfo*, std::vector<Models::InstancePtr>> StaticMembers(
        InfoTest test, const engine::TypeInfo* typeImplements) const = 0;
    virtual std::map<const engine::TypeInfo*, std::vector<Models::DescriptorPtr>>
    InstanceDescriptors(InfoTest test, const engine::TypeInfo* typeImplements) const = 0;

private:
    template <class T>
    static bool Is(const Attributes::IDebugInfo& info) {
        return dynamic_cast<const T*>(&info) != nullptr;
    }
};

// The mapping over every registered type, scanned when asked.
class TypeTableAttributeMapping : public IDebugAttributeMapping {
protected:
    std::map<const engine::TypeInfo*, std::vector<Models::InstancePtr>> StaticMembers(
        InfoTest test, const engine::TypeInfo* typeImplements) const override;
    std::map<const engine::TypeInfo*, std::vector<Models::DescriptorPtr>> InstanceDescriptors(
        InfoTest test, const engine::TypeInfo* typeImplements) const override;
};

}  // namespace Quillmoth::DebugWindow
