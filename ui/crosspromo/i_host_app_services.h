#pragma once
// What the cross-promotion views ask of the app that hosts them: a grown-up's confirmation
// before a store link opens.
#include <functional>

namespace Quillmoth::CrossPromoUI {

class IHostAppServices {
public:
    virtual ~IHostAppServices() = default;
    // Answers once, later: true when the grown-up passed the gate.
    virtual void ShowAgeGate(std::function<void(bool)> callback) = 0;
};

}  // namespace Quillmoth::CrossPromoUI
