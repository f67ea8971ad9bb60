#pragma once
// Field codecs: how each C++ field type reads from content JSON and writes back. The field tables
// of the type registry call them, so scenes, templates, configuration assets, clones and the
// tooling all share one reading of every value. Include this header where a type registers
// fields (ENGINE_REGISTER with `t.Field(...)`).
//
// Accepted forms (Write gives the first one):
//   bool, integers, float, double, string   JSON scalars; an integer field takes 3.0 but not 3.5
//   enums                                   the integer, or a name when EnumNames<E> lists them
//   Vector2/3/4, Vector2Int/3Int            [x, y, z] or {"x": .., "y": .., "z": ..}
//   Quaternion                              [x, y, z, w] or {"euler": [x, y, z]}
//   Color                                   [r, g, b, a], [r, g, b] (alpha 1) or "#RRGGBB[AA]"
//   Rect                                    [x, y, width, height]
//   Bounds                                  {"center": [..], "size": [..]} or "extents" for size
//   std::vector, std::array                 JSON arrays (an array's length must match)
//   std::map<std::string, T>                a JSON object
//   ENGINE_STRUCT types                     a JSON object of their registered fields
//   Ref<T>                                  null, {"ref": "A/B"}, {"ref": "A/B", "component":
//   "X.Y"}
//                                           (plus "index": n for the n-th of that type) or
//                                           {"asset": "Resources/Path"}
// In the object form of a vector, members left out keep the field's current value.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2int.h"
#include "engine/math/vector3.h"
#include "engine/math/vector3int.h"
#include "engine/math/vector4.h"

namespace engine {

class SceneObject;

// Names of an enum's values in content. Give the enum its own EnumNames right after the enum,
// before any field of that enum is registered:
//   template <> struct EnumNames<Mood> {
//       static const std::vector<std::pair<Mood, const char*>>& Get();
//   };
// Without one the enum reads and writes as its integer value. (Declared with the value types,
// engine/core/value_type.h, which name enum values too.)

// State of one read: the file and object being read (for messages) and the object references
// waiting until every object of the build exists.
class ReadContext {
public:
    explicit ReadContext(std::string file = {});
    ~ReadContext();
    ReadContext(const ReadContext&) = delete;
    ReadContext& operator=(const ReadContext&) = delete;

    const std::string& file() const { return file_; }
    const std::string& object() const { return object_; }
    std::string field() const;  // "items[2].position"

    // Throws a ContentError naming the file, the object and the field being read.
    [[noreturn]] void Fail(std::string_view what) const;

    // Names the part of a value being read, for messages; undone when it goes out of scope.
    class FieldScope {
    public:
        FieldScope(ReadContext& ctx, std::string_view name);
        FieldScope(ReadContext& ctx, std::size_t index);
        ~FieldScope();
        FieldScope(const FieldScope&) = delete;
        FieldScope& operator=(const FieldScope&) = delete;

    private:
        ReadContext& ctx_;
    };

    // Reads an object reference. `assign` gets the object once every object of the build exists
    // (at once for null) and returns false when it is not of the field's type.
    void ReadReference(const nlohmann::json& j, const TypeInfo& expected,
                       std::function<bool(Object*)> assign);

    // Resolves the waiting references, in reading order. Throws ContentError for the first that
    // names a missing object, a wrong type or a missing asset.
    void Resolve();

private:
    friend class ObjectBuilder;
    struct Reference;
    // The objects paths start from: the roots of a scene, or a template's root.
    struct ObjectScope {
        bool fromTemplateRoot = false;
        std::vector<Ref<SceneObject>> roots;
    };
    Object* Find(const Reference& ref) const;

    std::string file_;
    std::string object_;
    std::vector<std::string> fieldPath_;
    std::shared_ptr<ObjectScope> scope_;  // null: no scene object can be referenced (assets)
    std::shared_ptr<const std::vector<Ref<Object>>> externals_;
    std::vector<Reference> pending_;
};

// State of one write: which objects are written as paths (the subtree being copied) and which
// are kept as they are.
class WriteContext {
public:
    WriteContext() = default;

    // null, a path for objects of the subtree being written, {"asset": path} for assets loaded by
    // path; other objects are written as null unless the write is a copy.
    nlohmann::json WriteReference(const Object* object);

private:
    friend class ObjectBuilder;
    void MapSubtree(const SceneObject& root);
    void KeepExternals();

    std::unordered_map<const SceneObject*, nlohmann::json> paths_;
    std::shared_ptr<std::vector<Ref<Object>>> externals_;
    std::unordered_map<const Object*, std::size_t> externalIndex_;
};

// Reads a JSON object of fields into an instance of `type` (walking its bases). `self` gives the
// instance as the declaring type of each field. Unknown field names fail.
void ReadFields(const nlohmann::json& j, const TypeInfo& type,
                const std::function<void*(const TypeInfo& declaring)>& self, ReadContext& ctx);
nlohmann::json WriteFields(const TypeInfo& type,
                           const std::function<const void*(const TypeInfo& declaring)>& self,
                           WriteContext& ctx);

namespace detail {

std::string Describe(const nlohmann::json& j);  // short form of a value for messages
std::string DemangledName(const std::type_info& type);

// The name a field type shows in the tooling. A type's table may be under construction while its
// own fields register (a type with a Ref to itself, or two types referring to each other), so
// only the registered name is asked for; the C++ name, whose namespaces follow the full names,
// stands in for an unregistered type.
template <class T>
std::string ReadableName() {
    if (auto* name = TypeRegistry::Instance().NameOf(std::type_index(typeid(T)))) return *name;
    return DemangledName(typeid(T));
}

template <class T>
constexpr bool kHasEnumNames = requires {
    EnumNames<T>::Get();
};

template <class T>
constexpr bool kIsEngineStruct = !std::is_base_of_v<Object, T> && requires {
    { T::StaticType() } -> std::same_as<const TypeInfo&>;
};

double ReadNumber(const nlohmann::json& j, ReadContext& ctx);
std::int64_t ReadInteger(const nlohmann::json& j, std::int64_t min, std::uint64_t max,
                         ReadContext& ctx);
void ExpectArray(const nlohmann::json& j, std::size_t size, ReadContext& ctx);

template <class V, class E, std::size_t N>
using Members = std::array<std::pair<const char*, E V::*>, N>;

// [a, b, ..] (of `N`, or `minSize` and more) or {"a": .., "b": ..}.
template <class V, class E, std::size_t N>
void ReadMembers(const nlohmann::json& j, V& v, const Members<V, E, N>& members, ReadContext& ctx,
                 std::size_t minSize = N);
template <class V, class E, std::size_t N>
nlohmann::json WriteMembers(const V& v, const Members<V, E, N>& members) {
    auto out = nlohmann::json::array();
    for (auto& [name, member] : members) out.push_back(v.*member);
    return out;
}

template <class Derived, class V, class E, std::size_t N>
struct MemberwiseCodec {
    static void Read(const nlohmann::json& j, V& v, ReadContext& ctx) {
        ReadMembers<V, E, N>(j, v, Derived::kMembers, ctx);
    }
    static nlohmann::json Write(const V& v, WriteContext&) {
        return WriteMembers<V, E, N>(v, Derived::kMembers);
    }
    static std::string TypeName() { return Derived::kName; }
};

}  // namespace detail

// --- scalars ---------------------------------------------------------------------------------

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& j, bool& v, ReadContext& ctx);
    static nlohmann::json Write(const bool& v, WriteContext&) { return v; }
    static std::string TypeName() { return "bool"; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const nlohmann::json& j, T& v, ReadContext& ctx) {
        // Unsigned 64-bit values above the signed range come back as their bit pattern.
        v = static_cast<T>(detail::ReadInteger(j, std::numeric_limits<T>::min(),
                                               std::numeric_limits<T>::max(), ctx));
    }
    static nlohmann::json Write(const T& v, WriteContext&) { return v; }
    static std::string TypeName() {
        constexpr bool s = std::is_signed_v<T>;
        switch (sizeof(T)) {
            case 1:
                return s ? "sbyte" : "byte";
            case 2:
                return s ? "short" : "ushort";
            case 4:
                return s ? "int" : "uint";
            default:
                return s ? "long" : "ulong";
        }
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const nlohmann::json& j, T& v, ReadContext& ctx) {
        v = static_cast<T>(detail::ReadNumber(j, ctx));
    }
    static nlohmann::json Write(const T& v, WriteContext&) { return static_cast<double>(v); }
    static std::string TypeName() { return std::is_same_v<T, float> ? "float" : "double"; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& j, std::string& v, ReadContext& ctx);
    static nlohmann::json Write(const std::string& v, WriteContext&) { return v; }
    static std::string TypeName() { return "string"; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static void Read(const nlohmann::json& j, E& v, ReadContext& ctx) {
        if constexpr (detail::kHasEnumNames<E>) {
            if (j.is_string()) {
                std::string names;
                for (auto& [value, name] : EnumNames<E>::Get()) {
                    if (j.get_ref<const std::string&>() == name) {
                        v = value;
                        return;
                    }
                    names += names.empty() ? name : std::string(", ") + name;
                }
                ctx.Fail(TypeName() + " has no value " + detail::Describe(j) + " (one of " + names +
                         ")");
            }
        }
        U u{};
        FieldCodec<U>::Read(j, u, ctx);
        v = static_cast<E>(u);
    }
    static nlohmann::json Write(const E& v, WriteContext&) {
        if constexpr (detail::kHasEnumNames<E>) {
            for (auto& [value, name] : EnumNames<E>::Get())
                if (value == v) return name;
        }
        return static_cast<U>(v);
    }
    static std::string TypeName() { return detail::DemangledName(typeid(E)); }
};

// --- math ------------------------------------------------------------------------------------

template <>
struct FieldCodec<Vector2> : detail::MemberwiseCodec<FieldCodec<Vector2>, Vector2, float, 2> {
    static constexpr detail::Members<Vector2, float, 2> kMembers{
        {{"x", &Vector2::x}, {"y", &Vector2::y}}};
    static constexpr const char* kName = "Vector2";
};
template <>
struct FieldCodec<Vector3> : detail::MemberwiseCodec<FieldCodec<Vector3>, Vector3, float, 3> {
    static constexpr detail::Members<Vector3, float, 3> kMembers{
        {{"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}}};
    static constexpr const char* kName = "Vector3";
};
template <>
struct FieldCodec<Vector4> : detail::MemberwiseCodec<FieldCodec<Vector4>, Vector4, float, 4> {
    static constexpr detail::Members<Vector4, float, 4> kMembers{
        {{"x", &Vector4::x}, {"y", &Vector4::y}, {"z", &Vector4::z}, {"w", &Vector4::w}}};
    static constexpr const char* kName = "Vector4";
};
template <>
struct FieldCodec<Vector2Int>
    : detail::MemberwiseCodec<FieldCodec<Vector2Int>, Vector2Int, int, 2> {
    static constexpr detail::Members<Vector2Int, int, 2> kMembers{
        {{"x", &Vector2Int::x}, {"y", &Vector2Int::y}}};
    static constexpr const char* kName = "Vector2Int";
};
template <>
struct FieldCodec<Vector3Int>
    : detail::MemberwiseCodec<FieldCodec<Vector3Int>, Vector3Int, int, 3> {
    static constexpr detail::Members<Vector3Int, int, 3> kMembers{
        {{"x", &Vector3Int::x}, {"y", &Vector3Int::y}, {"z", &Vector3Int::z}}};
    static constexpr const char* kName = "Vector3Int";
};
template <>
struct FieldCodec<Rect> : detail::MemberwiseCodec<FieldCodec<Rect>, Rect, float, 4> {
    static constexpr detail::Members<Rect, float, 4> kMembers{
        {{"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}}};
    static constexpr const char* kName = "Rect";
};

template <>
struct FieldCodec<Quaternion> {
    static constexpr detail::Members<Quaternion, float, 4> kMembers{{{"x", &Quaternion::x},
                                                                     {"y", &Quaternion::y},
                                                                     {"z", &Quaternion::z},
                                                                     {"w", &Quaternion::w}}};
    static void Read(const nlohmann::json& j, Quaternion& v, ReadContext& ctx);
    static nlohmann::json Write(const Quaternion& v, WriteContext&) {
        return detail::WriteMembers(v, kMembers);
    }
    static std::string TypeName() { return "Quaternion"; }
};

template <>
struct FieldCodec<Color> {
    static constexpr detail::Members<Color, float, 4> kMembers{
        {{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}}};
    static void Read(const nlohmann::json& j, Color& v, ReadContext& ctx);
    static nlohmann::json Write(const Color& v, WriteContext&) {
        return detail::WriteMembers(v, kMembers);
    }
    static std::string TypeName() { return "Color"; }
};

template <>
struct FieldCodec<Bounds> {
    static void Read(const nlohmann::json& j, Bounds& v, ReadContext& ctx);
    static nlohmann::json Write(const Bounds& v, WriteContext& ctx);
    static std::string TypeName() { return "Bounds"; }
};

// --- containers ------------------------------------------------------------------------------

template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
    static void Read(const nlohmann::json& j, std::vector<T, A>& v, ReadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected an array, got " + detail::Describe(j));
        // Sized first and filled in place: waiting references point into the elements.
        v.clear();
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ReadContext::FieldScope s(ctx, i);
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                FieldCodec<bool>::Read(j[i], b, ctx);
                v[i] = b;
            } else {
                FieldCodec<T>::Read(j[i], v[i], ctx);
            }
        }
    }
    static nlohmann::json Write(const std::vector<T, A>& v, WriteContext& ctx) {
        auto out = nlohmann::json::array();
        for (std::size_t i = 0; i < v.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>)
                out.push_back(static_cast<bool>(v[i]));
            else
                out.push_back(FieldCodec<T>::Write(v[i], ctx));
        }
        return out;
    }
    static std::string TypeName() { return "List<" + FieldCodec<T>::TypeName() + ">"; }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static void Read(const nlohmann::json& j, std::array<T, N>& v, ReadContext& ctx) {
        detail::ExpectArray(j, N, ctx);
        for (std::size_t i = 0; i < N; ++i) {
            ReadContext::FieldScope s(ctx, i);
            FieldCodec<T>::Read(j[i], v[i], ctx);
        }
    }
    static nlohmann::json Write(const std::array<T, N>& v, WriteContext& ctx) {
        auto out = nlohmann::json::array();
        for (auto& e : v) out.push_back(FieldCodec<T>::Write(e, ctx));
        return out;
    }
    static std::string TypeName() {
        return FieldCodec<T>::TypeName() + "[" + std::to_string(N) + "]";
    }
};

template <class T, class C, class A>
struct FieldCodec<std::map<std::string, T, C, A>> {
    static void Read(const nlohmann::json& j, std::map<std::string, T, C, A>& v, ReadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object, got " + detail::Describe(j));
        v.clear();
        for (auto& [key, value] : j.items()) {
            ReadContext::FieldScope s(ctx, key);
            FieldCodec<T>::Read(value, v[key], ctx);
        }
    }
    static nlohmann::json Write(const std::map<std::string, T, C, A>& v, WriteContext& ctx) {
        auto out = nlohmann::json::object();
        for (auto& [key, value] : v) out[key] = FieldCodec<T>::Write(value, ctx);
        return out;
    }
    static std::string TypeName() { return "Map<string," + FieldCodec<T>::TypeName() + ">"; }
};

// --- registered structs and references -------------------------------------------------------

template <class T>
struct FieldCodec<T, std::enable_if_t<detail::kIsEngineStruct<T>>> {
    static void Read(const nlohmann::json& j, T& v, ReadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object, got " + detail::Describe(j));
        // A struct and its registered bases share one address.
        ReadFields(
            j, T::StaticType(), [&v](const TypeInfo&) -> void* { return &v; }, ctx);
    }
    static nlohmann::json Write(const T& v, WriteContext& ctx) {
        return WriteFields(
            T::StaticType(), [&v](const TypeInfo&) -> const void* { return &v; }, ctx);
    }
    static std::string TypeName() { return detail::ReadableName<T>(); }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const nlohmann::json& j, Ref<T>& v, ReadContext& ctx) {
        ctx.ReadReference(j, TypeOf<T>(), [&v](Object* o) {
            T* t = dynamic_cast<T*>(o);
            if (o && !t) return false;
            v = t;
            return true;
        });
    }
    static nlohmann::json Write(const Ref<T>& v, WriteContext& ctx) {
        return ctx.WriteReference(v.get());
    }
    static std::string TypeName() { return "Ref<" + detail::ReadableName<T>() + ">"; }
};

// --- implementation of the member helpers ------------------------------------------------------

template <class V, class E, std::size_t N>
void detail::ReadMembers(const nlohmann::json& j, V& v, const Members<V, E, N>& members,
                         ReadContext& ctx, std::size_t minSize) {
    auto readOne = [&](const nlohmann::json& e, E& out) {
        if constexpr (std::is_integral_v<E>)
            out = static_cast<E>(
                ReadInteger(e, std::numeric_limits<E>::min(), std::numeric_limits<E>::max(), ctx));
        else
            out = static_cast<E>(ReadNumber(e, ctx));
    };
    if (j.is_array()) {
        if (j.size() < minSize || j.size() > N) ExpectArray(j, N, ctx);
        for (std::size_t i = 0; i < j.size(); ++i) {
            ReadContext::FieldScope s(ctx, members[i].first);
            readOne(j[i], v.*(members[i].second));
        }
        return;
    }
    if (!j.is_object()) ExpectArray(j, N, ctx);
    for (auto& [key, value] : j.items()) {
        ReadContext::FieldScope s(ctx, key);
        bool found = false;
        for (auto& [name, member] : members)
            if (key == name) {
                readOne(value, v.*member);
                found = true;
            }
        if (!found) ctx.Fail("unknown member '" + key + "'");
    }
}

}  // namespace engine
