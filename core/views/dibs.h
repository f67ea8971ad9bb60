#pragma once
// A reservation: a capturer calls dibs on what it is about to capture, so nobody else takes it
// on the way there. Readers only ask WasDibsCalled; the typed form is for the one who reserves.
namespace Core::Interfaces {

class IDibs {
public:
    virtual ~IDibs() = default;
    virtual bool WasDibsCalled() const = 0;
};

template <class T>
class IDibsOf : public IDibs {
public:
    virtual void CallDibs(T caller) = 0;
    virtual void UncallDibs() = 0;
};

}  // namespace Core::Interfaces
