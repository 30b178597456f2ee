/*
 * Carries text from the choice of a font file to textures drawn on a canvas. Fonts are cached by
 * file and size, and each font caches one white texture per line, tinted only when drawn. Drawing
 * a box goes through wrapping, measuring and placing, and then fetches a texture for each visible
 * line; Label2D fills in the style and box from its properties. If no font can be opened, the same
 * path runs on made-up metrics and magenta boxes, so callers need no special case.
 */
#include "engine/render/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#ifdef MIR_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "engine/core/json_value.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/os/os.h"

namespace mir {

namespace {

// Counted per font. line_texture() empties the whole map on reaching it instead of tracking which
// lines are old.
constexpr size_t kLineCacheLimit = 2048;

struct FontSetting {
    std::string family = "DejaVu Sans";
    std::string file;
    int size = 14;
    std::vector<std::string> fallback_files;
};

FontSetting read_setting() {
    // Every key is optional: one that is absent or of the wrong type leaves the default in place.
    // A missing file is normal and silent, while a broken one is logged.
    FontSetting s;
    std::string path = content_path("fonts/default.json");
    if (!std::filesystem::exists(path)) return s;
    ordered_json j;
    std::string err;
    if (!parse_json_file(path, j, &err) || !j.is_object()) {
        log_error("font setting: " + (err.empty() ? path + " is not a JSON object" : err));
        return s;
    }
    if (j.contains("family") && j["family"].is_string()) s.family = j["family"].get<std::string>();
    if (j.contains("file") && j["file"].is_string()) s.file = j["file"].get<std::string>();
    if (j.contains("size") && j["size"].is_number())
        s.size = std::clamp(int(j["size"].get<double>()), Font::kMinSize, Font::kMaxSize);
    if (j.contains("fallback_files") && j["fallback_files"].is_array())
        for (auto& f : j["fallback_files"])
            if (f.is_string()) s.fallback_files.push_back(f.get<std::string>());
    return s;
}

const FontSetting& setting() {
    // Read once, on first use; later changes to the file are not seen by the running process.
    static FontSetting s = read_setting();
    return s;
}

std::string fontconfig_match(const std::string& family) {
#ifdef MIR_HAVE_FONTCONFIG
    std::string out;
    FcConfig* cfg = FcInitLoadConfigAndFonts();
    if (!cfg) return out;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (pat) {
        // Both substitutions have to run before FcFontMatch. The match is the nearest font, not
        // necessarily the family asked for, so an uninstalled family can still give a file.
        FcConfigSubstitute(cfg, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        FcPattern* match = FcFontMatch(cfg, pat, &res);
        if (match) {
            FcChar8* file = nullptr;
            // The string belongs to the match pattern, so it is copied into out before the pattern
            // is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                out = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
    }
    FcConfigDestroy(cfg);
    return out;
#else
    (void)family;
    return {};
#endif
}

std::string resolve_file(const std::string& f) {
    if (f.empty()) return {};
    std::filesystem::path p(f);
    if (p.is_absolute()) return f;
    // A relative name that fails the check becomes an empty path, which callers treat the same as
    // a file that is not there.
    if (!is_safe_relative_name(f)) return {};
    return content_path(f);
}

bool readable_file(const std::string& f) {
    // The error_code overload returns false instead of throwing when the path cannot be examined.
    std::error_code ec;
    return !f.empty() && std::filesystem::is_regular_file(f, ec);
}

std::string& default_override() {
    static std::string o;
    return o;
}

std::string resolve_default() {
    // The override wins without a check, so a wrong one is reported by Font::load() and not
    // quietly replaced. The later sources are tried in order, and each must name an existing file
    // to be taken.
    if (!default_override().empty()) return default_override();
    if (std::string env = OS::get().identity().env("FONT"); readable_file(env)) return env;
    const FontSetting& s = setting();
    if (std::string f = resolve_file(s.file); readable_file(f)) return f;
    if (std::string f = fontconfig_match(s.family); readable_file(f)) return f;
    for (auto& fb : s.fallback_files)
        if (std::string f = resolve_file(fb); readable_file(f)) return f;
    return {};
}

std::map<std::pair<std::string, int>, FontPtr>& font_cache() {
    static std::map<std::pair<std::string, int>, FontPtr> cache;
    return cache;
}

bool ensure_ttf() {
    // A failed start is not remembered, so the next font load tries again.
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        log_error(std::string("text: SDL2_ttf does not start: ") + TTF_GetError());
        return false;
    }
    return true;
}

// Decodes one UTF-8 sequence; invalid bytes give U+FFFD and advance by one.
uint32_t next_cp(std::string_view s, size_t& i) {
    unsigned char c = s[i];
    // The top bits of the lead byte give the length; a stray continuation byte gives 0. For C3 A9
    // the length is 2, the lead leaves 3, and 3 << 6 | 0x29 is 0xE9. The caller must ensure i <
    // s.size(); every path then moves i forward, which is what ends the loops built on this.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xfffd;
    }
    uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1f : len == 3 ? c & 0x0f : c & 0x07;
    for (int k = 1; k < len; ++k) {
        unsigned char cc = s[i + k];
        if ((cc >> 6) != 2) {
            // Only the lead byte is skipped, so a valid character that interrupts a broken
            // sequence is still decoded.
            ++i;
            return 0xfffd;
        }
        cp = cp << 6 | (cc & 0x3f);
    }
    i += len;
    return cp;
}

void append_cp(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        // The shift binds tighter than the or: 0xE9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
        out += char(0xc0 | cp >> 6);
        out += char(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += char(0xe0 | cp >> 12);
        out += char(0x80 | ((cp >> 6) & 0x3f));
        out += char(0x80 | (cp & 0x3f));
    } else {
        out += char(0xf0 | cp >> 18);
        out += char(0x80 | ((cp >> 12) & 0x3f));
        out += char(0x80 | ((cp >> 6) & 0x3f));
        out += char(0x80 | (cp & 0x3f));
    }
}

// Character boundaries of a line (byte offsets, ending with size()).
std::vector<size_t> char_bounds(std::string_view s) {
    std::vector<size_t> b;
    for (size_t i = 0; i < s.size();) {
        b.push_back(i);
        next_cp(s, i);
    }
    // The closing entry lets character k be read as b[k] to b[k + 1]: an ASCII letter followed by
    // a two-byte one gives 0, 1, 3.
    b.push_back(s.size());
    return b;
}

}  // namespace

size_t utf8_length(std::string_view s) {
    size_t n = 0;
    // Counts code points, with one for each invalid byte, so combining marks count separately.
    for (size_t i = 0; i < s.size(); ++n) next_cp(s, i);
    return n;
}

std::string utf8_prefix(std::string_view s, size_t n) {
    size_t i = 0;
    // Moves by whole sequences, so the cut never splits a character; an n past the end returns the
    // whole text.
    for (size_t k = 0; k < n && i < s.size(); ++k) next_cp(s, i);
    return std::string(s.substr(0, i));
}

std::string utf8_upper(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = next_cp(s, i);
        // In ASCII and Latin-1 the capital lies 0x20 below, as E9 to C9. F7 is the division sign
        // and has no capital; the two cases below have capitals outside that pattern. Other
        // characters pass through unchanged.
        if ((cp >= 'a' && cp <= 'z') || (cp >= 0xe0 && cp <= 0xfe && cp != 0xf7)) cp -= 0x20;
        else if (cp == 0xff) cp = 0x178;
        else if (cp == 0x153) cp = 0x152;
        append_cp(out, cp);
    }
    return out;
}

// ---- Font ---------------------------------------------------------------------------------

Font::~Font() {
    // The font cache is static and is destroyed at exit, perhaps after SDL_ttf has shut down, when
    // closing a font is no longer allowed.
    if (ttf_ && TTF_WasInit()) TTF_CloseFont(ttf_);
}

FontPtr Font::load(const std::string& file, int size) {
    // Clamped before the key is built, so all sizes beyond a limit share one entry.
    size = std::clamp(size, kMinSize, kMaxSize);
    auto key = std::make_pair(file, size);
    auto& cache = font_cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    FontPtr f(new Font());
    f->file_ = file;
    f->size_ = size;
    std::string path = resolve_file(file);
    if (path.empty() || !readable_file(path)) {
        // An empty name gives the box font without a message, because get_default() reports that
        // case itself.
        if (!file.empty()) log_error("font '" + file + "' not found; text is drawn as boxes");
    } else if (ensure_ttf()) {
        f->ttf_ = TTF_OpenFont(path.c_str(), size);
        if (!f->ttf_)
            log_error("font '" + file + "' cannot be opened (" + TTF_GetError() + "); text is drawn as boxes");
    }
    if (f->ttf_) {
        f->height_ = TTF_FontHeight(f->ttf_);
        f->ascent_ = TTF_FontAscent(f->ttf_);
        // The skip is never less than the height, so neighbouring lines do not overlap at zero
        // spacing.
        f->line_skip_ = std::max(TTF_FontLineSkip(f->ttf_), f->height_);
    } else {
        // Size 14 gives height and line skip 17 (16.8 rounded) and ascent 14.
        f->height_ = int(std::lround(size * 1.2));
        f->ascent_ = size;
        f->line_skip_ = f->height_;
    }
    // Fonts that failed to open are cached too, so the error is logged once per file and size and
    // the result is never null.
    cache.emplace(key, f);
    return f;
}

const std::string& Font::default_file() {
    static std::string resolved;
    static bool done = false;
    static std::string last_override;
    // Comparing with the last override means set_default_file() only has to store the name; the
    // next call here resolves again.
    if (!done || last_override != default_override()) {
        resolved = resolve_default();
        last_override = default_override();
        done = true;
    }
    return resolved;
}

int Font::default_size() { return setting().size; }

void Font::set_default_file(const std::string& file) { default_override() = file; }

FontPtr Font::get_default(int size) {
    const std::string& f = default_file();
    if (f.empty()) {
        static bool told = false;
        if (!told) log_error("no default font found (fonts/default.json, fontconfig); text is drawn as boxes");
        told = true;
    }
    return load(f, size > 0 ? size : default_size());
}

bool Font::has_glyph(char32_t c) const { return ttf_ && TTF_GlyphIsProvided32(ttf_, Uint32(c)) != 0; }

double Font::string_width(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    // This advance must equal the cell width in line_texture(), or boxes and layout would
    // disagree. At size 14 it is ceil(8.4) = 9 pixels.
    if (!ttf_) return double(utf8_length(utf8)) * std::ceil(size_ * 0.6);
    int w = 0, h = 0;
    std::string s(utf8);
    if (TTF_SizeUTF8(ttf_, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::string> Font::wrap_lines(const std::string& text, double width) const {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        // There is one pass per newline plus one, so empty text gives one empty line and a
        // trailing newline adds another. A width of zero or less splits at newlines only.
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (width <= 0 || string_width(para) <= width) {
            out.push_back(para);
        } else {
            // Greedy word wrap; spaces at a break are dropped.
            std::string line;
            size_t i = 0;
            while (i < para.size()) {
                size_t sp = para.find(' ', i);
                std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                i = sp == std::string::npos ? para.size() : sp + 1;
                std::string candidate = line.empty() ? word : line + " " + word;
                // The whole candidate is measured again rather than adding word widths, since
                // kerning and the space count too.
                if (string_width(candidate) <= width) {
                    line = candidate;
                    continue;
                }
                if (!line.empty()) out.push_back(line);
                line.clear();
                // A word too long for a line is cut between characters.
                while (!word.empty() && string_width(word) > width) {
                    std::vector<size_t> b = char_bounds(word);
                    // At least one character is taken even if it is wider than the line, otherwise
                    // the loop would never end. With 9-pixel boxes and width 30, an 8-letter word
                    // is cut 3, 3, and the last 2 start a line that following words may join.
                    size_t cut = 1;
                    while (cut + 1 < b.size() && string_width(word.substr(0, b[cut + 1])) <= width) ++cut;
                    out.push_back(word.substr(0, b[cut]));
                    word = word.substr(b[cut]);
                }
                line = word;
            }
            out.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

TexturePtr Font::line_texture(const std::string& utf8) const {
    if (auto it = lines_.find(utf8); it != lines_.end()) return it->second;
    if (lines_.size() >= kLineCacheLimit) lines_.clear();
    TexturePtr tex;
    if (utf8.empty()) {
        // A zero width is the sign for nothing to draw, which the drawing code tests. A failed
        // render below gives the same and is cached as well.
        tex = Texture::make(0, 0);
    } else if (!ttf_) {
        // Placeholder: a magenta box per character.
        int cw = int(std::ceil(size_ * 0.6));
        // The cap bounds the texture width, at size 14 to 9000 pixels.
        int n = int(std::min<size_t>(utf8_length(utf8), 1000));
        tex = Texture::make(std::max(1, cw * n), height_, 0);
        for (int k = 0; k < n; ++k)
            for (int y = 2; y < height_ - 2; ++y)
                for (int x = k * cw + 1; x < (k + 1) * cw - 1; ++x)
                    tex->pixels[size_t(y) * tex->width + x] = 0xffff00ff;
        tex->placeholder = true;
    } else {
        // Rendered white so that one cached texture serves every text colour and the shadow.
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = TTF_RenderUTF8_Blended(ttf_, utf8.c_str(), white);
        // RGBA32 means the byte order R, G, B, A on any machine. The conversion makes a new
        // surface, so the first can be freed at once.
        SDL_Surface* c = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (s) SDL_FreeSurface(s);
        if (!c) {
            tex = Texture::make(0, 0);
        } else {
            tex = Texture::make(c->w, c->h);
            SDL_LockSurface(c);
            // Copied row by row because a surface row may be padded: pitch can exceed w * 4.
            for (int y = 0; y < c->h; ++y)
                std::memcpy(tex->pixels.data() + size_t(y) * c->w,
                            static_cast<const uint8_t*>(c->pixels) + size_t(y) * c->pitch, size_t(c->w) * 4);
            SDL_UnlockSurface(c);
            SDL_FreeSurface(c);
        }
    }
    lines_.emplace(utf8, tex);
    return tex;
}

// ---- Canvas::draw_string ----------------------------------------------------------------------

void Canvas::draw_string(const Font& font, Vector2 pos, const std::string& utf8, Color c) {
    std::vector<std::string> lines = font.wrap_lines(utf8, 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        TexturePtr t = font.line_texture(lines[i]);
        // Blank lines draw nothing but still take up their row through i.
        if (t->width > 0) draw_texture(*t, pos + Vector2{0, double(i) * font.line_skip()}, c);
    }
}

}  // namespace mir

namespace mir {

// ---- text boxes -------------------------------------------------------------------------------

TextLayout layout_text(const Font& font, const std::string& text, double wrap_width, int line_spacing) {
    TextLayout l;
    l.lines = font.wrap_lines(text, wrap_width);
    l.line_height = double(font.line_skip() + line_spacing);
    for (auto& line : l.lines) {
        double w = font.string_width(line);
        l.widths.push_back(w);
        l.size.x = std::max(l.size.x, w);
    }
    size_t n = l.lines.size();
    // The last line adds its height, not a full step: 3 lines of height 17 with a step of 20 make
    // 2 * 20 + 17 = 57.
    l.size.y = n == 0 ? 0 : double(n - 1) * l.line_height + font.height();
    return l;
}

Vector2 text_minimum_size(const Font& font, const std::string& text, int line_spacing) {
    return layout_text(font, text, 0, line_spacing).size;
}

TextLayout draw_text_box(Canvas& c, const Font& font, const Rect2& box, const std::string& text, Color color,
                         const TextBoxStyle& style) {
    // Capitals are made before measuring because they change widths and so the line breaks.
    std::string shown = style.uppercase ? utf8_upper(text) : text;
    TextLayout l = layout_text(font, shown, style.autowrap ? box.size.x : 0, style.line_spacing);
    double y = box.position.y;
    // Text taller than the box gives a negative shift and sticks out evenly at both ends; nothing
    // here clips it.
    if (style.valign == VAlign::Center) y += std::floor((box.size.y - l.size.y) / 2);
    else if (style.valign == VAlign::Bottom) y += box.size.y - l.size.y;
    // Negative shows everything, zero nothing. Layout and alignment use the full text, so lines do
    // not move as more characters are revealed.
    long left = style.visible_characters;
    for (size_t i = 0; i < l.lines.size(); ++i) {
        if (left == 0) break;
        const std::string& full = l.lines[i];
        double x = box.position.x;
        if (style.align == HAlign::Center) x += std::floor((box.size.x - l.widths[i]) / 2);
        else if (style.align == HAlign::Right) x += box.size.x - l.widths[i];
        std::string part = full;
        if (left > 0) {
            size_t len = utf8_length(full);
            if (size_t(left) < len) part = utf8_prefix(full, size_t(left));
            // With 7 visible and two lines of 5 letters, the first leaves 2 and the second shows
            // 2. The count stops at exactly 0, since a negative value would reveal all remaining
            // lines. Newlines and spaces dropped at a break are not counted.
            left = size_t(left) <= len ? 0 : left - long(len);
        }
        Vector2 pos{std::round(x), std::round(y + double(i) * l.line_height)};
        TexturePtr t = font.line_texture(part);
        if (t->width > 0) {
            // The shadow goes first so that the text covers it.
            if (style.shadow.a > 0) c.draw_texture(*t, pos + style.shadow_offset, style.shadow);
            c.draw_texture(*t, pos, color);
        }
    }
    return l;
}

// ---- Label2D ----------------------------------------------------------------------------------

const std::string& text_for_locale(const std::string& text, const std::string& eng) {
    // Returns a reference to one of the arguments, so both strings must outlive the result. The
    // first is used for French or when there is no second.
    return eng.empty() || OS::get().get_locale_language() == "fr" ? text : eng;
}

const Font& Label2D::font() const {
    // The font fields are written directly, so changes are noticed here by comparing them with the
    // values last loaded. The returned reference can end with the next call that reloads.
    if (!font_ || font_key_file_ != font_file || font_key_size_ != font_size) {
        font_ = font_file.empty() ? Font::get_default(font_size)
                                  : Font::load(font_file, font_size > 0 ? font_size : Font::default_size());
        font_key_file_ = font_file;
        font_key_size_ = font_size;
    }
    return *font_;
}

int Label2D::get_line_count() const {
    // Uses the same capitals and width as draw(), so the count matches the drawn lines; a width of
    // 0 turns wrapping off in both.
    return int(
        layout_text(font(), uppercase ? utf8_upper(text) : text, autowrap ? size.x : 0, line_spacing).lines.size());
}

void Label2D::draw(Canvas& c) {
    if (text.empty()) return;
    TextBoxStyle st;
    // The properties are plain integers, so they are limited before the cast. Values that
    // draw_text_box() has no branch for start at the left or top.
    st.align = HAlign(std::clamp(align, 0, 3));
    st.valign = VAlign(std::clamp(valign, 0, 3));
    st.autowrap = autowrap && size.x > 0;
    st.line_spacing = line_spacing;
    st.visible_characters = visible_characters;
    st.uppercase = uppercase;
    st.shadow = shadow_color;
    st.shadow_offset = shadow_offset;
    Rect2 box{{0, 0}, size};
    // An axis without a size takes the extent of the unwrapped text.
    if (box.size.x <= 0 || box.size.y <= 0) {
        Vector2 m = text_minimum_size(font(), uppercase ? utf8_upper(text) : text, line_spacing);
        if (box.size.x <= 0) box.size.x = m.x;
        if (box.size.y <= 0) box.size.y = m.y;
    }
    Transform2D saved = c.transform;
    // Read from right to left: move the pivot to the origin, scale, move back. With pivot (50, 10)
    // and scale 2, the point (60, 10) goes to (10, 0), (20, 0) and then (70, 10).
    if (text_scale != Vector2{1, 1})
        c.transform = saved * Transform2D::make(pivot_offset, 0, {1, 1}) * Transform2D::make({}, 0, text_scale) *
                      Transform2D::make(-pivot_offset, 0, {1, 1});
    draw_text_box(c, font(), box, text, font_color, st);
    // The canvas is shared with whatever is drawn next, so its transform must be put back.
    c.transform = saved;
}

MIR_REGISTER_ENGINE(Label2D, "Label2D") {
    c.property("text", &Label2D::text);
    c.property("text_eng", &Label2D::text_eng);
    c.property("size", &Label2D::size);
    c.property("font_color", &Label2D::font_color);
    // Setting font_size or font_file loads nothing by itself; font() picks up the change at the
    // next measure or draw.
    c.property("font_size", &Label2D::font_size);
    c.property("font_file", &Label2D::font_file);
    c.property("align", &Label2D::align);
    c.property("valign", &Label2D::valign);
    c.property("autowrap", &Label2D::autowrap);
    c.property("uppercase", &Label2D::uppercase);
    c.property("line_spacing", &Label2D::line_spacing);
    c.property("visible_characters", &Label2D::visible_characters);
    c.property("shadow_color", &Label2D::shadow_color);
    c.property("shadow_offset", &Label2D::shadow_offset);
    c.property("text_scale", &Label2D::text_scale);
    c.property("pivot_offset", &Label2D::pivot_offset);
    c.method("set_text", &Label2D::set_text);
    c.method("get_text", &Label2D::get_text);
    c.method("get_line_count", &Label2D::get_line_count);
}

}  // namespace mir
