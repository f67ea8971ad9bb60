#pragma once
// Bindings of a rich-text label to reactive properties and getters. Each returns the binding's
// disposable, tied to the label so the binding ends with it.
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
    // The getter is sampled every frame.
    static DisposablePtr BindTextTo(Text* text, std::function<std::string()> getter,
                                    Filters<std::string> filters = {});
    static DisposablePtr BindFontSizeTo(Text* text, IReadOnlyReactiveProperty<int>& property,
                                        Filters<int> filters = {});
    static DisposablePtr BindColorTo(Text* text, IReadOnlyReactiveProperty<Color>& property,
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
