// Fonts and text: TrueType through SDL2_ttf, lines rendered once into textures and cached.
//
// The default font is named by content/fonts/default.json:
//   {"family": "DejaVu Sans", "file": "", "size": 14, "fallback_files": ["/usr/share/..."]}
// and resolved once, in this order: the MIRDOLAN_FONT environment variable (a file), the setting's
// "file" (absolute, or relative to the content folder), fontconfig's match for "family", then
// each of "fallback_files". When nothing loads, one line is printed and text is drawn as magenta
// boxes, one per character, so a missing font shows without stopping the game.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace mir {

class Font {
public:
    static constexpr int kMinSize = 4, kMaxSize = 256;

    // A font file at a size (points = pixels at our scale). Cached per (file, size); a file that
    // cannot be opened prints one line and gives a placeholder font.
    static FontPtr load(const std::string& file, int size);
    // The default font at `size` (<= 0: the setting's size).
    static FontPtr get_default(int size = 0);
    // The resolved default font file ("" when none was found) and the setting's size.
    static const std::string& default_file();
    static int default_size();
    // Overrides the default file (tests, the command line); "" restores the resolution above.
    static void set_default_file(const std::string& file);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    int size() const { return size_; }
    int height() const { return height_; }
    int ascent() const { return ascent_; }
    int line_skip() const { return line_skip_; }  // distance between baselines
    bool is_placeholder() const { return ttf_ == nullptr; }
    const std::string& file() const { return file_; }

    // Width in pixels of one line of UTF-8 text (no line breaks).
    double string_width(std::string_view utf8) const;
    // Splits at '\n' and, when `width` > 0, wraps at spaces so each line fits (a word longer than
    // the width is cut between characters).
    std::vector<std::string> wrap_lines(const std::string& text, double width) const;
    // One line drawn white with alpha (modulate to colour it); cached. Empty text: empty texture.
    TexturePtr line_texture(const std::string& utf8) const;

private:
    Font() = default;
    TTF_Font* ttf_ = nullptr;
    std::string file_;
    int size_ = 14, height_ = 17, ascent_ = 13, line_skip_ = 17;
    mutable std::unordered_map<std::string, TexturePtr> lines_;
};

// UTF-8 helpers (invalid bytes count as one character each).
size_t utf8_length(std::string_view s);
// The first `n` characters of `s`.
std::string utf8_prefix(std::string_view s, size_t n);
std::string utf8_upper(std::string_view s);

}  // namespace mir
