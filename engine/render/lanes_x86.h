#pragma once
// Small 8-wide helpers the render loops share where the processor has AVX2 (each caller checks
// at run time; the build targets the baseline). Include only under an x86 guard.
#include <immintrin.h>

namespace engine::lanes {

// Eight values at `index` (0 to 15) from the 16 at `block`.
__attribute__((target("avx2"), always_inline)) inline __m256 FromBlock(const float* block,
                                                                       __m256i index) {
    const __m256 lo = _mm256_loadu_ps(block), hi = _mm256_loadu_ps(block + 8);
    const __m256 high = _mm256_castsi256_ps(_mm256_cmpgt_epi32(index, _mm256_set1_epi32(7)));
    return _mm256_blendv_ps(_mm256_permutevar8x32_ps(lo, index),
                            _mm256_permutevar8x32_ps(hi, index), high);
}

}  // namespace engine::lanes
