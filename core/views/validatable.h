#pragma once
// Assets that can check their own data; the scene validator collects the messages.
#include <string>
#include <vector>

namespace Core::Interfaces {

class IValidatable {
public:
    virtual ~IValidatable() = default;
    // True when `messages` comes back empty.
    virtual bool IsValid(std::vector<std::string>& messages) const = 0;
};

}  // namespace Core::Interfaces
