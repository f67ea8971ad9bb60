#pragma once
// Bindings of a rich-text label to reactive properties and getters. Each returns the binding's
// disposable, tied to the label so the binding ends with it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/rx/data_binding.h"
#include "engine/rx/lifetime.h"
#include "engine/ui/text.h"

namespace engine::rx {

class TextExtensions {
public:
    static DisposablePtr BindTextTo(Text* text, IReadOnlyReactiveProperty<std::string>& property,
                                    Filters<std::string> filters = {});
    static DisposablePtr BindTextTo(Text* text, IReadOnlyReactiveProperty<int>& property,
                                    Filters<std::string> filters = {});
    static DisposablePtr BindTextTo(Text* text, IReadOnlyReactiveProperty<float>& property,
                                    Filters<std::string> filters = {});
    static DisposablePtr BindTextTo(Text* text, IReadOnlyReactiveProperty<double>& property,
                                    Filters<std::string> filters = {});
    template <class T>
    static DisposablePtr BindTextTo(Text* text, IReadOnlyReactiveProperty<T>& property,
                                    const Converter<std::string, T>& converter,
                                    Filters<std::string> filters = {}) {
        return Tie(text, property.Subscribe([text = Ref<Text>(text), convert = converter.fromSource,
                                             filters = std::move(filters)](const T& v) {
            if (auto shown = detail::Pass<std::string>(convert(v), filters); shown && text)
                text->SetText(*shown);
        }));
    }
    // A date in a strftime `format`, in UTC.
    static DisposablePtr BindTextTo(Text* text, IReadOnlyReactiveProperty<DateTime>& property,
                                    std::string format, Filters<std::string> filters = {});
    static DisposablePtr BindTextTo(Text* text, IReadOnlyReactiveProperty<TimeSpan>& property,
                                    Filters<std::string> filters = {});
    // The getter is sampled every frame.
    static DisposablePtr BindTextTo(Text* text, std::function<std::string()> getter,
                                    Filters<std::string> filters = {});
    template <class T>
    static DisposablePtr BindTextTo(Text* text, std::function<T()> getter,
                                    const Converter<std::string, T>& converter,
                                    Filters<std::string> filters = {}) {
        return BindTextTo(text,
                          std::function<std::string()>(
                              [getter = std::move(getter), convert = converter.fromSource] {
                                  return convert(getter());
                              }),
                          std::move(filters));
    }
    static DisposablePtr BindFontSizeTo(Text* text, IReadOnlyReactiveProperty<int>& property,
                                        Filters<int> filters = {});
    static DisposablePtr BindColorTo(Text* text, IReadOnlyReactiveProperty<Color>& property,
                                     Filters<Color> filters = {});
    // Both ways, a colour the label is given later (sampled every frame) reaches the property.
    static DisposablePtr BindColorTo(Text* text, IReactiveProperty<Color>& property,
                                     BindingTypes direction, Filters<Color> filters = {});
    // The getter is sampled every frame; both ways, the label's later colours go to the setter,
    // which is then required.
    static DisposablePtr BindColorTo(Text* text, std::function<Color()> getter,
                                     std::function<void(Color)> setter, BindingTypes direction,
                                     Filters<Color> filters = {});

private:
    static DisposablePtr Tie(Text* text, DisposablePtr binding) {
        return AddTo(std::move(binding), text);
    }
};

// A version of dot-separated numbers, two to four of them.
struct Version {
    std::vector<int> parts;
    std::string ToString() const;
    bool operator==(const Version&) const = default;
};

// A version as text and back: no version is the empty text, text that does not parse no version.
struct VersionToStringConverter {
    static std::string From(const std::optional<Version>& version);
    static std::optional<Version> From(const std::string& text);
};

}  // namespace engine::rx
