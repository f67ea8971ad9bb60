/*
 * Lets callers reset an object without knowing its concrete type.
 */
#pragma once
namespace Core::Interfaces {

class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void Reset() = 0;
};

}  // namespace Core::Interfaces
