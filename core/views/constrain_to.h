#pragma once
// Something held to another object (a captured prop to its capturer, a hero to a seat) until
// released.
namespace Core::Interfaces {

class IConstrainTo {
public:
    virtual ~IConstrainTo() = default;
    virtual bool IsConstraining() const = 0;
};

template <class T>
class IConstrainToOf : public IConstrainTo {
public:
    virtual void ConstrainTo(T target) = 0;
    virtual void Unconstrain() = 0;
};

}  // namespace Core::Interfaces
