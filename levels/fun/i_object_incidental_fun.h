#pragma once
// A tap reaction of scenery: the controller fans a tap out to every effect of its object.
namespace Tamblin::Interaction::Objects {

class IObjectIncidentalFun {
public:
    virtual ~IObjectIncidentalFun() = default;
    virtual void PerformInteraction() = 0;
    virtual void StopInteraction() = 0;
};

}  // namespace Tamblin::Interaction::Objects
