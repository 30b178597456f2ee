// The screen-wide glow (bloom) pass.
//
// The glow source is each pixel times `bloom` (the whole picture blooms) plus the part of its
// brightness above `hdr_threshold`; it is averaged down to a quarter of the size each way,
// blurred, multiplied by `intensity` x `strength` and added back over the picture, scaled up
// with bilinear filtering. An intensity of 0, or a bloom of 0 with nothing above the threshold,
// leaves the picture as it is.
#pragma once

#include "engine/render/image.h"

namespace mir {

struct GlowSettings {
    bool enabled = false;
    double intensity = 1.0;
    double bloom = 0.0;
    double hdr_threshold = 0.8;
    double strength = 1.0;
    int max_layer = 0;  // canvas layers above this one are drawn after the glow (HUD stays sharp)

    bool active() const { return enabled && intensity > 0 && strength > 0 && (bloom > 0 || hdr_threshold < 1.0); }
};

// The glow buffer of `frame`: ceil(w / 4) x ceil(h / 4), opaque black where nothing glows.
Image compute_glow(const Image& frame, const GlowSettings& g);
// Adds `glow` (from compute_glow) over `frame`.
void add_glow(Image& frame, const Image& glow);

}  // namespace mir
