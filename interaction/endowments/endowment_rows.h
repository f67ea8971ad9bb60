#pragma once
// The rows of the endowment applicators: which add-on an endowment type attaches, and on the
// performer of which role. The library that owns an add-on registers its row beside the types
// (ENDOWMENT_PERFORMER_ADDON_ROW, ENDOWMENT_ANIMATION_ADDON_ROW, from a static initialiser as
// ENGINE_REGISTER does), so interaction/ names no type of a higher folder; an applicator reads
// the rows when it is made.
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/type_info.h"

namespace Game::Interaction::Endowments {

struct PerformerAddonRow {
    std::string endowment;  // full name of the endowment type
    std::type_index role;   // the role interface of the performer
    std::string roleName;   // its name, for messages
    std::string addon;      // full name of the add-on component type
};

struct AnimationAddonRow {
    std::string endowment;
    std::string addon;
};

class EndowmentRows {
public:
    static EndowmentRows& Instance();
    void Add(PerformerAddonRow row) { performerAddons_.push_back(std::move(row)); }
    void Add(AnimationAddonRow row) { animationAddons_.push_back(std::move(row)); }
    // In registration order; a repeated endowment keeps its first row in the applicator.
    const std::vector<PerformerAddonRow>& PerformerAddons() const { return performerAddons_; }
    const std::vector<AnimationAddonRow>& AnimationAddons() const { return animationAddons_; }

private:
    std::vector<PerformerAddonRow> performerAddons_;
    std::vector<AnimationAddonRow> animationAddons_;
};

namespace detail {
struct EndowmentRowRegistrar {
    template <class Row>
    explicit EndowmentRowRegistrar(Row row) {
        EndowmentRows::Instance().Add(std::move(row));
    }
};
// "Performers::IStealer": "IStealer", the name the messages use.
inline std::string UnqualifiedName(std::string_view name) {
    auto colon = name.rfind(':');
    return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}
}  // namespace detail

}  // namespace Game::Interaction::Endowments

// In the source file of the add-on's owner, at namespace scope: the endowment type, the role
// interface its add-on rides on and the add-on type, all registered types.
#define ENDOWMENT_PERFORMER_ADDON_ROW(Endowment, Role, Addon)                                    \
    [[maybe_unused]] static const ::Game::Interaction::Endowments::detail::EndowmentRowRegistrar \
        ENGINE_CONCAT(endowment_row_,                                                            \
                      __LINE__)(::Game::Interaction::Endowments::PerformerAddonRow{              \
            ::engine::TypeFullName<Endowment>(), typeid(Role),                                   \
            ::Game::Interaction::Endowments::detail::UnqualifiedName(#Role),                     \
            ::engine::TypeFullName<Addon>()});

#define ENDOWMENT_ANIMATION_ADDON_ROW(Endowment, Addon)                                          \
    [[maybe_unused]] static const ::Game::Interaction::Endowments::detail::EndowmentRowRegistrar \
        ENGINE_CONCAT(endowment_row_,                                                            \
                      __LINE__)(::Game::Interaction::Endowments::AnimationAddonRow{              \
            ::engine::TypeFullName<Endowment>(), ::engine::TypeFullName<Addon>()});
