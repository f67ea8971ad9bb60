/*
 * Holds a start and an end value of one type, and converts the pair to and from JSON by handing
 * each bound to the codec of T, so a range works for whatever T has a codec. Nothing here compares
 * the bounds: a start of 5 with an end of 1 is kept as given.
 */
#pragma once
// A pair of bounds set by the designer; code only reads it.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/field_codec.h"

namespace Core::Util::Math {

template <class T>
class Range {
public:
    const T& Start() const { return _start; }
    const T& End() const { return _end; }

    // (Start:1, End:5)
    std::string ToString() const {
        return fmt::format("({0}:{1}, {2}:{3})", "Start", _start, "End", _end);
    }

private:
    // Range has no setters, so the codec needs this access to fill the two bounds in place.
    template <class, class>
    friend struct engine::FieldCodec;

    T _start{};
    T _end{};
};

}  // namespace Core::Util::Math

// Content gives a range as {"_start": .., "_end": ..}; a bound left out keeps its value.
template <class T>
struct engine::FieldCodec<Core::Util::Math::Range<T>> {
    using Range = Core::Util::Math::Range<T>;

    static void Read(const nlohmann::json& j, Range& v, ReadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object, got " + detail::Describe(j));
        for (auto& [key, value] : j.items()) {
            ReadContext::FieldScope scope(ctx, key);
            if (key == "_start")
                FieldCodec<T>::Read(value, v._start, ctx);
            else if (key == "_end")
                FieldCodec<T>::Read(value, v._end, ctx);
            else
                ctx.Fail("unknown member '" + key + "'");
        }
    }
    // Two pairs that each begin with a string make nlohmann build an object here, not an array.
    static nlohmann::json Write(const Range& v, WriteContext& ctx) {
        return {{"_start", FieldCodec<T>::Write(v._start, ctx)},
                {"_end", FieldCodec<T>::Write(v._end, ctx)}};
    }
    static std::string TypeName() {
        return "Core.Util.Math.Range<" + FieldCodec<T>::TypeName() + ">";
    }
};
