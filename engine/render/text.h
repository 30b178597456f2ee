// Fonts and text: TrueType through SDL2_ttf, lines rendered once into textures and cached.
//
// The default font is named by content/fonts/default.json:
//   {"family": "DejaVu Sans", "file": "", "size": 14, "fallback_files": ["/usr/share/..."]}
// and resolved once, in this order: the <PREFIX>_FONT environment variable (a file; the prefix
// is the program's, engine/os/os.h), the setting's "file" (absolute, or relative to the content
// folder), fontconfig's match for "family", then each of "fallback_files". When nothing loads,
// one line is printed and text is drawn as magenta boxes, one per character, so a missing font
// shows without stopping the game.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/rect2.h"
#include "engine/render/canvas.h"
#include "engine/scene/node2d.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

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
    // Whether the font draws the character `c` (a code point) with a glyph of its own; false for
    // the placeholder font.
    bool has_glyph(char32_t c) const;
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

// ---- text boxes (shared by Label2D here and the ui module's Label control) ----

enum class HAlign { Left = 0, Center = 1, Right = 2, Fill = 3 };  // Fill draws as Left
enum class VAlign { Top = 0, Center = 1, Bottom = 2, Fill = 3 };  // Fill draws as Top

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<double> widths;  // pixels, per line
    double line_height = 0;      // distance between line tops (font line skip + spacing)
    Vector2 size;                // widest line x total height
};

// Splits `text` into lines (at '\n', and at spaces to fit `wrap_width` when > 0).
TextLayout layout_text(const Font& font, const std::string& text, double wrap_width, int line_spacing = 0);

struct TextBoxStyle {
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool autowrap = false;         // wrap at the box width
    int line_spacing = 0;          // extra pixels between lines
    long visible_characters = -1;  // -1: all; else the first N characters (typewriter effect)
    bool uppercase = false;
    // Shadow drawn first at +offset when its alpha is above 0.
    Color shadow{0, 0, 0, 0};
    Vector2 shadow_offset{1, 1};
};

// Draws `text` inside `box` (local space; lines are clipped by nothing, only placed). Returns the
// layout used, so callers can size themselves to it. Line positions are rounded to whole pixels
// so text stays crisp.
TextLayout draw_text_box(Canvas& c, const Font& font, const Rect2& box, const std::string& text, Color color,
                         const TextBoxStyle& style = {});
// The smallest box that holds `text` unwrapped (a Label's minimum size).
Vector2 text_minimum_size(const Font& font, const std::string& text, int line_spacing = 0);

// Label2D: a text box as a plain canvas node (world or canvas-layer text). The ui
// module's Label control draws through draw_text_box the same way. `text_scale` scales the text
// about `pivot_offset` (box coordinates), on top of the node's own transform.
// Scene texts in both languages: `text` is the French one, `eng` the English one, shown when the
// locale is not French (the rule the dialogs follow). An empty `eng` keeps `text` everywhere.
const std::string& text_for_locale(const std::string& text, const std::string& eng);

class Label2D : public Node2D {
    MIR_CLASS(Label2D, Node2D)
public:
    std::string text;
    std::string text_eng;  // the English text (text_for_locale), taken on entering the tree
    Vector2 size{0, 0};    // 0 width: as wide as the text
    Color font_color{1, 1, 1, 1};
    int font_size = 0;      // 0: the default size
    std::string font_file;  // "": the default font
    int align = int(HAlign::Left);
    int valign = int(VAlign::Top);
    bool autowrap = false;
    bool uppercase = false;
    int line_spacing = 0;
    long visible_characters = -1;
    Color shadow_color{0, 0, 0, 0};
    Vector2 shadow_offset{1, 1};
    Vector2 text_scale{1, 1};
    Vector2 pivot_offset{};

    const Font& font() const;
    void set_text(const std::string& t) { text = t; }
    const std::string& get_text() const { return text; }
    int get_line_count() const;
    void enter_tree() override { text = text_for_locale(text, text_eng); }
    void draw(Canvas& c) override;

private:
    mutable FontPtr font_;
    mutable std::string font_key_file_;
    mutable int font_key_size_ = -1;
};

// UTF-8 helpers (invalid bytes count as one character each).
size_t utf8_length(std::string_view s);
// The first `n` characters of `s`.
std::string utf8_prefix(std::string_view s, size_t n);
std::string utf8_upper(std::string_view s);

}  // namespace mir
