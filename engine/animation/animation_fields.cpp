/*
 * Converts curves and gradients to and from JSON and lists the names of their enums. Objects are
 * read by ReadObject from a table that pairs each member name with a reader, mostly made by Into;
 * arrays of keys go through ReadKeys. The object forms start from the target's present value, so a
 * member left out keeps it, and the target is changed only after the whole object has been read.
 * Problems go to ctx.Fail inside the scope of the member or index concerned.
 */
#include "engine/animation/animation_fields.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace engine {

// Each Get returns a reference to a static table built on the first call, so the reference stays
// valid afterwards.
const std::vector<std::pair<WrapMode, const char*>>& EnumNames<WrapMode>::Get() {
    // Once and Clamp share a value; the first name is the one written.
    static const std::vector<std::pair<WrapMode, const char*>> names = {
        {WrapMode::Default, "Default"},   {WrapMode::Clamp, "Clamp"},
        {WrapMode::Once, "Once"},         {WrapMode::Loop, "Loop"},
        {WrapMode::PingPong, "PingPong"}, {WrapMode::ClampForever, "ClampForever"}};
    return names;
}

const std::vector<std::pair<WeightedMode, const char*>>& EnumNames<WeightedMode>::Get() {
    static const std::vector<std::pair<WeightedMode, const char*>> names = {
        {WeightedMode::None, "None"},
        {WeightedMode::In, "In"},
        {WeightedMode::Out, "Out"},
        {WeightedMode::Both, "Both"}};
    return names;
}

const std::vector<std::pair<GradientMode, const char*>>& EnumNames<GradientMode>::Get() {
    static const std::vector<std::pair<GradientMode, const char*>> names = {
        {GradientMode::Blend, "Blend"}, {GradientMode::Fixed, "Fixed"}};
    return names;
}

namespace {

using Member = std::pair<std::string_view, std::function<void(const nlohmann::json&)>>;

// Reads a JSON object member by member, each inside its field scope; unknown members fail, and
// `required` ones must be there.
void ReadObject(const nlohmann::json& j, ReadContext& ctx, std::string_view form,
                std::initializer_list<Member> members,
                std::initializer_list<std::string_view> required = {}) {
    if (!j.is_object()) ctx.Fail("expected " + std::string(form) + ", got " + detail::Describe(j));
    // Checked before any reader runs, so a missing member is reported ahead of errors inside the
    // others.
    for (auto name : required)
        if (!j.contains(name)) ctx.Fail("missing \"" + std::string(name) + "\"");
    // Members come in the order of the JSON object's own storage, which need not be that of the
    // text or of the table, so readers must not depend on one another.
    for (auto& [key, value] : j.items()) {
        ReadContext::FieldScope scope(ctx, key);
        bool found = false;
        for (auto& [name, read] : members)
            if (key == name) {
                read(value);
                found = true;
            }
        // A misspelt optional name is therefore reported instead of quietly leaving the old or
        // default value.
        if (!found) ctx.Fail("unknown member '" + key + "'");
    }
}

// Makes a reader that stores into `out`. It holds references to both arguments, so it must be
// called while they live; here the readers run within the ReadObject call they are made for.
template <class T>
std::function<void(const nlohmann::json&)> Into(T& out, ReadContext& ctx) {
    return [&out, &ctx](const nlohmann::json& j) { FieldCodec<T>::Read(j, out, ctx); };
}

// Reads an array of keys, at most `max` of them.
template <class Key, class ReadKey>
std::vector<Key> ReadKeys(const nlohmann::json& j, ReadContext& ctx, std::size_t max,
                          ReadKey readKey) {
    if (!j.is_array()) ctx.Fail("expected an array of keys, got " + detail::Describe(j));
    // Curves pass SIZE_MAX, which amounts to no limit; gradients pass their own maximum.
    if (j.size() > max)
        ctx.Fail("takes at most " + std::to_string(max) + " keys, got " + std::to_string(j.size()));
    // Keys start from their defaults, not from the target's old keys. A keyframe that gives just
    // time and value gets tangents 0 and weights 1/3.
    std::vector<Key> keys(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        ReadContext::FieldScope scope(ctx, i);
        readKey(j[i], keys[i]);
    }
    return keys;
}

// [time, value] pairs joined by straight lines.
std::vector<Keyframe> ReadLinearKeys(const nlohmann::json& j, ReadContext& ctx) {
    auto keys =
        ReadKeys<Keyframe>(j, ctx, SIZE_MAX, [&ctx](const nlohmann::json& pair, Keyframe& k) {
            detail::ExpectArray(pair, 2, ctx);
            k.time = static_cast<float>(detail::ReadNumber(pair[0], ctx));
            k.value = static_cast<float>(detail::ReadNumber(pair[1], ctx));
        });
    // Sorted before the slopes are worked out, since each slope belongs to a pair of neighbours in
    // time. The later sort in SetKeys is stable too and leaves this order as it is.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        float dt = keys[i + 1].time - keys[i].time;
        // Each segment gives its slope to the keys on both sides, which makes the cubic a straight
        // line. [[0, 0], [2, 1], [3, 1]] has slopes 0.5 and 0, so the middle key gets inTangent
        // 0.5 and outTangent 0. Keys at the same time get 0 in place of a division by zero.
        float slope = dt != 0 ? (keys[i + 1].value - keys[i].value) / dt : 0.0f;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return keys;
}

}  // namespace

void FieldCodec<AnimationCurve>::Read(const nlohmann::json& j, AnimationCurve& v,
                                      ReadContext& ctx) {
    // The short form sets the keys only; the curve's wrap modes stay as they were.
    if (j.is_array()) {
        v.SetKeys(ReadLinearKeys(j, ctx));
        return;
    }
    // Working copies of the present value: {"postWrapMode": "Loop"} alone keeps the keys and the
    // other mode.
    WrapMode pre = v.preWrapMode(), post = v.postWrapMode();
    std::vector<Keyframe> keys = v.keys();
    auto readKey = [&ctx](const nlohmann::json& k, Keyframe& key) {
        ReadObject(k, ctx, "a key {\"time\": .., \"value\": ..}",
                   {{"time", Into(key.time, ctx)},
                    {"value", Into(key.value, ctx)},
                    {"inTangent", Into(key.inTangent, ctx)},
                    {"outTangent", Into(key.outTangent, ctx)},
                    {"inWeight", Into(key.inWeight, ctx)},
                    {"outWeight", Into(key.outWeight, ctx)},
                    {"weightedMode", Into(key.weightedMode, ctx)}},
                   {"time", "value"});
    };
    // A "keys" member replaces the whole list; its entries are not merged with the old ones.
    ReadObject(
        j, ctx, "a curve {\"keys\": [..]} or [[time, value], ..]",
        {{"keys",
          [&](const nlohmann::json& k) { keys = ReadKeys<Keyframe>(k, ctx, SIZE_MAX, readKey); }},
         {"preWrapMode", Into(pre, ctx)},
         {"postWrapMode", Into(post, ctx)}});
    // SetKeys sorts, so the object form may list its keys in any order.
    v.SetKeys(std::move(keys));
    v.SetPreWrapMode(pre);
    v.SetPostWrapMode(post);
}

// Writes the object form even for straight lines, because the pair form has no place for tangents,
// weights or wrap modes.
nlohmann::json FieldCodec<AnimationCurve>::Write(const AnimationCurve& v, WriteContext& ctx) {
    auto keys = nlohmann::json::array();
    for (const auto& k : v.keys()) {
        nlohmann::json key = {{"time", k.time},
                              {"value", k.value},
                              {"inTangent", k.inTangent},
                              {"outTangent", k.outTangent}};
        // The three weight members are written together, and only when one differs from its
        // default. A key without them gets the same defaults back in ReadKeys, so nothing is lost.
        if (k.weightedMode != WeightedMode::None || k.inWeight != Keyframe().inWeight ||
            k.outWeight != Keyframe().outWeight) {
            key["inWeight"] = k.inWeight;
            key["outWeight"] = k.outWeight;
            key["weightedMode"] = FieldCodec<WeightedMode>::Write(k.weightedMode, ctx);
        }
        keys.push_back(std::move(key));
    }
    return {{"keys", std::move(keys)},
            {"preWrapMode", FieldCodec<WrapMode>::Write(v.preWrapMode(), ctx)},
            {"postWrapMode", FieldCodec<WrapMode>::Write(v.postWrapMode(), ctx)}};
}

void FieldCodec<std::optional<AnimationCurve>>::Read(const nlohmann::json& j,
                                                     std::optional<AnimationCurve>& v,
                                                     ReadContext& ctx) {
    // Null stands for no curve and is what Write gives for an empty optional.
    if (j.is_null()) {
        v.reset();
        return;
    }
    // A curve already there is kept as the starting point, so members left out keep their values;
    // an empty optional starts from a curve without keys.
    if (!v) v.emplace();
    FieldCodec<AnimationCurve>::Read(j, *v, ctx);
}

nlohmann::json FieldCodec<std::optional<AnimationCurve>>::Write(
    const std::optional<AnimationCurve>& v, WriteContext& ctx) {
    return v ? FieldCodec<AnimationCurve>::Write(*v, ctx) : nlohmann::json(nullptr);
}

void FieldCodec<Gradient>::Read(const nlohmann::json& j, Gradient& v, ReadContext& ctx) {
    // Copied first for the same reason as in the curve: a gradient given only "mode" keeps both of
    // its key lists.
    GradientMode mode = v.mode();
    std::vector<GradientColorKey> colorKeys = v.colorKeys();
    std::vector<GradientAlphaKey> alphaKeys = v.alphaKeys();
    auto readColorKey = [&ctx](const nlohmann::json& k, GradientColorKey& key) {
        ReadObject(k, ctx, "a colour key {\"color\": .., \"time\": ..}",
                   {{"color", Into(key.color, ctx)}, {"time", Into(key.time, ctx)}},
                   {"color", "time"});
    };
    auto readAlphaKey = [&ctx](const nlohmann::json& k, GradientAlphaKey& key) {
        ReadObject(k, ctx, "an alpha key {\"alpha\": .., \"time\": ..}",
                   {{"alpha", Into(key.alpha, ctx)}, {"time", Into(key.time, ctx)}},
                   {"alpha", "time"});
    };
    ReadObject(
        j, ctx, "a gradient {\"colorKeys\": [..], \"alphaKeys\": [..]}",
        {{"mode", Into(mode, ctx)},
         {"colorKeys",
          [&](const nlohmann::json& k) {
              // The maximum applies to each list by itself, so a full list of colour keys leaves
              // the room for alpha keys untouched.
              colorKeys = ReadKeys<GradientColorKey>(k, ctx, Gradient::kMaxKeys, readColorKey);
          }},
         {"alphaKeys", [&](const nlohmann::json& k) {
              alphaKeys = ReadKeys<GradientAlphaKey>(k, ctx, Gradient::kMaxKeys, readAlphaKey);
          }}});
    v.SetMode(mode);
    // Both lists are set in one call; one that the JSON left out is passed back with its old keys.
    v.SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

nlohmann::json FieldCodec<Gradient>::Write(const Gradient& v, WriteContext& ctx) {
    auto colorKeys = nlohmann::json::array();
    // The inner braces become a JSON object, not a nested array, because each pair in them begins
    // with a string.
    for (const auto& k : v.colorKeys())
        colorKeys.push_back({{"color", FieldCodec<Color>::Write(k.color, ctx)}, {"time", k.time}});
    auto alphaKeys = nlohmann::json::array();
    for (const auto& k : v.alphaKeys()) alphaKeys.push_back({{"alpha", k.alpha}, {"time", k.time}});
    return {{"mode", FieldCodec<GradientMode>::Write(v.mode(), ctx)},
            {"colorKeys", std::move(colorKeys)},
            {"alphaKeys", std::move(alphaKeys)}};
}

}  // namespace engine
