#pragma once
// Dotted full names of C++ types ("Quillmoth.Core.ServiceContainer"), for every message that names
// a type. One helper so a type reads the same in every log line. Where the name comes from, the
// first that applies:
//   1. QUILLMOTH_TYPE_NAME(Type, "Full.Name") at global scope: interfaces and plain classes;
//   2. the engine registration (ENGINE_REGISTER) of an engine object type;
//   3. the C++ name with "::" turned into ".", which already matches for types whose C++
//      namespaces mirror their dotted ones.
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Quillmoth::Core {

// Specialised by QUILLMOTH_TYPE_NAME.
template <class T>
struct TypeNameTrait {};

namespace detail {
// From a mangled name, as type_info::name() and type_index::name() give it.
std::string DottedCppName(const char* mangled);
void RecordTypeName(std::type_index type, const std::string& name);
}  // namespace detail

template <class T>
const std::string& TypeName() {
    static const std::string name = [] {
        std::string n;
        if constexpr (requires { TypeNameTrait<T>::value; }) {
            n = std::string(TypeNameTrait<T>::value);
        } else if constexpr (requires { T::StaticType(); }) {
            // A subclass that was not registered itself would report its base's name.
            const auto& info = T::StaticType();
            n = info.cppType == typeid(T) ? info.fullName : detail::DottedCppName(typeid(T).name());
        } else {
            n = detail::DottedCppName(typeid(T).name());
        }
        detail::RecordTypeName(typeid(T), n);
        return n;
    }();
    return name;
}

// The name of a type known only at run time: what TypeName<T>() gave for it, else rule 3.
std::string TypeNameOf(std::type_index type);

// The last dotted segment: "MessagingManager" of "Quillmoth.Messaging.MessagingManager".
std::string_view SimpleTypeName(std::string_view fullName);

}  // namespace Quillmoth::Core

#define QUILLMOTH_TYPE_NAME(Type, FullName)                 \
    template <>                                             \
    struct Quillmoth::Core::TypeNameTrait<Type> {           \
        static constexpr std::string_view value = FullName; \
    };
