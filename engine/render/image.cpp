/*
 * Converts between packed pixels and encoded picture files, using SDL surfaces as the step in
 * between. Saving wraps the pixels in a surface, lets SDL_image write into a memory buffer, and
 * hands the finished bytes to the atomic file writer. Loading runs the other way: file bytes are
 * checked for size, decoded, converted to RGBA and copied into a new Image. Both load functions
 * empty the image first, so a failure never leaves old pixels behind.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/file_util.h"

namespace mir {

namespace {

// 128 MiB, the limit load_file passes to read_file; load_memory does not apply it.
constexpr size_t kMaxImageFileBytes = size_t(128) << 20;

// Clamping first keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes 128.
uint8_t to_byte(float v) {
    v = std::clamp(v, 0.f, 1.f);
    return uint8_t(v * 255.f + 0.5f);  // NOLINT(bugprone-incorrect-roundings): never negative
}

// An SDL_RWops writing into a growable byte buffer, so PNG data can be written atomically.
struct MemoryWriter {
    std::vector<uint8_t> bytes;
    // May lie beyond the end after a seek; the next write then grows the buffer and the gap is
    // filled with zeros.
    size_t pos = 0;

    // data1 must point at the writer before SDL makes a callback, as encode_with arranges.
    static MemoryWriter* self(SDL_RWops* rw) { return static_cast<MemoryWriter*>(rw->hidden.unknown.data1); }
    static Sint64 size(SDL_RWops* rw) { return Sint64(self(rw)->bytes.size()); }
    static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
        MemoryWriter* m = self(rw);
        Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(m->pos) : Sint64(m->bytes.size());
        Sint64 p = base + offset;
        // A position before the start is refused and pos stays where it was.
        if (p < 0) return -1;
        m->pos = size_t(p);
        return p;
    }
    static size_t read(SDL_RWops* rw, void* dst, size_t sz, size_t n) {
        MemoryWriter* m = self(rw);
        if (sz == 0 || m->pos >= m->bytes.size()) return 0;
        // Counts whole items: with 10 bytes left and a size of 4, two items are read and 2 bytes
        // remain.
        size_t avail = (m->bytes.size() - m->pos) / sz;
        n = std::min(n, avail);
        std::memcpy(dst, m->bytes.data() + m->pos, n * sz);
        m->pos += n * sz;
        return n;
    }
    static size_t write(SDL_RWops* rw, const void* src, size_t sz, size_t n) {
        MemoryWriter* m = self(rw);
        size_t len = sz * n;
        // Grows but never shrinks, so an encoder can seek back and patch earlier bytes without
        // losing what follows.
        if (m->pos + len > m->bytes.size()) m->bytes.resize(m->pos + len);
        std::memcpy(m->bytes.data() + m->pos, src, len);
        m->pos += len;
        return n;
    }
    // Nothing to release here: the buffer belongs to the MemoryWriter, and encode_with frees the
    // SDL_RWops itself.
    static int close(SDL_RWops*) { return 0; }
};

// Width and height from a PNG header, or false when the data is not a PNG.
bool png_header_size(const uint8_t* d, size_t n, uint32_t& w, uint32_t& h) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature (8), the chunk length and type (4 each), and the width and
    // height (4 each). The length test comes first so the comparisons stay inside the data.
    if (n < 24 || std::memcmp(d, sig, 8) != 0 || std::memcmp(d + 12, "IHDR", 4) != 0) return false;
    // PNG stores numbers high byte first: 00 00 02 80 reads as 640.
    auto be32 = [](const uint8_t* p) {
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    };
    w = be32(d + 16);
    h = be32(d + 20);
    return true;
}

void set_err(std::string* err, const std::string& msg) {
    if (err) *err = msg;
}

}  // namespace

// Red goes in the lowest byte, so opaque red packs to 0xff0000ff.
uint32_t pack_color(Color c) {
    return uint32_t(to_byte(c.r)) | uint32_t(to_byte(c.g)) << 8 | uint32_t(to_byte(c.b)) << 16 |
           uint32_t(to_byte(c.a)) << 24;
}

Color unpack_color(uint32_t p) {
    return {float(p & 0xff) / 255.f, float((p >> 8) & 0xff) / 255.f, float((p >> 16) & 0xff) / 255.f,
            float(p >> 24) / 255.f};
}

Image::Image(int w, int h, uint32_t fill) {
    // Returning early leaves width, height and pixels at their defaults, which is the empty image.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return;
    width = w;
    height = h;
    pixels.assign(size_t(w) * h, fill);
}

Color Image::get_pixel(int x, int y) const { return unpack_color(raw(x, y)); }
void Image::set_pixel(int x, int y, Color c) { set_raw(x, y, pack_color(c)); }
void Image::fill(Color c) { std::fill(pixels.begin(), pixels.end(), pack_color(c)); }

namespace {

// Encodes through one of SDL_image's writers into memory (RGBA, or RGB24 without alpha).
template <class Save>
bool encode_with(const Image& img, std::vector<uint8_t>& bytes, std::string* err, bool with_alpha, const char* kind,
                 Save save) {
    const auto& pixels = img.pixels;
    const int width = img.width, height = img.height;
    const std::string path = "memory";
    // Cleared before the first check, so the output is empty after a failure.
    bytes.clear();
    if (img.empty()) {
        set_err(err, "cannot save an empty image to " + path);
        return false;
    }
    // The surface borrows the image's pixels without copying them, so the image must outlive it.
    // The const_cast is needed because SDL takes a non-const pointer; the surface serves purely as
    // a source here.
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!rgba) {
        set_err(err, std::string("cannot make a surface: ") + SDL_GetError());
        return false;
    }
    SDL_Surface* out = rgba;
    if (!with_alpha) {
        out = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0);
        if (!out) {
            SDL_FreeSurface(rgba);
            set_err(err, std::string("cannot convert the image: ") + SDL_GetError());
            return false;
        }
    }
    MemoryWriter mem;
    SDL_RWops* rw = SDL_AllocRW();
    bool ok = rw != nullptr;
    if (ok) {
        rw->size = &MemoryWriter::size;
        rw->seek = &MemoryWriter::seek;
        rw->read = &MemoryWriter::read;
        rw->write = &MemoryWriter::write;
        rw->close = &MemoryWriter::close;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &mem;
        // SDL_image returns 0 on success. The savers pass 0 for their free flag, which leaves rw
        // to be released below.
        ok = save(out, rw) == 0;
        SDL_FreeRW(rw);
    }
    // Without a conversion both names refer to one surface, which must be freed once.
    if (out != rgba) SDL_FreeSurface(out);
    SDL_FreeSurface(rgba);
    if (!ok || mem.bytes.empty()) {
        set_err(err, std::string("cannot encode ") + kind + " for " + path + ": " + SDL_GetError());
        return false;
    }
    bytes.assign(mem.bytes.begin(), mem.bytes.end());
    return true;
}

}  // namespace

bool Image::encode_png(std::vector<uint8_t>& bytes, std::string* err, bool with_alpha) const {
    return encode_with(*this, bytes, err, with_alpha, "PNG",
                       [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); });
}

bool Image::encode_jpg(std::vector<uint8_t>& bytes, int quality, std::string* err) const {
    return encode_with(*this, bytes, err, false, "JPEG",
                       [quality](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 0, quality); });
}

bool Image::save_png(const std::string& path, std::string* err, bool with_alpha) const {
    std::vector<uint8_t> bytes;
    // Encoding finishes in memory before the file is touched, so an encoding failure leaves an
    // existing file alone.
    if (!encode_png(bytes, err, with_alpha)) {
        if (err) *err += " (" + path + ")";
        return false;
    }
    return write_file_atomic(path, bytes.data(), bytes.size(), err);
}

bool Image::load_file(const std::string& path, std::string* err) {
    *this = Image();
    std::string data;
    std::string rerr;
    if (!read_file(path, data, kMaxImageFileBytes, &rerr)) {
        set_err(err, rerr);
        return false;
    }
    return load_memory(data.data(), data.size(), err, path);
}

bool Image::load_memory(const void* data, size_t n, std::string* err, const std::string& name) {
    *this = Image();
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint32_t hw = 0, hh = 0;
    // A PNG's claimed size is checked before decoding allocates memory for it. Other formats pass
    // through and meet the check on the decoded surface.
    if (png_header_size(bytes, n, hw, hh) &&
        (hw == 0 || hh == 0 || hw > uint32_t(kMaxSide) || hh > uint32_t(kMaxSide))) {
        set_err(err, name + ": picture size " + std::to_string(hw) + "x" + std::to_string(hh) + " refused");
        return false;
    }
    // SDL takes the length as an int, so larger sizes are capped instead of turning negative.
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(std::min<size_t>(n, size_t(INT32_MAX))));
    // The 1 makes SDL_image close rw, also when decoding fails.
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) {
        set_err(err, name + ": not a readable picture (" + std::string(IMG_GetError()) + ")");
        return false;
    }
    if (s->w <= 0 || s->h <= 0 || s->w > kMaxSide || s->h > kMaxSide) {
        SDL_FreeSurface(s);
        set_err(err, name + ": picture size refused");
        return false;
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) {
        set_err(err, name + ": cannot convert the picture (" + std::string(SDL_GetError()) + ")");
        return false;
    }
    Image img(c->w, c->h);
    SDL_LockSurface(c);
    // Copied row by row because a surface's pitch may be wider than its width times 4.
    for (int y = 0; y < c->h; ++y)
        std::memcpy(img.pixels.data() + size_t(y) * c->w, static_cast<const uint8_t*>(c->pixels) + size_t(y) * c->pitch,
                    size_t(c->w) * 4);
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    *this = std::move(img);
    return true;
}

}  // namespace mir
