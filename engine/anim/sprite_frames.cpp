/*
 * Builds named sprite animations from JSON data and works out which part of a texture each frame
 * shows. load() reads a library once through read_anims_file and caches the shared result;
 * from_dict passes each entry to parse_sprite_animation, which fills the frame list either from
 * separate images or from the cells of one sheet. Parsing checks names and numbers but does not
 * open textures: a frame loads its texture when first asked for it.
 */
#include "engine/anim/sprite_frames.h"

#include <cmath>
#include <map>

#include "engine/anim/content_file.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace mir {

const Texture& SpriteFrame::get_texture() const {
    // The first call loads and the result stays in tex_, so changing `texture` afterwards has no
    // effect on a frame that has already loaded.
    if (!tex_) tex_ = Texture::load(texture);
    return *tex_;
}

Vector2 SpriteFrame::size() const {
    // A region with a positive width and height answers without loading the texture. Every other
    // case needs the texture's dimensions and goes through source_rect().
    if (has_region && region.size.x > 0 && region.size.y > 0) return region.size;
    return source_rect().size;
}

Rect2 SpriteFrame::source_rect() const {
    const Texture& t = get_texture();
    // Must come before the region and cell cases: their coordinates were meant for the real sheet
    // and would cut an arbitrary piece out of the placeholder.
    if (t.placeholder) return Rect2(0, 0, t.width, t.height);  // a missing sheet: its whole magenta box
    if (has_region) return region;
    if (cell >= 0 && hframes > 0 && vframes > 0) {
        // Whole-pixel cells: a sheet's leftover columns and rows belong to no cell.
        const int cell_w = t.width / hframes, cell_h = t.height / vframes, col = cell % hframes, row = cell / hframes;
        // Cells count along each row, then down. A 100 x 50 sheet with 3 columns and 2 rows has 33
        // x 25 cells, so cell 4 is column 1, row 1 and starts at (33, 25); the last pixel column
        // is unused.
        return Rect2(col * cell_w, row * cell_h, cell_w, cell_h);
    }
    return Rect2(0, 0, t.width, t.height);
}

namespace {

bool texture_name(const Dictionary& d, std::string& out, std::string* err, const std::string& where) {
    const Value* v = d.find("texture");
    if (!v || !v->is_string() || v->str_ref().empty()) {
        if (err) *err = where + "\"texture\" must be a content path";
        return false;
    }
    if (!is_safe_relative_name(v->str_ref())) {
        if (err) *err = where + "texture path '" + v->str_ref() + "' leaves the content folder";
        return false;
    }
    out = v->str_ref();
    return true;
}

// Accepts 4.0 but not 4.5. A null pointer, meaning an absent key, is refused, so callers must
// handle optional keys beforehand. The range is compared as a double before the cast, because
// converting a double that does not fit an int is undefined.
bool whole_number(const Value* v, int lo, int hi, int& out) {
    if (!v || !v->is_number()) return false;
    const double d = v->as_float();
    if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) return false;
    out = int(d);
    return true;
}

bool parse_frames(const Array& list, SpriteAnimation& out, std::string* err) {
    if (list.size() > kMaxSpriteFrames) {
        if (err) *err = "too many frames";
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "frame " + std::to_string(i) + ": ";
        if (!list[i].is_dict()) {
            if (err) *err = where + "a frame must be an object";
            return false;
        }
        const Dictionary f = list[i].as_dict();
        SpriteFrame fr;
        if (!texture_name(f, fr.texture, err, where)) return false;
        if (const Value* r = f.find("region"); r && !r->is_nil()) {
            const Array a = r->as_array();
            bool ok = r->is_array() && a.size() == 4;
            for (size_t k = 0; ok && k < 4; ++k) ok = a[k].is_number() && std::isfinite(a[k].as_float());
            // `ok` has to be tested first: entries 2 and 3 are known to exist only once the length
            // has been checked. A zero width or height is accepted.
            if (!ok || a[2].as_float() < 0 || a[3].as_float() < 0) {
                if (err) *err = where + "\"region\" must be [x, y, w, h]";
                return false;
            }
            fr.has_region = true;
            fr.region = Rect2(a[0].as_float(), a[1].as_float(), a[2].as_float(), a[3].as_float());
        }
        out.frames.push_back(std::move(fr));
    }
    return true;
}

bool parse_sheet(const Dictionary& s, SpriteAnimation& out, std::string* err) {
    // A template for the whole sheet: each frame is a copy of it with the same path and grid,
    // differing only in `cell`.
    SpriteFrame base;
    if (!texture_name(s, base.texture, err, "sheet: ")) return false;
    // Each count is limited alone before the two are multiplied; the product test then catches
    // grids whose sides are both allowed but which hold too many cells together.
    if (!whole_number(s.find("hframes"), 1, kMaxSheetCells, base.hframes) ||
        !whole_number(s.find("vframes"), 1, kMaxSheetCells, base.vframes) ||
        base.hframes * base.vframes > kMaxSheetCells) {
        if (err)
            *err = "sheet: \"hframes\" and \"vframes\" must be whole numbers from 1, at most " +
                   std::to_string(kMaxSheetCells) + " cells";
        return false;
    }
    const int cells = base.hframes * base.vframes;
    const Value* fv = s.find("frames");
    // Without a list, or with null, the animation runs through the whole sheet in cell order.
    if (!fv || fv->is_nil()) {
        for (int c = 0; c < cells; ++c) {
            out.frames.push_back(base);
            out.frames.back().cell = c;
        }
        return true;
    }
    const Array idx = fv->as_array();
    if (!fv->is_array() || idx.size() > kMaxSpriteFrames) {
        if (err) *err = "sheet: \"frames\" must be an array of cell numbers";
        return false;
    }
    // The list sets playing order and may repeat cells: [0, 1, 2, 1] makes four frames. On a 4 x 2
    // sheet the valid numbers are 0 to 7.
    for (size_t i = 0; i < idx.size(); ++i) {
        int c;
        if (!whole_number(&idx[i], 0, cells - 1, c)) {
            if (err)
                *err = "sheet: frame " + std::to_string(i) + " is not a cell from 0 to " + std::to_string(cells - 1);
            return false;
        }
        out.frames.push_back(base);
        out.frames.back().cell = c;
    }
    return true;
}

}  // namespace

bool parse_sprite_animation(const std::string& name, const Value& data, SpriteAnimation& out, std::string* err) {
    // Starting from a fresh value keeps frames from an earlier use out of the result. After a
    // failure `out` may hold the name and some of the frames, so callers must go by the return
    // value.
    out = SpriteAnimation{};
    out.name = name;
    if (!data.is_dict()) {
        if (err) *err = "an animation must be an object";
        return false;
    }
    const Dictionary d = data.as_dict();
    // Null counts as absent here and for "loop", leaving the default from SpriteAnimation in
    // place.
    if (const Value* v = d.find("speed"); v && !v->is_nil()) {
        if (!v->is_number() || !std::isfinite(v->as_float()) || v->as_float() < 0) {
            if (err) *err = "\"speed\" must be a number from 0 (frames per second)";
            return false;
        }
        out.speed = v->as_float();
    }
    if (const Value* v = d.find("loop"); v && !v->is_nil()) {
        if (!v->is_bool()) {
            if (err) *err = "\"loop\" must be true or false";
            return false;
        }
        out.loop = v->as_bool();
    }
    const Value* frames = d.find("frames");
    const Value* sheet = d.find("sheet");
    // Only the presence of the keys is tested, so a null "frames" beside a "sheet" is refused too.
    if (frames && sheet) {
        if (err) *err = "give \"frames\" or \"sheet\", not both";
        return false;
    }
    if (sheet) {
        if (!sheet->is_dict()) {
            if (err) *err = "\"sheet\" must be an object";
            return false;
        }
        return parse_sheet(sheet->as_dict(), out, err);
    }
    if (frames) {
        if (!frames->is_array()) {
            if (err) *err = "\"frames\" must be an array";
            return false;
        }
        return parse_frames(frames->as_array(), out, err);
    }
    return true;  // an empty animation: shows nothing
}

// ---- SpriteFrames ---------------------------------------------------------------------------

const SpriteAnimation* SpriteFrames::find(const std::string& name) const {
    // The pointer returned leads into anims_. A later add() can move the elements or overwrite
    // this one, so it should not be kept across such a call.
    for (const SpriteAnimation& a : anims_)
        if (a.name == name) return &a;
    return nullptr;
}

void SpriteFrames::add(SpriteAnimation a) {
    // Raised for a replacement as well as for a new animation, since both change what find()
    // gives. A replacement keeps its place in the list.
    ++version_;
    for (SpriteAnimation& old : anims_)
        if (old.name == a.name) {
            old = std::move(a);
            return;
        }
    anims_.push_back(std::move(a));
}

// One bad entry costs only itself: it is logged and the rest still load. The result is never null,
// though it is empty when no entry could be used.
std::shared_ptr<SpriteFrames> SpriteFrames::from_dict(const Dictionary& data, const std::string& source) {
    auto sf = std::make_shared<SpriteFrames>();
    for (const auto& [key, val] : data) {
        if (sf->anims_.size() >= kMaxSpriteFrames) {
            log_error(source + ": too many sprite animations; the rest are ignored");
            break;
        }
        SpriteAnimation a;
        std::string err;
        if (!parse_sprite_animation(key.as_string(), val, a, &err)) {
            log_error(source + ": sprite animation '" + key.as_string() + "': " + err + "; animation skipped");
            continue;
        }
        sf->add(std::move(a));
    }
    return sf;
}

namespace {
std::map<std::string, std::shared_ptr<const SpriteFrames>>& frames_cache() {
    // Being local to the function, the map is built on first use, so it is ready even for a call
    // made while other static objects are being set up.
    static std::map<std::string, std::shared_ptr<const SpriteFrames>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const SpriteFrames> SpriteFrames::load(const std::string& name) {
    auto& cache = frames_cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const SpriteFrames> result;
    Dictionary d;
    if (read_anims_file(name, "sprite frames", d)) result = from_dict(d, "anims/" + name + ".json");
    // A failed read is stored as null as well. Later calls then return null at once, without
    // reading the file or logging again, until clear_cache() is called.
    cache[name] = result;
    return result;
}

// Holders of a loaded library keep theirs alive through the shared pointer; only the next load()
// reads the file anew, giving a separate object.
void SpriteFrames::clear_cache() { frames_cache().clear(); }

}  // namespace mir
