#pragma once
// Something its owner ticks once per frame.
namespace Quillmoth {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

}  // namespace Quillmoth
