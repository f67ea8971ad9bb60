#pragma once
// The parental gate in front of everything meant for parents. It answers each request once,
// through its callback, with "success" or "error"; callers compare with "success" ignoring case.
#include <functional>
#include <string>

#include "engine/math/color.h"

namespace Quillmoth::AgeGate {

using OnAgeGateClosed = std::function<void(const std::string&)>;

// The gate's look.
struct GateProperties {
    std::string TitleText;
    std::string InstructionText;
    std::string FinePrintText;
    std::string SupportedFontMedium;
    std::string SupportedFontBold;
    engine::Color TextColor;
    engine::Color FinePrintColor;
    engine::Color DashColor;
    engine::Color GradientTopColor;
    engine::Color GradientBottomColor;
    engine::Color BorderColor;
    bool RemoveInnerBorder = false;
};

class IAgeGateService {
public:
    virtual ~IAgeGateService() = default;
    virtual const GateProperties& Properties() const = 0;
    virtual void SetProperties(const GateProperties& value) = 0;
    // False, without ever calling `callback`, while another request is open.
    virtual bool ShowAgeGate(OnAgeGateClosed callback) = 0;
    virtual void BackButton() = 0;
};

}  // namespace Quillmoth::AgeGate
