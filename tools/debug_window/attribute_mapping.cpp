/*
 * Walks the registered types and collects, per type, the debug members whose info passes the
 * caller's test. Static members come back as instances created without a target, instance members
 * as bare descriptors. A type with no match gets no entry.
 */
#include "tools/debug_window/attribute_mapping.h"

#include "engine/core/type_info.h"

namespace Quillmoth::DebugWindow {

namespace {

std::vector<Models::DescriptorPtr> Marked(const engine::TypeInfo& type,
                                          Models::MemberBindingFlags flags, InfoTest test) {
    std::vector<Models::DescriptorPtr> out;
    // Comparing addresses drops members declared by another type, so an inherited static is not
    // repeated under each subclass. The test runs before the move empties `d`.
    for (auto& d : Models::MemberDescriptorUtilities::GetDebugMemberDescriptors(type, flags))
        if (&d->DeclaringType() == &type && test(*d->DebugInfo())) out.push_back(std::move(d));
    return out;
}

}  // namespace

std::map<const engine::TypeInfo*, std::vector<Models::InstancePtr>>
TypeTableAttributeMapping::StaticMembers(InfoTest test,
                                         const engine::TypeInfo* typeImplements) const {
    // Keyed by pointer, so iteration follows addresses rather than registration or name order.
    std::map<const engine::TypeInfo*, std::vector<Models::InstancePtr>> out;
    for (const engine::TypeInfo* type : engine::TypeRegistry::Instance().All()) {
        // A null typeImplements means no restriction by base type.
        if (typeImplements && !type->IsSubclassOf(*typeImplements)) continue;
        // A type's own static members; its bases list theirs.
        auto descriptors = Marked(*type, Models::StaticBindingFlags, test);
        if (descriptors.empty()) continue;
        // Reached only with matches in hand, since operator[] would otherwise create an empty
        // entry.
        auto& list = out[type];
        for (auto& d : descriptors)
            list.push_back(
                Models::MemberInstanceUtilities::Create(d, Models::MemberTarget::None()));
    }
    return out;
}

std::map<const engine::TypeInfo*, std::vector<Models::DescriptorPtr>>
TypeTableAttributeMapping::InstanceDescriptors(InfoTest test,
                                               const engine::TypeInfo* typeImplements) const {
    std::map<const engine::TypeInfo*, std::vector<Models::DescriptorPtr>> out;
    for (const engine::TypeInfo* type : engine::TypeRegistry::Instance().All()) {
        if (typeImplements && !type->IsSubclassOf(*typeImplements)) continue;
        std::vector<Models::DescriptorPtr> descriptors;
        // Marked is not used here because it would drop inherited members; these stay listed under
        // the derived type too.
        for (auto& d : Models::MemberDescriptorUtilities::GetDebugMemberDescriptors(
                 *type, Models::InstanceBindingFlags))
            if (test(*d->DebugInfo())) descriptors.push_back(std::move(d));
        if (!descriptors.empty()) out[type] = std::move(descriptors);
    }
    return out;
}

}  // namespace Quillmoth::DebugWindow
