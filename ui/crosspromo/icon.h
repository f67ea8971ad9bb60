#pragma once
// A product's icon: where it is downloaded from and its identity. Two icons are the same icon
// when their checksums are equal, whatever their addresses.
#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace Quillmoth::Crosspromo {

class Icon {
public:
    Icon() = default;
    Icon(std::string url, std::string checksum)
        : url(std::move(url)), checksum(std::move(checksum)) {}

    const std::string& Url() const { return url; }
    const std::string& Checksum() const { return checksum; }

    bool operator==(const Icon& other) const { return checksum == other.checksum; }
    std::size_t GetHashCode() const {
        return checksum.empty() ? 0 : std::hash<std::string>{}(checksum);
    }

private:
    std::string url;
    std::string checksum;
};

}  // namespace Quillmoth::Crosspromo

template <>
struct std::hash<Quillmoth::Crosspromo::Icon> {
    std::size_t operator()(const Quillmoth::Crosspromo::Icon& icon) const {
        return icon.GetHashCode();
    }
};

// An icon's text form is its checksum.
template <>
struct fmt::formatter<Quillmoth::Crosspromo::Icon> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(const Quillmoth::Crosspromo::Icon& icon, Context& context) const {
        return fmt::formatter<std::string_view>::format(icon.Checksum(), context);
    }
};
