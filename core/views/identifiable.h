#pragma once
// Something known by an id: configuration assets, events and activities share one id contract.
namespace Core::Interfaces {

template <class T>
class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;
    virtual T Id() const = 0;
};

}  // namespace Core::Interfaces
