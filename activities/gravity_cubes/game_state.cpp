/*
 * Supplies the name tables for the game's enums, looks up names for messages, and registers the
 * two state singletons. Both NameOf overloads go through NameIn, which reads the table of its own
 * enum type.
 */
#include "activities/gravity_cubes/game_state.h"

namespace gc = Tamblin::Activities::GravityCubes;

namespace {
// Searches the table in order; a value with no entry gives "?" rather than an error. The result
// points at a string literal, so callers may keep it and must not free it.
template <class E>
const char* NameIn(E e) {
    for (const auto& [value, name] : engine::EnumNames<E>::Get())
        if (value == e) return name;
    return "?";
}
}  // namespace

const char* gc::NameOf(Bounciness bounciness) {
    return NameIn(bounciness);
}

const char* gc::NameOf(ThrowDistance distance) {
    return NameIn(distance);
}

const std::vector<std::pair<gc::Bounciness, const char*>>&
engine::EnumNames<gc::Bounciness>::Get() {
    using B = gc::Bounciness;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. A new enum value needs an entry here, or NameOf answers "?".
    static const std::vector<std::pair<B, const char*>> names = {
        {B::None, "None"}, {B::Regular, "Regular"}, {B::Bouncy, "Bouncy"}};
    return names;
}

const std::vector<std::pair<gc::ThrowDistance, const char*>>&
engine::EnumNames<gc::ThrowDistance>::Get() {
    using D = gc::ThrowDistance;
    static const std::vector<std::pair<D, const char*>> names = {
        {D::None, "None"}, {D::Short, "Short"}, {D::Medium, "Medium"}, {D::Long, "Long"}};
    return names;
}

const std::vector<std::pair<gc::TileDirection, const char*>>&
engine::EnumNames<gc::TileDirection>::Get() {
    using D = gc::TileDirection;
    static const std::vector<std::pair<D, const char*>> names = {
        {D::TopCenter, "TopCenter"},       {D::TopRight, "TopRight"},
        {D::CenterRight, "CenterRight"},   {D::BottomRight, "BottomRight"},
        {D::BottomCenter, "BottomCenter"}, {D::BottomLeft, "BottomLeft"},
        {D::CenterLeft, "CenterLeft"},     {D::TopLeft, "TopLeft"}};
    return names;
}

// No fields are listed for either class, so registration exposes none of their state.
ENGINE_REGISTER(gc::GameInfoHolder, Quillmoth::Core::Singleton<gc::GameInfoHolder>,
                "Tamblin.Activities.GravityCubes.GameInfoHolder")
ENGINE_REGISTER(gc::GameModeProvider, Quillmoth::Core::Singleton<gc::GameModeProvider>,
                "Tamblin.Activities.GravityCubes.GameModeProvider")
