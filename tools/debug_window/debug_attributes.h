/*
 * Pairs each modifier interface with one concrete attribute, so a reader can ask for the interface
 * and take its values without knowing the class that carries them. Values are set at construction
 * and handed back as given, while markers without a value speak by their presence.
 */
#pragma once
// The markers the debug window reads off the type table's member entries: a debug info shows a
// member, modifiers say how.
#include <string>

#include "engine/core/value_type.h"

namespace Quillmoth::DebugWindow::Attributes {

class IDebugInfo : public engine::Marker {};
class IDebugModifier : public engine::Marker {};

class ICustomName : public IDebugModifier {
public:
    virtual const std::string& Name() const = 0;
};
class IFixedAlpha : public IDebugModifier {
public:
    virtual float Alpha() const = 0;
};
class IShowAsList : public IDebugModifier {};
class IShowAsString : public IDebugModifier {};
class IPeriodicUpdateConfig : public IDebugModifier {
public:
    virtual float PeriodSeconds() const = 0;
};
class ISliderConfig : public IDebugModifier {
public:
    virtual float Min() const = 0;
    virtual float Max() const = 0;
};

class AppInfoAttribute : public IDebugInfo {};

class CustomNameAttribute : public ICustomName {
public:
    // Name() hands out a reference to this member, so the name must not be used after the
    // attribute is gone.
    explicit CustomNameAttribute(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const override { return name_; }

private:
    std::string name_;
};

class FixedAlphaAttribute : public IFixedAlpha {
public:
    explicit FixedAlphaAttribute(float alpha) : alpha_(alpha) {}
    float Alpha() const override { return alpha_; }

private:
    float alpha_;
};

class ShowAsListAttribute : public IShowAsList {};
class ShowAsStringAttribute : public IShowAsString {};

class UpdateEveryAttribute : public IPeriodicUpdateConfig {
public:
    explicit UpdateEveryAttribute(float periodSeconds) : period_(periodSeconds) {}
    float PeriodSeconds() const override { return period_; }

private:
    float period_;
};

class SliderAttribute : public ISliderConfig {
public:
    // The pair is kept as given; its order and range are the caller's to uphold.
    SliderAttribute(float min, float max) : min_(min), max_(max) {}
    float Min() const override { return min_; }
    float Max() const override { return max_; }

private:
    float min_;
    float max_;
};

}  // namespace Quillmoth::DebugWindow::Attributes

namespace Quillmoth::DebugWindow {

// Stands outside Attributes, so registrations can name it more briefly; the overlay marks its
// DestroyDebugOverlay method with it.
class ShowInDebugWindowAttribute : public Attributes::IDebugInfo {};

}  // namespace Quillmoth::DebugWindow
