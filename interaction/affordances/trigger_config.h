#pragma once
// What starts an affordance: tap, virtual tap, drag start, overlap, virtual overlap. Triggers
// compare by id, so two assets with one id are the same trigger.
#include <cstddef>
#include <string>

#include "core/util/config_base.h"
#include "core/views/identifiable.h"

namespace Game::Interaction::Affordances {

class ITrigger : public Core::Interfaces::IIdentifiable<std::string> {
public:
    // False for a missing trigger.
    virtual bool Equals(const ITrigger* other) const = 0;
};

class TriggerConfig : public Core::Config::ConfigBase, public ITrigger {
    ENGINE_OBJECT(TriggerConfig, Core::Config::ConfigBase)
public:
    std::string Id() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

    bool Equals(const ITrigger* other) const override { return other && other->Id() == _id; }
    // The same object, else a trigger with the same id; anything else is unequal.
    bool Equals(const engine::Object* other) const;
    std::size_t GetHashCode() const { return std::hash<std::string>{}(_id); }

    // The operator forms: both missing or the same object are equal, exactly one missing is
    // unequal, else by id.
    static bool AreEqual(const TriggerConfig* a, const TriggerConfig* b);

private:
    std::string _id;
};

}  // namespace Game::Interaction::Affordances
