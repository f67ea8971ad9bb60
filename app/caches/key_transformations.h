#pragma once
// Key-to-path functions of the file and resources layers.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace Quillmoth::Caches {

struct KeyTransformations {
    // The key's text form; the default key-to-path function.
    template <class TKey>
    static std::string AsString(const TKey& key) {
        if constexpr (std::is_convertible_v<const TKey&, std::string_view>) {
            return std::string(std::string_view(key));
        } else {
            static_assert(fmt::is_formattable<TKey>::value,
                          "a key without a text form needs its own key-to-path function");
            return fmt::format("{}", key);
        }
    }
};

}  // namespace Quillmoth::Caches
