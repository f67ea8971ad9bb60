#pragma once
// The rows of a scaled copy (a texture drawn opaque onto a target of another size, each row at
// one v). A bilinear sample is two horizontal lerps, one on each texel row, and a vertical lerp
// between them; every output row whose samples fall on the same texel row shares that row's
// horizontal lerps, so they are found once per texel row and thread, kept while the rows of one
// draw ask for them, and each pixel is only its vertical lerp and its encode. Where the processor
// has 8-wide lanes (span_lanes::Wide) the lerps are kept apart by channel and eight pixels go a
// step, and runs of one colour are decoded and encoded once; the float steps are those of
// TextureSampler::SampleRow4 on every path, so the bytes are too.
#include <cstdint>

#include "engine/render/fragment_pass.h"

namespace engine::scaled_rows {

// A new identity for a prepared draw: the rows kept on each thread are those of one draw (a
// texture may change between draws).
std::uint64_t NewDraw();

// Stores the opaque copy of one span that keeps v (span.step.uv0.y == 0) from a bilinear sampler
// over stored texels: each pixel as SampleRow4 samples it, encoded for the target. False, with
// nothing written, where it does not apply (a texture kept decoded, point filtering, texel rows
// that wrap or clamp, a target inside the texture); the caller samples those as before.
bool CopyRow(const TextureSampler& sampler, std::uint64_t draw, const FragmentSpan& span,
             const SpanTarget& target);

}  // namespace engine::scaled_rows
