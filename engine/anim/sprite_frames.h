// SpriteFrames: named frame animations for AnimatedSprite, each with a speed (frames per second)
// and a loop flag. Content format, inline in a scene (the sprite's "frames" property) or in its
// own file content/anims/NAME.json (the sprite's "library" property):
//
//   {
//     "walk": {"speed": 8, "loop": true,
//              "frames": [{"texture": "sprites/hero/walk0.png"},
//                         {"texture": "sprites/hero/sheet.png", "region": [16, 0, 16, 24]}]},
//     "burst": {"speed": 12, "loop": false,
//               "sheet": {"texture": "sprites/fx/burst.png", "hframes": 4, "vframes": 2,
//                         "frames": [0, 1, 2, 3, 4]}}
//   }
//
// "speed" defaults to 5 and "loop" to true. A frame is a whole texture or a region [x, y, w, h]
// of it (pixels). A sheet cuts its texture into hframes x vframes equal cells, numbered row by
// row; "frames" lists the cells to show (all of them in order when absent). Textures load on
// first draw through the renderer's cache (a missing file draws the placeholder).
//
// Bad data skips the animation it is in, with one logged line naming the source.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/rect2.h"
#include "engine/core/value.h"
#include "engine/render/canvas.h"

namespace mir {

inline constexpr size_t kMaxSpriteFrames = 4096;
inline constexpr int kMaxSheetCells = 4096;

struct SpriteFrame {
    std::string texture;
    bool has_region = false;
    Rect2 region;
    int hframes = 0, vframes = 0, cell = -1;  // sheet cell, when cell >= 0

    // The texture (loaded once) and the part of it the frame shows.
    const Texture& get_texture() const;
    Rect2 source_rect() const;
    // The frame's size on screen: its region's (also when the sheet is missing and the magenta
    // box stands in for it), else the source's.
    Vector2 size() const;

private:
    mutable TexturePtr tex_;
};

struct SpriteAnimation {
    std::string name;
    double speed = 5.0;
    bool loop = true;
    std::vector<SpriteFrame> frames;
};

class SpriteFrames {
public:
    static std::shared_ptr<SpriteFrames> from_dict(const Dictionary& data, const std::string& source);
    // content/anims/NAME.json, read once and shared; a bad name or file logs one line, gives null.
    static std::shared_ptr<const SpriteFrames> load(const std::string& name);
    static void clear_cache();

    const SpriteAnimation* find(const std::string& name) const;
    const std::vector<SpriteAnimation>& list() const { return anims_; }
    void add(SpriteAnimation a);
    // Bumped by every add: pointers that find gave before may no longer hold.
    uint64_t version() const { return version_; }

private:
    std::vector<SpriteAnimation> anims_;
    uint64_t version_ = 0;
};

bool parse_sprite_animation(const std::string& name, const Value& data, SpriteAnimation& out, std::string* err);

}  // namespace mir
