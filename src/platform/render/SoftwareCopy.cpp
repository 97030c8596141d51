#include "platform/render/SoftwareCopy.h"

#include <algorithm>
#include <cassert>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gunline::softcopy {

namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba fromSource(uint32_t p) {
    return {static_cast<int>(p & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>((p >> 16) & 0xff), static_cast<int>(p >> 24)};
}
Rgba fromTarget(uint32_t p) {
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>(p & 0xff), static_cast<int>(p >> 24)};
}
uint32_t toTarget(const Rgba& c) {
    return (static_cast<uint32_t>(c.a) << 24) | (static_cast<uint32_t>(c.r) << 16) |
           (static_cast<uint32_t>(c.g) << 8) | static_cast<uint32_t>(c.b);
}

/// SDL's three ways of putting a texel on a pixel; which one a copy takes depends on its
/// modulation, its scaling and its flips, as SDL chooses its blitters.
enum class Arithmetic {
    Write,     ///< no blending: the (modulated) texel as it is
    Generic,   ///< the generic blitter: modulate, premultiply, then d = s + (255 − a)·d / 255
    PixelMix,  ///< the per-pixel alpha blitter: d += (s − d)·a >> 8, clear texels skipped
    MixSame,   ///< the same-format per-pixel alpha blitter: d = (s·a >> 8) + (d·(255 − a) >> 8)
};

struct Modulation {
    int r, g, b, a;
    bool color() const { return r != 255 || g != 255 || b != 255; }
    bool alpha() const { return a != 255; }
};

/// v / 255 for 0 ≤ v ≤ 255², without a division.
inline int div255(int v) {
    return (v + 1 + (v >> 8)) >> 8;
}

/// The texel as a target pixel, bytes swapped: 0xAABBGGRR to 0xAARRGGBB.
inline uint32_t swizzle(uint32_t t) {
    return (t & 0xff00ff00u) | ((t & 0xffu) << 16) | ((t >> 16) & 0xffu);
}

template <Arithmetic How, bool Modulated>
inline void put(uint32_t& pixel, uint32_t texel, const Modulation& m) {
    if constexpr (How == Arithmetic::Write && !Modulated) {
        pixel = swizzle(texel);
        return;
    }
    Rgba s = fromSource(texel);
    if constexpr (Modulated) {
        if (m.color()) s = {div255(s.r * m.r), div255(s.g * m.g), div255(s.b * m.b), s.a};
        if (m.alpha()) s.a = div255(s.a * m.a);
    }
    if constexpr (How == Arithmetic::Write) {
        pixel = toTarget(s);
    } else if constexpr (How == Arithmetic::Generic) {
        // A clear texel leaves the pixel as it was, an opaque one replaces it: the arithmetic
        // gives exactly that.
        if (s.a == 0) return;
        if (s.a == 255) {
            pixel = toTarget(s);
            return;
        }
        s = {div255(s.r * s.a), div255(s.g * s.a), div255(s.b * s.a), s.a};
        const Rgba d = fromTarget(pixel);
        const int keep = 255 - s.a;
        pixel = toTarget({s.r + div255(keep * d.r), s.g + div255(keep * d.g),
                          s.b + div255(keep * d.b), s.a + div255(keep * d.a)});
    } else {
        if (s.a == 0) return;
        if (s.a == 255) {
            pixel = swizzle(texel);
            return;
        }
        const Rgba d = fromTarget(pixel);
        if constexpr (How == Arithmetic::PixelMix) {
            // An arithmetic shift: a darker texel rounds down, as SDL's does.
            auto mix = [&](int sv, int dv) { return dv + (((sv - dv) * s.a) >> 8); };
            pixel = toTarget(
                {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), s.a + ((d.a * (255 - s.a)) >> 8)});
        } else {
            const int keep = 255 - s.a;
            auto mix = [&](int sv, int dv) {
                return std::min(255, ((sv * s.a) >> 8) + ((dv * keep) >> 8));
            };
            pixel = toTarget({mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), mix(255, d.a)});
        }
    }
}

/// The pixels [x0, x1) × [y0, y1) of the copy's destination, each from its nearest texel as SDL
/// steps through them: 16.16 fixed point from half a step in, mirrored where flipped.
struct Span {
    int x0, x1, y0, y1;
    int64_t incX, incY;
};

#if defined(__SSE2__)
/// The generic blend of four texels on four pixels at once, in 16-bit lanes (x / 255 as
/// (x + 1 + (x >> 8)) >> 8 stays below 2¹⁶ for x ≤ 255²). A clear texel's arithmetic leaves the
/// pixel as it was and an opaque one's replaces it, exactly as SDL's branches do.
inline __m128i blendFour(__m128i t, __m128i p) {
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), full = _mm_set1_epi16(255),
                  alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i s =
        _mm_or_si128(_mm_and_si128(t, _mm_set1_epi32(static_cast<int>(0xff00ff00u))),
                     _mm_or_si128(_mm_slli_epi32(_mm_and_si128(t, _mm_set1_epi32(0xff)), 16),
                                  _mm_and_si128(_mm_srli_epi32(t, 16), _mm_set1_epi32(0xff))));
    auto div255 = [&](__m128i x) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    auto half = [&](__m128i sv, __m128i dv) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sv, 0xff), 0xff);
        const __m128i keep = _mm_sub_epi16(full, a);
        // The alpha lane takes the texel's alpha whole: a · 255 / 255.
        const __m128i factor = _mm_or_si128(a, alphaLane);
        return _mm_add_epi16(div255(_mm_mullo_epi16(sv, factor)),
                             div255(_mm_mullo_epi16(dv, keep)));
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(p, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(p, zero));
    return _mm_packus_epi16(lo, hi);
}
#endif

/// A row of texels onto a row of pixels.
template <Arithmetic How, bool Modulated>
inline void putRow(uint32_t* out, const uint32_t* texels, int n, const Modulation& m) {
    int k = 0;
#if defined(__SSE2__)
    if constexpr (How == Arithmetic::Generic && !Modulated) {
        const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000u));
        for (; k + 4 <= n; k += 4) {
            const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + k));
            const __m128i a = _mm_and_si128(t, alphas);
            // Four clear texels leave the pixels alone; four opaque ones need not read them.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) == 0xffff) continue;
            __m128i* at = reinterpret_cast<__m128i*>(out + k);
            const __m128i p = _mm_movemask_epi8(_mm_cmpeq_epi32(a, alphas)) == 0xffff
                                  ? _mm_setzero_si128()
                                  : _mm_loadu_si128(at);
            _mm_storeu_si128(at, blendFour(t, p));
        }
    }
#endif
    for (; k < n; ++k) put<How, Modulated>(out[k], texels[k], m);
}

template <Arithmetic How, bool Modulated>
void drawSpan(const Target& target, const Source& source, const Copy& c, const Modulation& m,
              const Span& span) {
    const int64_t stepX = c.flipX ? -span.incX : span.incX;
    constexpr int kChunk = 256;
    uint32_t texels[kChunk];
    for (int y = span.y0; y < span.y1; ++y) {
        int j = y - c.dstY;
        if (c.flipY) j = c.dstH - 1 - j;
        const int sy = c.srcY + static_cast<int>((span.incY / 2 + j * span.incY) >> 16);
        const uint32_t* row = source.pixels + static_cast<size_t>(sy) * source.pitch + c.srcX;
        uint32_t* out = target.pixels + static_cast<size_t>(y) * target.pitch;
        int i = span.x0 - c.dstX;
        if (c.flipX) i = c.dstW - 1 - i;
        int64_t pos = span.incX / 2 + i * span.incX;
        for (int x = span.x0; x < span.x1; x += kChunk) {
            const int n = std::min(kChunk, span.x1 - x);
            for (int k = 0; k < n; ++k, pos += stepX) texels[k] = row[pos >> 16];
            putRow<How, Modulated>(out + x, texels, n, m);
        }
    }
}

template <Arithmetic How>
void drawSpan(const Target& target, const Source& source, const Copy& c, const Modulation& m,
              const Span& span) {
    if (m.color() || m.alpha())
        drawSpan<How, true>(target, source, c, m, span);
    else
        drawSpan<How, false>(target, source, c, m, span);
}

}  // namespace

void draw(const Target& target, const Source& source, const Copy& c) {
    if (c.srcW <= 0 || c.srcH <= 0 || c.dstW <= 0 || c.dstH <= 0) return;
    assert(c.srcX >= 0 && c.srcY >= 0 && c.srcX + c.srcW <= source.width &&
           c.srcY + c.srcH <= source.height);
    const Modulation mod{c.r, c.g, c.b, c.a};
    const bool scaled = c.srcW != c.dstW || c.srcH != c.dstH;
    const bool flipped = c.flipX || c.flipY;
    const bool inside = c.dstX >= 0 && c.dstY >= 0 && c.dstX + c.dstW <= target.width &&
                        c.dstY + c.dstH <= target.height;
    const bool modulated = mod.color() || mod.alpha();
    Arithmetic how = Arithmetic::Write;
    if (!c.blend) {
        how = Arithmetic::Write;
    } else if (modulated) {
        how = Arithmetic::Generic;
    } else if (flipped) {
        // Mirrored through a scratch copy in the target's own format, unless the copy is of the
        // whole texture at its own size, which is mirrored in the texture's format.
        const bool whole = !scaled && c.srcX == 0 && c.srcY == 0 && c.srcW == source.width &&
                           c.srcH == source.height;
        how = whole ? Arithmetic::PixelMix : Arithmetic::MixSame;
    } else if (scaled && inside) {
        how = Arithmetic::Generic;  // scaled in place by the generic blitter
    } else {
        how = Arithmetic::PixelMix;  // at its size, or scaled into a scratch copy first
    }

    Span span;
    span.incX = (static_cast<int64_t>(c.srcW) << 16) / c.dstW;
    span.incY = (static_cast<int64_t>(c.srcH) << 16) / c.dstH;
    span.x0 = std::max({0, c.dstX, c.clipX0});
    span.x1 = std::min({target.width, c.dstX + c.dstW, c.clipX1});
    span.y0 = std::max({0, c.dstY, c.clipY0});
    span.y1 = std::min({target.height, c.dstY + c.dstH, c.clipY1});
    if (span.x1 <= span.x0 || span.y1 <= span.y0) return;
    switch (how) {
        case Arithmetic::Write:
            drawSpan<Arithmetic::Write>(target, source, c, mod, span);
            break;
        case Arithmetic::Generic:
            drawSpan<Arithmetic::Generic>(target, source, c, mod, span);
            break;
        case Arithmetic::PixelMix:
            drawSpan<Arithmetic::PixelMix>(target, source, c, mod, span);
            break;
        case Arithmetic::MixSame:
            drawSpan<Arithmetic::MixSame>(target, source, c, mod, span);
            break;
    }
}

}  // namespace gunline::softcopy
