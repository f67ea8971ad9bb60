/*
 * Holds two separate generators. Every Random draw goes through NextUInt and advances the one
 * shared gState, so the same seed or restored state repeats results only if the same calls follow
 * in the same order. SystemRandom draws from its own engine_ and leaves gState alone.
 */
#include "engine/random/random.h"

#include <climits>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

struct Xorshift128 {
    std::uint32_t s[4];

    // The added 1 keeps the state from being all zero, which Next could never leave: seed 0 gives
    // 0, then 1.
    static constexpr Xorshift128 FromSeed(int seed) {
        Xorshift128 x{};
        x.s[0] = static_cast<std::uint32_t>(seed);
        for (int i = 1; i < 4; ++i) x.s[i] = 1812433253u * x.s[i - 1] + 1u;
        return x;
    }

    std::uint32_t Next() {
        std::uint32_t t = s[0] ^ (s[0] << 11);
        s[0] = s[1];
        s[1] = s[2];
        s[2] = s[3];
        s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
        return s[3];
    }
};

// Seeded at compile time, so static initialisers elsewhere can already draw.
constinit Xorshift128 gState = Xorshift128::FromSeed(Random::kDefaultSeed);

constexpr float kTwoPi = Mathf::PI * 2.0f;

}  // namespace

void Random::InitState(int seed) {
    gState = Xorshift128::FromSeed(seed);
}

Random::State Random::GetState() {
    return {static_cast<std::int32_t>(gState.s[0]), static_cast<std::int32_t>(gState.s[1]),
            static_cast<std::int32_t>(gState.s[2]), static_cast<std::int32_t>(gState.s[3])};
}

// Takes the words as they are, without FromSeed's mixing, so a state from GetState resumes at
// exactly the next draw.
void Random::SetState(const State& state) {
    gState.s[0] = static_cast<std::uint32_t>(state.s0);
    gState.s[1] = static_cast<std::uint32_t>(state.s1);
    gState.s[2] = static_cast<std::uint32_t>(state.s2);
    gState.s[3] = static_cast<std::uint32_t>(state.s3);
}

std::uint32_t Random::NextUInt() {
    return gState.Next();
}

float Random::value() {
    // 23 bits over their largest value, so both 0 and 1 can come up.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFF);
}

float Random::Range(float min, float max) {
    if (min > max) std::swap(min, max);
    float t = value();
    // Exact at both ends, and rounding never leaves the range.
    if (t == 1.0f) return max;
    return Mathf::Clamp(min + (max - min) * t, min, max);
}

int Random::Range(int min, int max) {
    // Returns without a draw, leaving the sequence where it was.
    if (min == max) return min;
    std::uint32_t r = NextUInt();
    // Unsigned arithmetic, as the span may exceed INT_MAX. The max is excluded in either
    // direction: Range(5, 2) gives 5, 4 or 3.
    auto umin = static_cast<std::uint32_t>(min), umax = static_cast<std::uint32_t>(max);
    if (min < max) return static_cast<int>(umin + r % (umax - umin));
    return static_cast<int>(umin - r % (umin - umax));
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * kTwoPi;
    // Area grows with the radius squared, so the root keeps points from crowding the centre: a
    // draw of 0.25 gives radius 0.5, which encloses a quarter of the disc.
    float radius = Mathf::Sqrt(value());
    return {radius * Mathf::Cos(angle), radius * Mathf::Sin(angle)};
}

Vector3 Random::onUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even z gives an even spread.
    float z = value() * 2.0f - 1.0f;
    float angle = value() * kTwoPi;
    float r = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * Mathf::Cos(angle), r * Mathf::Sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, hence the cube root: 0.125 gives 0.5.
    return direction * static_cast<float>(std::cbrt(static_cast<double>(value())));
}

// Normalises a point from a four-dimensional cube, so directions towards its corners come up more
// often; rotationUniform has no such bias.
Quaternion Random::rotation() {
    float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f);
    float z = Range(-1.0f, 1.0f), w = Range(-1.0f, 1.0f);
    return Quaternion::Normalize({x, y, z, w});
}

Quaternion Random::rotationUniform() {
    // Shoemake's subgroup algorithm.
    float u1 = value(), u2 = value() * kTwoPi, u3 = value() * kTwoPi;
    // The squares of a and b add up to 1, so the result is already of unit length.
    float a = Mathf::Sqrt(1.0f - u1), b = Mathf::Sqrt(u1);
    return {a * Mathf::Sin(u2), a * Mathf::Cos(u2), b * Mathf::Sin(u3), b * Mathf::Cos(u3)};
}

// Takes four draws even where a range is a single value, so the ranges don't shift later results.
Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax, float alphaMin, float alphaMax) {
    float h = Mathf::Lerp(hueMin, hueMax, value());
    float s = Mathf::Lerp(saturationMin, saturationMax, value());
    float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}

// Rejects the lowest 2^32 mod n values so that each remainder is equally likely: for n = 10 it
// redraws 0 to 5. n must not be 0.
std::uint32_t SystemRandom::Below(std::uint32_t n) {
    std::uint32_t threshold = (0u - n) % n;
    for (;;) {
        std::uint32_t x = static_cast<std::uint32_t>(engine_());
        if (x >= threshold) return x % n;
    }
}

int SystemRandom::Next() {
    return static_cast<int>(Below(static_cast<std::uint32_t>(INT_MAX)));
}

int SystemRandom::Next(int maxValue) {
    if (maxValue < 0) throw std::invalid_argument("maxValue must be non-negative");
    // Zero is answered here because Below would divide by it.
    return maxValue == 0 ? 0 : static_cast<int>(Below(static_cast<std::uint32_t>(maxValue)));
}

int SystemRandom::Next(int minValue, int maxValue) {
    if (minValue > maxValue) throw std::invalid_argument("minValue must not exceed maxValue");
    if (minValue == maxValue) return minValue;
    auto umin = static_cast<std::uint32_t>(minValue);
    // The unsigned difference holds even the span from INT_MIN to INT_MAX.
    return static_cast<int>(umin + Below(static_cast<std::uint32_t>(maxValue) - umin));
}

double SystemRandom::NextDouble() {
    auto hi = static_cast<std::uint32_t>(engine_()) >> 5;  // 27 bits
    auto lo = static_cast<std::uint32_t>(engine_()) >> 6;  // 26 bits
    // Joins the two draws into a 53-bit integer (hi times 2^26, plus lo) and divides by 2^53, so
    // the result stays below 1.
    return (hi * 67108864.0 + lo) / 9007199254740992.0;
}

SystemRandom& SystemRandom::Shared() {
    static SystemRandom shared;
    return shared;
}

int SystemRandom::EntropySeed() {
    std::random_device device;
    return static_cast<int>(device());
}

}  // namespace engine
