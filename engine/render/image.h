// Image: an RGBA8 picture in memory, built pixel by pixel or read from a PNG, saved as PNG.
//
// Pixels use the Texture layout (0xAABBGGRR, so the bytes in memory are R, G, B, A), row-major,
// top row first. PNG files are read through SDL2_image and written atomically (temporary file,
// rename), so a failed save never leaves half a picture. Sizes are capped: a PNG that claims
// more than kMaxSide pixels a side is refused before it is decoded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace mir {

struct Image {
    static constexpr int kMaxSide = 8192;

    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    // A w x h image filled with `fill`; sizes outside 0..kMaxSide give an empty image.
    Image(int w, int h, uint32_t fill = 0);

    bool empty() const { return width <= 0 || height <= 0; }
    bool in_bounds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    uint32_t raw(int x, int y) const { return in_bounds(x, y) ? pixels[size_t(y) * width + x] : 0; }
    void set_raw(int x, int y, uint32_t p) {
        if (in_bounds(x, y)) pixels[size_t(y) * width + x] = p;
    }
    Color get_pixel(int x, int y) const;
    void set_pixel(int x, int y, Color c);
    void fill(Color c);
    bool operator==(const Image& o) const = default;

    // PNG with alpha, or 8-bit RGB without alpha when `with_alpha` is false.
    bool encode_png(std::vector<uint8_t>& bytes, std::string* err = nullptr, bool with_alpha = true) const;
    // 8-bit RGB JPEG (quality 0..100).
    bool encode_jpg(std::vector<uint8_t>& bytes, int quality = 90, std::string* err = nullptr) const;
    bool save_png(const std::string& path, std::string* err = nullptr, bool with_alpha = true) const;
    // Reads a PNG (or any format SDL2_image knows) from a file path; false with a message on a
    // missing, corrupt or oversized file (the image is then left empty).
    bool load_file(const std::string& path, std::string* err = nullptr);
    bool load_memory(const void* data, size_t n, std::string* err = nullptr, const std::string& name = "image");
};

// Colour <-> packed pixel (channels clamped to 0..1 and rounded).
uint32_t pack_color(Color c);
Color unpack_color(uint32_t p);

}  // namespace mir
