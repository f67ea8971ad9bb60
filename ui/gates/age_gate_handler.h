#pragma once
// The birth-year gate service: one panel, kept across scenes, and at most one open request. The
// accepted ages are settings of the build (MinimumAgeKey, MaximumAgeSpanKey in the local
// configuration). Without its panel template the gate logs the missing template and answers every
// request at once with "error".
#include <string>

#include "app/gates/i_age_gate_service.h"
#include "core/services/singleton.h"
#include "interaction/inputs/i_hardware_button_service.h"
#include "ui/gates/age_gate.h"

namespace Tamblin::UI {

class AgeGateHandler : public Quillmoth::Core::Singleton<AgeGateHandler>,
                       public Quillmoth::AgeGate::IAgeGateService,
                       public Quillmoth::Inputs::IHardwareButtonListener {
    ENGINE_OBJECT(AgeGateHandler, Quillmoth::Core::Singleton<AgeGateHandler>)
public:
    static constexpr const char* AgeGateTemplatePath = "AgeGate_Landscape";
    static constexpr const char* MinimumAgeKey = "AgeGate.MinimumAge";
    static constexpr const char* MaximumAgeSpanKey = "AgeGate.MaximumAgeSpan";

    const Quillmoth::AgeGate::GateProperties& Properties() const override { return _properties; }
    void SetProperties(const Quillmoth::AgeGate::GateProperties& value) override;
    bool ShowAgeGate(Quillmoth::AgeGate::OnAgeGateClosed callback) override;
    // Closes an open request with "error"; nothing otherwise.
    void BackButton() override;

    Tamblin::AgeGate* NestedGate() const { return nestedGate.get(); }
    bool IsOpen() const { return static_cast<bool>(_closeDelegate); }

protected:
    void OnInitialize() override;

private:
    void Answer(const std::string& result);
    void ReadAgeBounds();

    Quillmoth::AgeGate::OnAgeGateClosed _closeDelegate;
    Quillmoth::AgeGate::GateProperties _properties;
    engine::Ref<Tamblin::AgeGate> nestedGate;
};

class AgeGateHandlerFactory {
public:
    // Creates the gate service and registers it as IAgeGateService; the name is not used.
    static void ConstructService(const std::string& objectName);
};

}  // namespace Tamblin::UI
