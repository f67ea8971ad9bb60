#pragma once
// The name of an enum value ("Idle" of Phase::Idle), read from the compiler's own spelling of
// the value as a template argument, so no enum needs a hand-written name table. Values in
// [kEnumNameMin, kEnumNameMax] that name an enumerator get its name; any other value reads as
// its number, as an undefined enum value prints.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Quillmoth::Core {

inline constexpr int kEnumNameMin = -32;
inline constexpr int kEnumNameMax = 127;

namespace detail {

template <auto V>
constexpr std::string_view RawEnumValueSpelling() {
    return __PRETTY_FUNCTION__;  // "... [with auto V = ns::Phase::Idle; ...]" or "(ns::Phase)5"
}

constexpr std::string_view EnumeratorFromSpelling(std::string_view raw) {
    auto start = raw.find("V = ");
    if (start == std::string_view::npos) return {};
    start += 4;
    auto stop = raw.find_first_of(";]", start);
    auto value = raw.substr(start, stop - start);
    if (value.empty() || value.front() == '(' || value.front() == '-' ||
        (value.front() >= '0' && value.front() <= '9'))
        return {};
    auto colon = value.rfind(':');
    return colon == std::string_view::npos ? value : value.substr(colon + 1);
}

template <class E, int N>
constexpr std::string_view EnumeratorName() {
    // A negative number would wrap round to some large value of an unsigned enum.
    if constexpr (N < 0 && std::is_unsigned_v<std::underlying_type_t<E>>)
        return {};
    else
        return EnumeratorFromSpelling(RawEnumValueSpelling<static_cast<E>(N)>());
}

template <class E, int... I>
constexpr auto EnumNameTable(std::integer_sequence<int, I...>) {
    return std::array<std::string_view, sizeof...(I)>{EnumeratorName<E, I + kEnumNameMin>()...};
}

template <class E>
inline constexpr auto kEnumNames =
    EnumNameTable<E>(std::make_integer_sequence<int, kEnumNameMax - kEnumNameMin + 1>{});

}  // namespace detail

template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) {
    auto n = static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
    if (n >= kEnumNameMin && n <= kEnumNameMax) {
        auto name = detail::kEnumNames<E>[static_cast<std::size_t>(n - kEnumNameMin)];
        if (!name.empty()) return std::string(name);
    }
    return std::to_string(n);
}

}  // namespace Quillmoth::Core
