/*
 * Builds a small blurred copy of a frame's bright parts and adds it back over the frame.
 * compute_glow averages 4 x 4 pixel blocks into a float buffer, blurs that buffer and packs it
 * into an image. add_glow then stretches the image over the frame with integer weights. The glow
 * passed in must come from a frame of the same size, since the sample positions assume one glow
 * cell per four pixels.
 */
#include "engine/render/glow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mir {

namespace {

constexpr double kGain = 0.3;  // glow added at intensity 1 and strength 1

// One direction of a separable blur. The weights add up to 1, so overall brightness is kept, and
// indices clamp at the border so edge cells repeat instead of darkening. Results go to a second
// buffer because later cells still need the unblurred neighbours.
void blur_pass(std::vector<float>& buf, int w, int h, bool horizontal) {
    static const float k[5] = {1 / 16.f, 4 / 16.f, 6 / 16.f, 4 / 16.f, 1 / 16.f};
    std::vector<float> out(buf.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                float s = 0;
                for (int t = -2; t <= 2; ++t) {
                    int xx = horizontal ? std::clamp(x + t, 0, w - 1) : x;
                    int yy = horizontal ? y : std::clamp(y + t, 0, h - 1);
                    s += k[t + 2] * buf[(size_t(yy) * w + xx) * 3 + ch];
                }
                out[(size_t(y) * w + x) * 3 + ch] = s;
            }
    buf.swap(out);
}

}  // namespace

Image compute_glow(const Image& frame, const GlowSettings& g) {
    if (frame.empty()) return {};
    // Rounds up so a partial block at the right or bottom still gets a cell: 10 pixels give 3
    // cells, the last averaging 2 columns. Each block therefore holds at least one pixel, and the
    // division by count is never by zero.
    const int gw = (frame.width + 3) / 4, gh = (frame.height + 3) / 4;
    Image out(gw, gh, 0xff000000u);
    if (!g.active()) return out;
    const float thr = float(g.hdr_threshold), bloom = float(std::max(0.0, g.bloom));
    std::vector<float> buf(size_t(gw) * gh * 3, 0.f);
    for (int by = 0; by < gh; ++by)
        for (int bx = 0; bx < gw; ++bx) {
            float acc[3] = {0, 0, 0};
            int count = 0;
            for (int y = by * 4; y < std::min(frame.height, by * 4 + 4); ++y)
                for (int x = bx * 4; x < std::min(frame.width, bx * 4 + 4); ++x) {
                    uint32_t p = frame.pixels[size_t(y) * frame.width + x];
                    float r = float(p & 255) / 255.f, gg = float((p >> 8) & 255) / 255.f,
                          b = float((p >> 16) & 255) / 255.f;
                    float lum = 0.299f * r + 0.587f * gg + 0.114f * b;
                    float f = bloom;
                    // With a threshold of 0.8 and a luminance of 0.9 this adds 0.5 to the bloom
                    // factor. Testing thr below 1 first keeps the divisor above zero.
                    if (thr < 1.f && lum > thr) f += (lum - thr) / (1.f - thr);
                    acc[0] += r * f, acc[1] += gg * f, acc[2] += b * f;
                    ++count;
                }
            for (int ch = 0; ch < 3; ++ch) buf[(size_t(by) * gw + bx) * 3 + ch] = acc[ch] / float(count);
        }
    // Each round reaches 2 cells further in each direction, so light spreads up to 4 cells, or 16
    // frame pixels.
    for (int i = 0; i < 2; ++i) {
        blur_pass(buf, gw, gh, true);
        blur_pass(buf, gw, gh, false);
    }
    const float gain = float(g.intensity * g.strength * kGain);
    for (size_t i = 0; i < size_t(gw) * gh; ++i) {
        uint32_t c[3];
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): clamped, never negative
        for (int ch = 0; ch < 3; ++ch) c[ch] = uint32_t(std::clamp(buf[i * 3 + ch] * gain, 0.f, 1.f) * 255.f + 0.5f);
        out.pixels[i] = c[0] | c[1] << 8 | c[2] << 16 | 0xff000000u;
    }
    return out;
}

void add_glow(Image& frame, const Image& glow) {
    if (frame.empty() || glow.empty()) return;
    // Output pixel 4i + r samples the glow at i + (2r - 3) / 8: fixed eighths.
    struct Tap {
        int a, b;
        uint32_t wa, wb;
    };
    // For x = 4 this gives cells 0 and 1 with weights 3 and 5, which is position 0.625. At the
    // borders both indices fall on the same cell.
    auto taps = [](int n, int gn) {
        std::vector<Tap> t(static_cast<size_t>(n));
        for (int x = 0; x < n; ++x) {
            int i = x / 4, r = x % 4;
            Tap& tp = t[size_t(x)];
            if (r < 2) {
                tp.a = std::max(0, i - 1), tp.b = std::min(i, gn - 1);
                tp.wa = r == 0 ? 3 : 1, tp.wb = 8 - tp.wa;
            } else {
                tp.a = std::min(i, gn - 1), tp.b = std::min(i + 1, gn - 1);
                tp.wb = r == 2 ? 1 : 3, tp.wa = 8 - tp.wb;
            }
        }
        return t;
    };
    std::vector<Tap> tx = taps(frame.width, glow.width), ty = taps(frame.height, glow.height);
    for (int y = 0; y < frame.height; ++y) {
        const Tap& v = ty[size_t(y)];
        const uint32_t* ra = glow.pixels.data() + size_t(v.a) * glow.width;
        const uint32_t* rb = glow.pixels.data() + size_t(v.b) * glow.width;
        uint32_t* row = frame.pixels.data() + size_t(y) * frame.width;
        for (int x = 0; x < frame.width; ++x) {
            const Tap& h = tx[size_t(x)];
            uint32_t p00 = ra[h.a], p01 = ra[h.b], p10 = rb[h.a], p11 = rb[h.b];
            uint32_t d = row[x], out = d & 0xff000000u;
            for (int sh = 0; sh < 24; sh += 8) {
                uint32_t top = ((p00 >> sh) & 255) * h.wa + ((p01 >> sh) & 255) * h.wb;
                uint32_t bot = ((p10 >> sh) & 255) * h.wa + ((p11 >> sh) & 255) * h.wb;
                // The weights total 8 per axis, 64 together, so adding 32 and shifting by 6
                // divides with rounding.
                uint32_t g = (top * v.wa + bot * v.wb + 32) >> 6;
                // Saturates at 255; a larger sum would carry into the next channel's bits.
                uint32_t c = std::min<uint32_t>(255, ((d >> sh) & 255) + g);
                out |= c << sh;
            }
            row[x] = out;
        }
    }
}

}  // namespace mir
