#pragma once
// The parental gate that asks the device's kids-mode PIN instead of a birth year, through the
// device maker's Java plugin. Start-up does not register it. The plugin answers by the engine
// message engine::kKidsHomePinMessage to this service's object, which takes the receiver's
// name; one answer per open request is taken, any other is logged and ignored (the plugin's
// message carries no request token to tell them apart).
#include <string>

#include "app/gates/i_age_gate_service.h"
#include "core/services/singleton.h"

namespace Tamblin::UI {

class KidsHomePinGateHandler : public Quillmoth::Core::Singleton<KidsHomePinGateHandler>,
                               public Quillmoth::AgeGate::IAgeGateService {
    ENGINE_OBJECT(KidsHomePinGateHandler, Quillmoth::Core::Singleton<KidsHomePinGateHandler>)
public:
    // Stored and returned; the device's PIN screen shows none of it.
    const Quillmoth::AgeGate::GateProperties& Properties() const override { return _properties; }
    void SetProperties(const Quillmoth::AgeGate::GateProperties& value) override {
        _properties = value;
    }
    // False in the editor (no device) and while a request is open. An error of the Java bridge
    // reaches the caller, the gate left closed.
    bool ShowAgeGate(Quillmoth::AgeGate::OnAgeGateClosed callback) override;
    // The PIN screen is the device's: the back key is its affair.
    void BackButton() override {}

    // The plugin's answer: the open request's callback gets it in lower case.
    void HandleData(const std::string& data);

    bool OperationInProgress() const { return _operationInProgress; }

    // Whether the device runs its kids mode.
    static bool IsUsingKidsHome();

protected:
    void OnInitialize() override;

private:
    static void ShowKidsHomePin();

    bool _operationInProgress = false;
    Quillmoth::AgeGate::OnAgeGateClosed _closeDelegate;
    Quillmoth::AgeGate::GateProperties _properties;
};

class KidsHomePinGateHandlerFactory {
public:
    // Creates the gate and registers it as IAgeGateService; the name is not used.
    static void ConstructService(const std::string& objectName);
};

}  // namespace Tamblin::UI
