#pragma once
// The back-key listener stack. A push or pop the service cannot carry out raises
// engine::InvalidOperationException.
namespace Quillmoth::Inputs {

class IHardwareButtonListener {
public:
    virtual ~IHardwareButtonListener() = default;
    // The answer to the hardware back key.
    virtual void BackButton() = 0;
};

class IHardwareButtonService {
public:
    virtual ~IHardwareButtonService() = default;
    virtual void PushListener(IHardwareButtonListener* listener) = 0;
    virtual void PopListener(IHardwareButtonListener* listener) = 0;
    virtual void ClearListeners() = 0;
};

}  // namespace Quillmoth::Inputs
