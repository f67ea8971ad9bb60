/*
 * Holds a mutex-guarded table from C++ type to dotted name, and derives a name from the mangled
 * one when the table has no entry. TypeName<T>() fills the table, so TypeNameOf gives a declared
 * name only after TypeName<T>() has run for that type.
 */
#include "core/util/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace Quillmoth::Core {

namespace {
std::mutex& TableMutex() {
    static std::mutex m;
    return m;
}
std::unordered_map<std::type_index, std::string>& Table() {
    static std::unordered_map<std::type_index, std::string> t;
    return t;
}
}  // namespace

namespace detail {

std::string DottedCppName(const char* mangled) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free; if it fails, the mangled name is
    // converted instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string_view cpp = status == 0 && demangled ? demangled.get() : mangled;
    std::string out;
    out.reserve(cpp.size());
    for (std::size_t i = 0; i < cpp.size(); ++i) {
        // Only a pair of colons becomes a dot: "A::B" gives "A.B".
        if (cpp[i] == ':' && i + 1 < cpp.size() && cpp[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += cpp[i];
        }
    }
    return out;
}

void RecordTypeName(std::type_index type, const std::string& name) {
    std::lock_guard lock(TableMutex());
    // emplace leaves an existing entry as it is.
    Table().emplace(type, name);
}

}  // namespace detail

std::string TypeNameOf(std::type_index type) {
    {
        std::lock_guard lock(TableMutex());
        if (auto it = Table().find(type); it != Table().end()) return it->second;
    }
    return detail::DottedCppName(type.name());
}

std::string_view SimpleTypeName(std::string_view fullName) {
    auto dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

}  // namespace Quillmoth::Core
