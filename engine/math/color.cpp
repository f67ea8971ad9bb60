/*
 * Converts float and 8-bit colours to and from HSV, HTML strings and printable text, and gives
 * indexed access to their channels. The hue code works in sixths of a turn: RGBToHSV picks the
 * dominant channel and leaves the arithmetic to RGBToHSVHelper, while HSVToRGB picks a formula per
 * sixth. TryParseHtmlString goes through Color32 for hex digits and names alike, so parsed colours
 * carry 8-bit steps. No state is kept between calls.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/math/format.h"

namespace engine {

namespace {

// Clamping comes before scaling, so the cast only sees values a byte can hold: 1.2 becomes 1, then
// 255.
std::uint8_t ToByte(float c) {
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(c) * 255.0f));
}

// Here the clamp follows the rounding: 1.2 scales to 306 and ends as 255. The int result suits the
// {:02X} format.
int HtmlComponent(float c) {
    return Mathf::Clamp(Mathf::RoundToInt(c * 255.0f), 0, 255);
}

// `offset` is where the dominant channel sits on the hue circle, in sixths: 0 red, 2 green, 4
// blue. c1 and c2 are the other two channels, ordered so that c1 pushes the hue forward and c2
// back. For (1, 0.5, 0) the offset is 0 and diff is 1, so S = 1 and H = 0.5 / 6, about 0.083.
void RGBToHSVHelper(float offset, float dominant, float c1, float c2, float& H, float& S,
                    float& V) {
    V = dominant;
    // Black leaves early, because S would divide by V.
    if (V == 0.0f) {
        S = 0.0f;
        H = 0.0f;
        return;
    }
    float small = c1 > c2 ? c2 : c1;
    float diff = V - small;
    if (diff != 0.0f) {
        S = diff / V;
        H = offset + ((c1 - c2) / diff);
    } else {
        // No spread means all three channels are equal, so c1 - c2 is 0. RGBToHSV sends such greys
        // down its red branch, which makes their hue 0.
        S = 0.0f;
        H = offset + (c1 - c2);
    }
    H /= 6.0f;
    // Red with more blue than green lands below zero: (1, 0, 0.5) gives -0.083, wrapped to 0.917.
    if (H < 0.0f) H += 1.0f;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes the digits without '#'. `out` is written only after every digit has been checked, so a
// failed parse leaves it untouched.
bool ParseHex(std::string_view hex, Color32& out) {
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    std::array<int, 8> d{};
    for (std::size_t i = 0; i < hex.size(); ++i) {
        d[i] = HexDigit(hex[i]);
        if (d[i] < 0) return false;
    }
    // Joins two digits into a byte. A short-form digit is passed twice, so 8 becomes 8 * 16 + 8 =
    // 136 and F becomes 255.
    auto byte = [](int hi, int lo) { return static_cast<std::uint8_t>(hi * 16 + lo); };
    switch (hex.size()) {
        case 3:
        case 4:
            // Each digit doubled.
            out = {byte(d[0], d[0]), byte(d[1], d[1]), byte(d[2], d[2]),
                   hex.size() == 4 ? byte(d[3], d[3]) : std::uint8_t{255}};
            return true;
        case 6:
        case 8:
            out = {byte(d[0], d[1]), byte(d[2], d[3]), byte(d[4], d[5]),
                   hex.size() == 8 ? byte(d[6], d[7]) : std::uint8_t{255}};
            return true;
        default:
            return false;
    }
}

// HTML values of the colour names that are accepted.
constexpr std::pair<std::string_view, Color32> kNamedColors[] = {
    {"red", {255, 0, 0, 255}},           {"cyan", {0, 255, 255, 255}},
    {"blue", {0, 0, 255, 255}},          {"darkblue", {0, 0, 139, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},      {"lime", {0, 255, 0, 255}},
    {"fuchsia", {255, 0, 255, 255}},     {"white", {255, 255, 255, 255}},
    {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},           {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},       {"maroon", {128, 0, 0, 255}},
    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},          {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},        {"magenta", {255, 0, 255, 255}},
};

}  // namespace

float Color::operator[](int i) const {
    // Shares the range check of the mutable overload; the cast only serves to read through the
    // returned reference.
    return const_cast<Color&>(*this)[i];
}
float& Color::operator[](int i) {
    switch (i) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Invalid Color index!");
    }
}

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g),
            Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g),
            Mathf::LinearToGammaSpace(b), a};
}

std::string Color::ToString() const {
    return fmt::format("RGBA({}, {}, {}, {})", detail::FormatFixed(r, 3), detail::FormatFixed(g, 3),
                       detail::FormatFixed(b, 3), detail::FormatFixed(a, 3));
}

Color Color::HSVToRGB(float H, float S, float V, bool hdr) {
    // Starting from white supplies the alpha of 1 for the branches that write just r, g and b.
    Color out = white();
    if (S == 0.0f) {
        out.r = out.g = out.b = V;
    } else if (V == 0.0f) {
        out.r = out.g = out.b = 0.0f;
    } else {
        // The whole part of h selects a sixth of the circle and f is the position inside it. p is
        // the lowest channel, q falls and t rises across the sixth. H = 0.25 with S = V = 1 gives
        // h = 1.5, i = 1, f = 0.5, q = 0.5 and p = 0, hence (0.5, 1, 0).
        float h = H * 6.0f;
        int i = Mathf::FloorToInt(h);
        float f = h - static_cast<float>(i);
        float p = V * (1.0f - S);
        float q = V * (1.0f - S * f);
        float t = V * (1.0f - S * (1.0f - f));
        switch (i) {
            // H = 1 gives sector 6 with f = 0, which is the same red as H = 0.
            case 6:
            case 0:
                out = {V, t, p};
                break;
            case 1:
                out = {q, V, p};
                break;
            case 2:
                out = {p, V, t};
                break;
            case 3:
                out = {p, q, V};
                break;
            case 4:
                out = {t, p, V};
                break;
            // Accepts hues slightly below zero, down to -1/6, as the last sixth. Hues beyond the
            // listed sectors come out black.
            case -1:
            case 5:
                out = {V, p, q};
                break;
            default:
                out = {0.0f, 0.0f, 0.0f};
                break;
        }
    }
    if (!hdr) {
        out.r = Mathf::Clamp01(out.r);
        out.g = Mathf::Clamp01(out.g);
        out.b = Mathf::Clamp01(out.b);
    }
    return out;
}

void Color::RGBToHSV(const Color& c, float& H, float& S, float& V) {
    // The strict comparisons settle ties: blue equal to green falls to green, and a tie with red
    // for the maximum falls to red. Cyan (0, 1, 1) takes the green branch and gets H = (2 + 1) / 6
    // = 0.5.
    if (c.b > c.g && c.b > c.r) {
        RGBToHSVHelper(4.0f, c.b, c.r, c.g, H, S, V);
    } else if (c.g > c.r) {
        RGBToHSVHelper(2.0f, c.g, c.b, c.r, H, S, V);
    } else {
        RGBToHSVHelper(0.0f, c.r, c.g, c.b, H, S, V);
    }
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::uint8_t Color32::operator[](int i) const {
    return const_cast<Color32&>(*this)[i];
}
std::uint8_t& Color32::operator[](int i) {
    switch (i) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Invalid Color32 index!");
    }
}

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    // Out-of-range results wrap like an unchecked byte cast.
    auto lerp = [t](std::uint8_t from, std::uint8_t to) {
        // to - from is computed as int, so a falling channel gives a negative step instead of
        // wrapping.
        float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
        // Converting a float outside the int range is undefined, so such values give 0. The
        // negated form also catches NaN, which fails both comparisons.
        if (!(v > -2147483648.0f && v < 2147483648.0f)) return std::uint8_t{0};
        // Going through int first makes the wrap well defined: 250 to 255 at t = 2 gives 260,
        // stored as 4.
        return static_cast<std::uint8_t>(static_cast<int>(v));
    };
    return {lerp(x.r, y.r), lerp(x.g, y.g), lerp(x.b, y.b), lerp(x.a, y.a)};
}

std::string Color32::ToString() const {
    return fmt::format("RGBA({}, {}, {}, {})", r, g, b, a);
}

std::string ColorUtility::ToHtmlStringRGB(const Color& c) {
    return fmt::format("{:02X}{:02X}{:02X}", HtmlComponent(c.r), HtmlComponent(c.g),
                       HtmlComponent(c.b));
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& c) {
    return ToHtmlStringRGB(c) + fmt::format("{:02X}", HtmlComponent(c.a));
}

bool ColorUtility::TryParseHtmlString(std::string_view html, Color& color) {
    // Cleared up front so that both failing returns below leave the same result.
    color = Color::clear();
    Color32 parsed;
    if (!html.empty() && html.front() == '#') {
        // A leading '#' commits to hex; a bad digit or length is not retried as a name.
        if (!ParseHex(html.substr(1), parsed)) return false;
        color = parsed;
        return true;
    }
    // Names match exactly and case counts, so "Red" fails, as does an empty string.
    for (const auto& [name, value] : kNamedColors) {
        if (name == html) {
            color = value;
            return true;
        }
    }
    return false;
}

}  // namespace engine
