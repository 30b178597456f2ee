/*
 * Turns a tile map saved as JSON into scene nodes, also JSON: objects with a type or instance,
 * properties, groups and children. read() loads the text and hands it to convert(), which runs one
 * Converter over it. Tilesets are read first, because the layers look their tile ids up in them;
 * layers then become TileMaps, Node2D holders or placed scenes. The first failure is kept as a
 * one-line message and false travels back up the calls, while a bad tile animation is merely
 * logged.
 */
#include "engine/scene/level_map.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/core/json_value.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/class_db.h"
#include "engine/scene/scene_file.h"

namespace mir::level_map {

using Json = nlohmann::ordered_json;

namespace {

// Texts held in memory by content path. load_json() looks here first, so an entry hides a disk
// file of the same path.
std::map<std::string, std::string>& virtual_files() {
    static std::map<std::string, std::string> files;
    return files;
}

// Bits of a global tile id that flip or rotate the tile.
constexpr uint32_t kFlipBits = 0xF0000000u;
// Tiles on one layer (keeps a malformed size from allocating without bound), and how far from
// the origin a layer may start.
constexpr int64_t kMaxLayerCells = int64_t(1) << 24;
constexpr int64_t kTileCoordLimit = int64_t(1) << 20;

bool load_json(const std::string& content_file, Json& out, std::string* error) {
    auto v = virtual_files().find(content_file);
    if (v != virtual_files().end()) return parse_json_text(v->second, out, error, content_file);
    std::string err;
    if (!parse_json_file(content_path(content_file), out, &err)) {
        if (error) *error = content_file + ": " + err;
        return false;
    }
    return true;
}

// firstgid is the global id of this tileset's tile 0. With firstgid 101, global id 105 is local
// tile 4, and local ids run from 0 to count - 1.
struct Tileset {
    uint32_t firstgid = 1;
    std::string name, image;  // image: content path
    int tile_w = 16, tile_h = 16, columns = 0, count = 0, spacing = 0, margin = 0;
    Json animations = Json::array();  // the animated tiles, as a TileMap's "tile_animations"
};

// Whole numbers of the file, kept to a range no size or coordinate overflows.
constexpr int64_t kMaxNumber = int64_t(1) << 30;

// Clamps while still a double, because converting an out-of-range double to an integer is
// undefined. Fractions are cut toward zero (2.9 gives 2), and a missing or non-numeric key gives
// the fallback.
int64_t int_of(const Json& j, const char* key, int64_t fallback = 0) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    const double v = it->get<double>();
    return v > double(kMaxNumber) ? kMaxNumber : v < -double(kMaxNumber) ? -kMaxNumber : int64_t(v);
}

double num_of(const Json& j, const char* key, double fallback = 0) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

// A missing key and a value of another type both come back empty, so callers that must tell them
// apart test the JSON themselves.
std::string str_of(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A JSON number written as an integer when it is whole (keeps scene values exact).
Json number(double v) {
    // 12.0 becomes 12 and 12.5 stays as it is. Below 1e15 a double holds whole numbers exactly and
    // the cast fits in 64 bits.
    if (std::floor(v) == v && std::fabs(v) < 1e15) return Json(int64_t(v));
    return Json(v);
}

// "#aarrggbb" or "#rrggbb" (the editor's order) as "#rrggbbaa".
std::optional<std::string> editor_colour(const std::string& s) {
    // An empty colour means fully transparent black, not an error. layer_look() replaces an empty
    // tint with white before calling, so a layer without a tint does not vanish.
    if (s.empty()) return std::string("#00000000");
    if (s[0] != '#') return std::nullopt;
    // Checking the digits here is what lets layer_look() call std::stoi on the result without it
    // throwing.
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    if (s.size() == 7) return s;
    // Moves alpha from the front to the back: "#80ff0000" becomes "#ff000080".
    if (s.size() == 9) return "#" + s.substr(3) + s.substr(1, 2);
    return std::nullopt;
}

// Each character adds 6 bits to `acc`, and a byte leaves from the top as soon as 8 are waiting.
// "AQ" gives 12 bits, 000000010000: byte 1 goes out and 4 bits stay. Bytes are appended to `out`,
// which may hold a partial result when this returns false.
bool decode_base64(const std::string& in, std::vector<uint8_t>& out) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    uint32_t acc = 0;
    int bits = 0;
    for (char c : in) {
        // Padding and line breaks are skipped wherever they stand, and fewer than 8 leftover bits
        // are dropped. The total length is therefore for the caller to check, as gids_of() does.
        if (c == '=' || c == '\n' || c == '\r' || c == ' ') continue;
        int v = value(c);
        if (v < 0) return false;
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t((acc >> bits) & 0xFF));
        }
    }
    return true;
}

// State for converting one map. `tilesets` must be complete before the first layer is read and
// must not grow afterwards, because tile_layer() and read_block() keep pointers into it.
struct Converter {
    std::string file;
    std::vector<Tileset> tilesets;
    int64_t cell_w = 16, cell_h = 16;  // the map's tile size
    std::string error;

    // Keeps the first message, which is the one closest to the cause, and returns false so that
    // callers can write `return fail(...)`.
    bool fail(const std::string& what, const std::string& msg) {
        if (error.empty()) error = one_line(file + ": " + what + ": " + msg);
        return false;
    }

    bool read_tileset(const Json& ref, Tileset& ts) {
        if (!ref.is_object()) return fail("tilesets", "each entry must be an object");
        ts.firstgid = uint32_t(int_of(ref, "firstgid", 1));
        if (ts.firstgid < 1) return fail("tilesets", "firstgid must be 1 or more");
        // `j` points either at the map's own entry or at `own`, so `own` has to live as long as
        // `j`. firstgid is taken from the map's entry in both cases, since it places the tileset
        // among this map's ids.
        Json own;
        std::string where = file;
        const Json* j = &ref;
        if (ref.contains("source")) {
            const std::string src = str_of(ref, "source");
            where = resolve_relative(file, src);
            if (where.empty()) return fail("tileset '" + src + "'", "path leaves the content folder");
            if (where.size() < 4 || where.substr(where.size() - 4) != kTilesetExtension)
                return fail("tileset '" + src + "'", "save the tileset in JSON (.tsj)");
            std::string err;
            if (!load_json(where, own, &err)) return fail("tileset '" + src + "'", "missing or unreadable: " + err);
            j = &own;
        }
        ts.name = str_of(*j, "name");
        const std::string image = str_of(*j, "image");
        const std::string label = "tileset '" + (ts.name.empty() ? where : ts.name) + "'";
        if (image.empty()) return fail(label, "not one picture cut in tiles (image collections are not read)");
        // The picture is relative to the file that names it, which for an external tileset is not
        // the map: "../cave.png" named in "art/sets/cave.tsj" resolves to "art/cave.png".
        ts.image = resolve_relative(where, image);
        if (ts.image.empty()) return fail(label, "picture path leaves the content folder");
        ts.tile_w = int(int_of(*j, "tilewidth", 16));
        ts.tile_h = int(int_of(*j, "tileheight", 16));
        ts.columns = int(int_of(*j, "columns"));
        ts.count = int(int_of(*j, "tilecount"));
        ts.spacing = int(int_of(*j, "spacing"));
        ts.margin = int(int_of(*j, "margin"));
        // The count bounds the tile ids accepted later, both in animations and in read_block().
        if (ts.tile_w <= 0 || ts.tile_h <= 0 || ts.columns <= 0 || ts.count <= 0)
            return fail(label, "needs positive tilewidth, tileheight, columns and tilecount");
        if (auto tiles = j->find("tiles"); tiles != j->end()) read_animations(*tiles, where + ": " + label, ts);
        return true;
    }

    // The tileset's animated tiles. A bad one is not a refusal of the map: one line, and the
    // tile is drawn still. Other per-tile data (properties, collision shapes) is not read.
    static void read_animations(const Json& tiles, const std::string& label, Tileset& ts) {
        auto still = [&](const std::string& msg) { log_error(one_line(label + ": " + msg + "; the tile stays still")); };
        if (!tiles.is_array()) {
            still("\"tiles\" is not an array");
            return;
        }
        for (const Json& t : tiles) {
            if (!t.is_object() || !t.contains("animation")) continue;
            // A missing id becomes -1 and is caught by the range check below.
            const int64_t id = int_of(t, "id", -1);
            const std::string what = "tile " + std::to_string(id) + "'s animation";
            if (id < 0 || id >= ts.count) {
                still(what + " is for a tile not in the tileset");
                continue;
            }
            const Json& anim = t["animation"];
            if (!anim.is_array()) {
                still(what + " is not an array of frames");
                continue;
            }
            Json frames = Json::array();
            for (const Json& f : anim) {
                const bool whole = f.is_object() && f.contains("tileid") && f["tileid"].is_number() &&
                                   f.contains("duration") && f["duration"].is_number();
                const int64_t tile = whole ? int_of(f, "tileid") : -1, ms = whole ? int_of(f, "duration") : 0;
                std::string bad;
                if (!whole)
                    bad = " has a frame without a tileid and a duration";
                else if (tile < 0 || tile >= ts.count)
                    bad = " shows tile " + std::to_string(tile) + ", which is not in the tileset";
                else if (ms <= 0)
                    bad = " has a frame of " + std::to_string(ms) + " ms (a frame lasts over 0 ms)";
                // One bad frame drops the whole animation: clearing `frames` makes the test after
                // the loop skip the tile. An animation with an empty frame list is skipped by the
                // same test, without a log line.
                if (!bad.empty()) {
                    still(what + bad);
                    frames.clear();
                    break;
                }
                frames.push_back(Json::object({{"tileid", tile}, {"duration", ms}}));
            }
            if (!frames.empty()) ts.animations.push_back(Json::object({{"id", id}, {"animation", std::move(frames)}}));
        }
    }

    // The editor's custom properties as scene values: fields, overrides ("Child/field") and groups.
    bool read_properties(const Json& owner, const std::string& what, Json& props, Json& overrides, Json& groups,
                         Json* node_type, bool* inline_layer) {
        // Null `node_type` or `inline_layer` means that the owner has no such setting; a property
        // called "type" or "inline" is then an ordinary field. Results are added to the containers
        // passed in, so a property replaces a value the caller stored under the same name.
        auto it = owner.find("properties");
        if (it == owner.end()) return true;
        if (!it->is_array()) return fail(what, "\"properties\" must be an array");
        for (const Json& p : *it) {
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value"))
                return fail(what, "a property needs a name and a value");
            const std::string name = p["name"].get<std::string>();
            // A property that gives no type counts as a string.
            const std::string type = p.contains("type") ? str_of(p, "type") : std::string("string");
            const Json& raw = p["value"];
            Json value;
            if (type == "bool" || type == "int" || type == "float" || type == "class") {
                value = raw;
            } else if (type == "string") {
                if (!raw.is_string()) return fail(what, "property '" + name + "' is not a string");
                const std::string s = raw.get<std::string>();
                // Text starting with a bracket or brace is tried as JSON, which lets a string
                // property carry a list or a dictionary: "[1, 2]" becomes an array. Parsing runs
                // without exceptions, and text that does not parse, such as "[hello", stays a
                // string.
                const size_t first = s.find_first_not_of(" \t\n");
                value = raw;
                if (first != std::string::npos && (s[first] == '[' || s[first] == '{')) {
                    Json parsed = Json::parse(s, nullptr, false);
                    if (!parsed.is_discarded()) value = std::move(parsed);
                }
            } else if (type == "color") {
                auto c = raw.is_string() ? editor_colour(raw.get<std::string>()) : std::nullopt;
                if (!c) return fail(what, "property '" + name + "' is not a colour");
                value = *c;
            } else if (type == "file") {
                if (!raw.is_string()) return fail(what, "property '" + name + "' is not a file");
                const std::string path = raw.get<std::string>();
                // Relative to the map file. An empty path is kept as "no file", so the check below
                // has to tell it from a path that was refused, which also resolves to an empty
                // string.
                value = path.empty() ? std::string() : resolve_relative(file, path);
                if (!path.empty() && value.get<std::string>().empty())
                    return fail(what, "property '" + name + "' leaves the content folder");
            } else if (type == "object") {
                return fail(what, "property '" + name + "': object references are not read");
            } else {
                return fail(what, "property '" + name + "' has the unknown type '" + type + "'");
            }
            if (name == "groups" && type == "string") {
                // Reads `raw`, because `value` may already have been parsed as JSON. "a, b,,c"
                // gives the groups a, b and c: spaces around a name are trimmed and empty names
                // are dropped.
                const std::string s = raw.get<std::string>();
                size_t i = 0;
                while (i <= s.size()) {
                    size_t e = s.find(',', i);
                    std::string g = s.substr(i, e == std::string::npos ? std::string::npos : e - i);
                    const size_t a = g.find_first_not_of(' '), b = g.find_last_not_of(' ');
                    if (a != std::string::npos) groups.push_back(g.substr(a, b - a + 1));
                    if (e == std::string::npos) break;
                    i = e + 1;
                }
            } else if (node_type && name == "type" && type == "string") {
                *node_type = value;
            } else if (inline_layer && name == "inline" && type == "bool") {
                *inline_layer = raw.is_boolean() && raw.get<bool>();
            } else if (const size_t slash = name.rfind('/'); slash != std::string::npos && slash > 0) {
                // The last slash splits node path from field: "Arm/Hand/speed" sets "speed" on the
                // inner node "Arm/Hand". A name whose one slash comes first is not split and stays
                // a plain field.
                overrides[name.substr(0, slash)]["properties"][name.substr(slash + 1)] = value;
            } else {
                props[name] = value;
            }
        }
        return true;
    }

    // Layer look shared by every kind: offset, tint and opacity, visibility.
    bool layer_look(const Json& layer, const std::string& what, Json& props) {
        // Defaults are left out: a zero offset writes no position, and full opacity without a tint
        // writes no modulate.
        const double ox = num_of(layer, "offsetx"), oy = num_of(layer, "offsety");
        if (ox != 0 || oy != 0) props["position"] = Json::array({number(ox), number(oy)});
        const double opacity = num_of(layer, "opacity", 1.0);
        std::string tint = str_of(layer, "tintcolor");
        if (!tint.empty() || opacity != 1.0) {
            auto c = editor_colour(tint.empty() ? "#ffffff" : tint);
            if (!c) return fail(what, "tint colour '" + tint + "' is not a colour");
            if (opacity == 1.0) {
                // At full opacity the colour stays text, and an "ff" alpha is cut off as it adds
                // nothing.
                props["modulate"] = (c->size() == 9 && c->substr(7) == "ff") ? c->substr(0, 7) : *c;
            } else {
                // Opacity multiplies the tint's own alpha, so the colour has to become numbers.
                // Tint "#80ff0000" at opacity 0.5 arrives as "#ff000080" and gives 1, 0, 0 and
                // 128/255 * 0.5, about 0.251.
                const auto hex = [&](size_t at) { return std::stoi(c->substr(at, 2), nullptr, 16) / 255.0; };
                const double a = (c->size() == 9 ? hex(7) : 1.0) * opacity;
                props["modulate"] = Json::array({hex(1), hex(3), hex(5), a});
            }
        }
        if (layer.contains("visible") && layer["visible"].is_boolean() && !layer["visible"].get<bool>())
            props["visible"] = false;
        return true;
    }

    // Appends the global tile ids of a layer or chunk in file order, zeros included, because
    // read_block() works out a tile's cell from its index.
    bool gids_of(const Json& block, const std::string& what, std::vector<uint32_t>& out) {
        const std::string encoding = str_of(block, "encoding");
        const std::string compression = str_of(block, "compression");
        if (!compression.empty())
            return fail(what, "compressed tile data is not read; save with the CSV or base64 (uncompressed) format");
        // Stands in for a missing "data" key, so that `data` can be a reference in both cases;
        // being null, it fails the array and string tests below.
        static const Json kNone;
        auto found = block.find("data");
        const Json& data = found != block.end() ? *found : kNone;
        if (encoding.empty() || encoding == "csv") {
            if (!data.is_array()) return fail(what, "tile data must be an array");
            for (const Json& g : data) {
                if (!g.is_number_unsigned() && !(g.is_number_integer() && g.get<int64_t>() >= 0))
                    return fail(what, "tile data must hold whole numbers");
                out.push_back(uint32_t(g.get<uint64_t>()));
            }
        } else if (encoding == "base64") {
            std::vector<uint8_t> bytes;
            if (!data.is_string() || !decode_base64(data.get<std::string>(), bytes) || bytes.size() % 4)
                return fail(what, "malformed base64 tile data");
            // Four bytes per id, lowest first, put together by shifts so that the machine's byte
            // order does not matter: 5, 1, 0, 0 is 5 + 256 = 261.
            for (size_t i = 0; i < bytes.size(); i += 4)
                out.push_back(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
                              uint32_t(bytes[i + 3]) << 24);
        } else {
            return fail(what, "unknown tile encoding '" + encoding + "'");
        }
        return true;
    }

    // One rectangle of cells (a finite layer or a chunk) appended to `cells` as [x, y, id...].
    bool read_block(const Json& block, int64_t x0, int64_t y0, const std::string& what, const Tileset*& used,
                    Json& cells) {
        // int_of() limits both sides to 2^30, so w * h is at most 2^60 and cannot overflow before
        // it is compared.
        const int64_t w = int_of(block, "width"), h = int_of(block, "height");
        if (w < 0 || h < 0 || w * h > kMaxLayerCells || std::abs(x0) > kTileCoordLimit ||
            std::abs(y0) > kTileCoordLimit)
            return fail(what, "bad layer size or place");
        std::vector<uint32_t> gids;
        if (!gids_of(block, what, gids)) return false;
        // The count must match exactly, since a short or long list would shift tiles into wrong
        // rows.
        if (int64_t(gids.size()) != w * h)
            return fail(what, "holds " + std::to_string(gids.size()) + " tiles for a " + std::to_string(w) + "x" +
                                  std::to_string(h) + " area");
        for (int64_t i = 0; i < int64_t(gids.size()); ++i) {
            const uint32_t gid = gids[size_t(i)];
            // Id 0 is an empty cell and gets no entry, so `cells` grows with the tiles placed and
            // not with the area.
            if (gid == 0) continue;
            // Must come before the tileset lookup: the flags are the top four bits of the id and
            // would turn it into a huge number that belongs to no tileset.
            if (gid & kFlipBits) return fail(what, "flipped or rotated tiles are not drawn; place them unflipped");
            const Tileset* ts = nullptr;
            // The owner is the tileset with the highest firstgid not above the id, whatever order
            // they are listed in. With firstgids 1 and 101, id 105 belongs to the second. The
            // count check below then refuses ids that fall in a gap between tilesets or past the
            // last one.
            for (const Tileset& t : tilesets)
                if (t.firstgid <= gid && (!ts || t.firstgid > ts->firstgid)) ts = &t;
            if (!ts || int64_t(gid - ts->firstgid) >= ts->count)
                return fail(what, "tile " + std::to_string(gid) + " is in no tileset");
            // The node has a single tile_set. `used` is passed by reference, so the rule holds
            // across the chunks of a layer as well as within one block.
            if (used && used != ts) return fail(what, "draws from two tilesets; a layer uses one");
            used = ts;
            // Tiles run row by row: with width 10 and a start of (-16, 0), index 23 lands on x =
            // -16 + 3 = -13, y = 2.
            cells.push_back(x0 + i % std::max<int64_t>(w, 1));
            cells.push_back(y0 + i / std::max<int64_t>(w, 1));
            cells.push_back(int64_t(gid - ts->firstgid));
        }
        return true;
    }

    // Builds one tile map node. A layer stored in chunks is merged into a single cell list, with
    // each chunk offset by its own x and y.
    bool tile_layer(const Json& layer, const std::string& name, Json& node) {
        const std::string what = "layer '" + name + "'";
        const Tileset* used = nullptr;
        Json cells = Json::array();
        if (layer.contains("chunks")) {
            if (!layer["chunks"].is_array()) return fail(what, "\"chunks\" must be an array");
            for (const Json& ch : layer["chunks"])
                if (!read_block(ch, int_of(ch, "x"), int_of(ch, "y"), what, used, cells)) return false;
        } else if (!read_block(layer, int_of(layer, "x"), int_of(layer, "y"), what, used, cells)) {
            return false;
        }
        // A layer without tiles has fixed no tileset, so it takes the first; map() has made sure
        // that there is one.
        if (!used) used = &tilesets.front();
        // The layer's class (saved by editors from 1.9 on) names the node type too.
        Json type = str_of(layer, "class").empty() ? Json("TileMap") : Json(str_of(layer, "class"));
        Json props = Json::object(), extra = Json::object(), overrides = Json::object(), groups = Json::array();
        props["tile_set"] = used->image;
        props["tile_size"] = Json::array({used->tile_w, used->tile_h});
        if (used->spacing) props["tile_separation"] = used->spacing;
        if (used->margin) props["tile_margin"] = used->margin;
        props["cell_size"] = Json::array({cell_w, cell_h});
        props["cells"] = std::move(cells);
        if (!used->animations.empty()) props["tile_animations"] = used->animations;
        if (!layer_look(layer, what, props)) return false;
        // Custom properties go to `extra` first and are copied over `props` below, so they win
        // over the values worked out here, such as cell_size. A string property "type" likewise
        // replaces the layer's class.
        if (!read_properties(layer, what, extra, overrides, groups, &type, nullptr)) return false;
        if (!overrides.empty()) return fail(what, "a tile layer has no inner nodes");
        for (auto& [k, v] : extra.items()) props[k] = v;
        node = Json::object({{"type", type}, {"name", name}, {"properties", std::move(props)}});
        if (!groups.empty()) node["groups"] = std::move(groups);
        return true;
    }

    // Builds one placed node from an object of an object layer.
    bool object(const Json& obj, Json& node) {
        if (!obj.is_object()) return fail("objects", "each object must be an object");
        const std::string name = str_of(obj, "name");
        const std::string what = "object '" + (name.empty() ? "#" + std::to_string(int_of(obj, "id")) : name) + "'";
        if (obj.contains("template")) return fail(what, "object templates are not read; detach the object");
        if (obj.contains("gid")) return fail(what, "tile objects are not read; give the object a class");
        // The class may stand under either key; "class" is preferred.
        std::string cls = str_of(obj, "class");
        if (cls.empty()) cls = str_of(obj, "type");
        if (cls.empty()) return fail(what, "has no class (the scene to place)");
        Json props = Json::object(), overrides = Json::object(), groups = Json::array();
        props["position"] = Json::array({number(num_of(obj, "x")), number(num_of(obj, "y"))});
        if (const double r = num_of(obj, "rotation"); r != 0) props["rotation_degrees"] = number(r);
        if (obj.contains("visible") && obj["visible"].is_boolean() && !obj["visible"].get<bool>())
            props["visible"] = false;
        // Both shapes end up in the "polygon" field. Should an object have both, the polyline is
        // read last and replaces the other.
        for (const char* shape : {"polygon", "polyline"}) {
            if (!obj.contains(shape)) continue;
            if (!obj[shape].is_array()) return fail(what, std::string("\"") + shape + "\" must be an array");
            Json pts = Json::array();
            for (const Json& p : obj[shape])
                pts.push_back(Json::array({number(num_of(p, "x")), number(num_of(p, "y"))}));
            props["polygon"] = std::move(pts);
        }
        // Read after the position, rotation, visibility and shape, so a custom property of the
        // same name overrides them.
        if (!read_properties(obj, what, props, overrides, groups, nullptr, nullptr)) return false;
        // Scenes are looked up first: a name that is both a scene and a registered class is placed
        // as an instance of the scene.
        const bool scene = SceneLibrary::get().has_scene(cls);
        if (!scene && !ClassDB::find(cls)) return fail(what, "its class '" + cls + "' names no scene");
        node = Json::object();
        node[scene ? "instance" : "type"] = cls;
        if (!name.empty()) node["name"] = name;
        node["properties"] = std::move(props);
        if (!overrides.empty()) {
            if (!scene) return fail(what, "a node of type '" + cls + "' has no inner nodes");
            node["overrides"] = std::move(overrides);
        }
        if (!groups.empty()) node["groups"] = std::move(groups);
        return true;
    }

    // Converts one layer and appends the result to `out`, calling itself for the layers of a
    // group. `out` holds the siblings converted so far, which is where "under" looks for its
    // target.
    bool layer(const Json& layer, std::vector<Json>& out) {
        if (!layer.is_object()) return fail("layers", "each layer must be an object");
        const std::string name = str_of(layer, "name");
        const std::string kind = str_of(layer, "type");
        const std::string what = "layer '" + name + "'";
        if (kind == "tilelayer") {
            // The slot is added before it is filled, so a failure leaves an empty node in `out`.
            out.emplace_back();
            return tile_layer(layer, name, out.back());
        }
        if (kind != "objectgroup" && kind != "group")
            return fail(what, "layers of kind '" + kind + "' are not read (tile, object and group layers are)");
        Json props = Json::object(), overrides = Json::object(), groups = Json::array();
        bool flat = false;
        if (!layer_look(layer, what, props)) return false;
        if (!read_properties(layer, what, props, overrides, groups, nullptr, &flat)) return false;
        if (!overrides.empty()) return fail(what, "a layer has no inner nodes");
        // "under" (string): the layer goes among the children of the named layer read before it
        // (a level's posters hung on its tile map); inline, its objects go there straight.
        std::vector<Json>* target = &out;
        std::vector<Json> hung;
        // Points into `out`, so nothing may be appended to `out` while it is in use. That is why
        // the nodes of an "under" layer gather in `hung` and move over at the end.
        Json* holder = nullptr;
        if (auto u = props.find("under"); u != props.end()) {
            if (!u->is_string()) return fail(what, "property 'under' must name a layer");
            const std::string under = u->get<std::string>();
            // The search does not stop at a hit, so the latest of several layers with the same
            // name is taken. Inside a group, `out` is the group's own child list and layers
            // outside it are not found.
            for (Json& n : out)
                if (n.is_object() && str_of(n, "name") == under) holder = &n;
            if (!holder) return fail(what, "goes under layer '" + under + "', which is not read before it");
            // "under" directs the conversion and is not a field of the node. Left in, it would
            // also make the inline check below refuse the layer.
            props.erase(u);
            target = &hung;
        }
        std::vector<Json> children;
        const char* list = kind == "group" ? "layers" : "objects";
        if (layer.contains(list)) {
            if (!layer[list].is_array()) return fail(what, std::string("\"") + list + "\" must be an array");
            for (const Json& item : layer[list]) {
                if (kind == "group") {
                    // Passing `children` as the output gives the nested layers a sibling list of
                    // their own.
                    if (!this->layer(item, children)) return false;
                } else {
                    children.emplace_back();
                    if (!object(item, children.back())) return false;
                }
            }
        }
        if (flat) {
            // Inline children take the layer's place, so no node is left to carry an offset, tint
            // or group; refusing is better than losing them silently.
            if (props.size() || groups.size()) return fail(what, "an inline layer keeps no look, fields or groups");
            for (Json& c : children) target->push_back(std::move(c));
        } else {
            Json node = Json::object({{"type", "Node2D"}, {"name", name}});
            if (!props.empty()) node["properties"] = std::move(props);
            if (!groups.empty()) node["groups"] = std::move(groups);
            node["children"] = Json::array();
            for (Json& c : children) node["children"].push_back(std::move(c));
            target->push_back(std::move(node));
        }
        if (holder) {
            // The named layer may already have children, its own or from an earlier "under" layer;
            // new ones go after them.
            if (!holder->contains("children")) (*holder)["children"] = Json::array();
            for (Json& c : hung) (*holder)["children"].push_back(std::move(c));
        }
        return true;
    }

    // Reads the whole map, or just the top-level layers named in `only`. A map without an
    // orientation is taken as orthogonal.
    bool map(const Json& m, const std::vector<std::string>& only, std::vector<Json>& out) {
        if (!m.is_object()) return fail("map", "not a JSON object");
        const std::string orientation = str_of(m, "orientation");
        if (!orientation.empty() && orientation != "orthogonal")
            return fail("map", "only orthogonal maps are read, not '" + orientation + "'");
        cell_w = int_of(m, "tilewidth", 16);
        cell_h = int_of(m, "tileheight", 16);
        // An empty list is refused here because tile_layer() relies on a first tileset.
        if (!m.contains("tilesets") || !m["tilesets"].is_array() || m["tilesets"].empty())
            return fail("map", "names no tileset");
        for (const Json& t : m["tilesets"]) {
            tilesets.emplace_back();
            if (!read_tileset(t, tilesets.back())) return false;
        }
        if (!m.contains("layers") || !m["layers"].is_array()) return fail("map", "has no \"layers\" array");
        const Json& layers = m["layers"];
        if (only.empty()) {
            for (const Json& l : layers)
                if (!layer(l, out)) return false;
            return true;
        }
        // Nodes come out in the order of `only`, not of the file. A layer that goes "under"
        // another therefore needs that one listed before it, and a name listed twice is converted
        // twice.
        for (const std::string& want : only) {
            const Json* found = nullptr;
            for (const Json& l : layers)
                if (l.is_object() && str_of(l, "name") == want) found = &l;
            if (!found) return fail("layer '" + want + "'", "not in the map");
            if (!layer(*found, out)) return false;
        }
        return true;
    }
};

}  // namespace

// Turns control characters, line breaks among them, into spaces. The cast matters where char is
// signed: bytes of non-ASCII UTF-8 text would be negative there and would be blanked too.
std::string one_line(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

std::string map_file(const std::string& map_name) { return std::string(kFolder) + "/" + map_name + kMapExtension; }

// Joins `relative` to the folder of `from` and resolves "." and ".." in the text, without touching
// the disk. From "maps/cave/one", "../tiles/a.png" gives "maps/tiles/a.png". An empty result means
// refused.
std::string resolve_relative(const std::string& from, const std::string& relative) {
    // Absolute paths, backslashes and colons are refused up front, as the splitting below
    // understands nothing but forward slashes.
    if (relative.empty() || relative[0] == '/' || relative.find('\\') != std::string::npos ||
        relative.find(':') != std::string::npos)
        return {};
    std::vector<std::string> parts;
    const size_t slash = from.rfind('/');
    std::string path = (slash == std::string::npos ? std::string() : from.substr(0, slash + 1)) + relative;
    size_t i = 0;
    while (i <= path.size()) {
        size_t e = path.find('/', i);
        std::string part = path.substr(i, e == std::string::npos ? std::string::npos : e - i);
        if (part == "..") {
            // With no folder left to drop, ".." would climb above the content folder.
            if (parts.empty()) return {};
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (e == std::string::npos) break;
        i = e + 1;
    }
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : "/") + p;
    return is_safe_relative_name(out) ? out : std::string();
}

// A new Converter per call keeps tilesets and errors of one map out of the next. When this returns
// false, `nodes` may already hold the layers converted before the failure, so callers should not
// use it.
bool convert(const Json& map, const std::string& file, const std::vector<std::string>& only, std::vector<Json>& nodes,
             std::string* error) {
    Converter c;
    c.file = file;
    if (c.map(map, only, nodes)) return true;
    if (error) *error = c.error;
    return false;
}

bool read(const std::string& map_name, const std::vector<std::string>& only, std::vector<Json>& nodes,
          std::string* error) {
    const std::string file = map_file(map_name);
    // The name is checked before anything is loaded, because it becomes part of a file path.
    if (!is_safe_relative_name(map_name)) {
        if (error) *error = "'" + map_name + "' is not a map name";
        return false;
    }
    Json j;
    std::string err;
    if (!load_json(file, j, &err)) {
        if (error) *error = one_line(err);
        return false;
    }
    return convert(j, file, only, nodes, error);
}

// A second text for the same path replaces the first. The path must be spelled as load_json() will
// ask for it, that is as map_file() or resolve_relative() returns it.
void add_virtual_file(const std::string& content_path, const std::string& text) {
    virtual_files()[content_path] = text;
}

void clear_virtual_files() { virtual_files().clear(); }

}  // namespace mir::level_map
