/*
 * Two lock contracts: a plain one, and one whose Lock and Unlock name the source that asks.
 */
#pragma once
#include <string>

namespace Core::Interfaces {

class ILockable {
public:
    virtual ~ILockable() = default;
    virtual bool IsLocked() const = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

class ILockableWithSource {
public:
    virtual ~ILockableWithSource() = default;
    virtual bool IsLocked() const = 0;
    virtual void Lock(const std::string& sourceId) = 0;
    virtual void Unlock(const std::string& sourceId) = 0;
};

}  // namespace Core::Interfaces
