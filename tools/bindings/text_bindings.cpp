/*
 * Connects a label's text, font size and colour to outside values, either by subscribing to a
 * property or by sampling a getter on the frame update. The typed text overloads pick a converter
 * and go through ToText to the header's template, which converts first, filters second and then
 * sets the text. Subscriptions hold the label through a Ref and test it before touching it.
 * Two-way colour bindings add a second subscription that watches the label and hands its changes
 * back. The version converter at the end is independent of the bindings.
 */
#include "tools/bindings/text_bindings.h"

#include "engine/core/ascii.h"

namespace engine::rx {

namespace {

// Naming T explicitly selects the header's converter template. That template copies
// converter.fromSource into its subscription, so the temporary converters passed in below need to
// live only for this call.
template <class T>
DisposablePtr ToText(Text* text, IReadOnlyReactiveProperty<T>& property,
                     const Converter<std::string, T>& converter, Filters<std::string> filters) {
    return TextExtensions::BindTextTo<T>(text, property, converter, std::move(filters));
}

}  // namespace

DisposablePtr TextExtensions::BindTextTo(Text* text,
                                         IReadOnlyReactiveProperty<std::string>& property,
                                         Filters<std::string> filters) {
    return ToText(text, property, Identity<std::string>(), std::move(filters));
}
DisposablePtr TextExtensions::BindTextTo(Text* text, IReadOnlyReactiveProperty<int>& property,
                                         Filters<std::string> filters) {
    return ToText(text, property, TextToInt(), std::move(filters));
}
DisposablePtr TextExtensions::BindTextTo(Text* text, IReadOnlyReactiveProperty<float>& property,
                                         Filters<std::string> filters) {
    return ToText(text, property, TextToFloat(), std::move(filters));
}
DisposablePtr TextExtensions::BindTextTo(Text* text, IReadOnlyReactiveProperty<double>& property,
                                         Filters<std::string> filters) {
    return ToText(text, property, TextToDouble(), std::move(filters));
}

DisposablePtr TextExtensions::BindTextTo(Text* text, std::function<std::string()> getter,
                                         Filters<std::string> filters) {
    // The getter and the filters run before the label is tested, so the getter must not count on
    // the label still being there.
    return Tie(
        text,
        Observable::EveryUpdate()->Subscribe([text = Ref<Text>(text), getter = std::move(getter),
                                              filters = std::move(filters)](std::int64_t) {
            // An empty result from Pass leaves the label showing its previous text.
            if (auto shown = detail::Pass<std::string>(getter(), filters); shown && text)
                text->SetText(*shown);
        }));
}

DisposablePtr TextExtensions::BindFontSizeTo(Text* text, IReadOnlyReactiveProperty<int>& property,
                                             Filters<int> filters) {
    return Tie(text, property.Subscribe(
                         [text = Ref<Text>(text), filters = std::move(filters)](const int& size) {
                             // Filters see the size as an int; the widening to float happens only
                             // after they have passed it.
                             if (auto v = detail::Pass<int>(size, filters); v && text)
                                 text->SetFontSize(static_cast<float>(*v));
                         }));
}

DisposablePtr TextExtensions::BindColorTo(Text* text, IReadOnlyReactiveProperty<Color>& property,
                                          Filters<Color> filters) {
    return Tie(text, property.Subscribe(
                         [text = Ref<Text>(text), filters = std::move(filters)](const Color& c) {
                             if (auto v = detail::Pass<Color>(c, filters); v && text)
                                 text->SetColor(*v);
                         }));
}

DisposablePtr TextExtensions::BindTextTo(Text* text, IReadOnlyReactiveProperty<DateTime>& property,
                                         std::string format, Filters<std::string> filters) {
    // Filters receive the formatted text, not the date, because conversion comes first.
    return ToText(text, property, TextToDate(std::move(format)), std::move(filters));
}
DisposablePtr TextExtensions::BindTextTo(Text* text, IReadOnlyReactiveProperty<TimeSpan>& property,
                                         Filters<std::string> filters) {
    return ToText(text, property, TextToTimeSpan(), std::move(filters));
}

namespace {

// The label's colour as it changes: sampled every frame, each new one handed on.
DisposablePtr FollowLabelColor(Text* text, std::function<void(Color)> set, Filters<Color> filters) {
    // The lambda is mutable because `last` carries the previous sample from frame to frame. A
    // label that is red, red, then blue over three updates stores red, returns early, then calls
    // set(blue) once. The subscription is returned untied, so the caller has to tie it.
    return Observable::EveryUpdate()->Subscribe(
        [text = Ref<Text>(text), set = std::move(set), filters = std::move(filters),
         last = std::optional<Color>()](std::int64_t) mutable {
            if (!text) return;
            Color now = text->color();
            if (last && *last == now) return;
            bool first = !last;
            // Stored before the filters run, so a colour they reject is offered once and not again
            // on each following frame.
            last = now;
            if (first) return;  // the colour it had when bound is not a change
            if (auto v = detail::Pass<Color>(now, filters)) set(*v);
        });
}

}  // namespace

DisposablePtr TextExtensions::BindColorTo(Text* text, IReactiveProperty<Color>& property,
                                          BindingTypes direction, Filters<Color> filters) {
    // The cast names the read-only overload, which returns a binding already tied to the label.
    // The filters are copied here because the reverse direction still needs them.
    auto forth =
        BindColorTo(text, static_cast<IReadOnlyReactiveProperty<Color>&>(property), filters);
    if (direction == BindingTypes::OneWay) return forth;
    // The property is captured by reference and must outlive the binding. A colour the property
    // pushes to the label also counts as a change when it differs from the last sample, so it
    // passes the filters again and reaches SetValue.
    auto back = FollowLabelColor(
        text, [&property](Color c) { property.SetValue(c); }, std::move(filters));
    return Tie(text, detail::Both(std::move(forth), std::move(back)));
}

DisposablePtr TextExtensions::BindColorTo(Text* text, std::function<Color()> getter,
                                          std::function<void(Color)> setter, BindingTypes direction,
                                          Filters<Color> filters) {
    // Checked before anything is subscribed, so the exception leaves no half-made binding behind.
    // A one-way binding accepts an empty setter.
    if (direction != BindingTypes::OneWay && !setter) throw MissingSetterException();
    auto forth = Observable::EveryUpdate()->Subscribe(
        [text = Ref<Text>(text), getter = std::move(getter), filters](std::int64_t) {
            if (auto v = detail::Pass<Color>(getter(), filters); v && text) text->SetColor(*v);
        });
    // Here `forth` comes straight from Subscribe and is not yet tied, so both return paths need
    // Tie.
    if (direction == BindingTypes::OneWay) return Tie(text, std::move(forth));
    auto back = FollowLabelColor(text, std::move(setter), std::move(filters));
    return Tie(text, detail::Both(std::move(forth), std::move(back)));
}

std::string Version::ToString() const {
    std::string out;
    // The separator goes before each number except the first: parts 1, 20, 3 give "1.20.3", and no
    // parts give an empty string.
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "." : "") + std::to_string(parts[i]);
    return out;
}

std::string VersionToStringConverter::From(const std::optional<Version>& version) {
    return version ? version->ToString() : std::string();
}

// Consumes the text one number at a time: "1.20" yields 1, leaves "20" as the rest, yields 20 and
// stops because no dot remains.
std::optional<Version> VersionToStringConverter::From(const std::string& text) {
    Version v;
    std::string_view rest = text;
    for (;;) {
        auto dot = rest.find('.');
        // On the last number `dot` is npos, and substr(0, npos) takes the whole rest.
        auto number = Ascii::ParseInt<int>(rest.substr(0, dot));
        if (!number || *number < 0) return std::nullopt;
        v.parts.push_back(*number);
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    // The count is checked once the text is used up, so "7" and "1.2.3.4.5" are both rejected
    // although each number in them parses.
    if (v.parts.size() < 2 || v.parts.size() > 4) return std::nullopt;
    return v;
}

}  // namespace engine::rx
