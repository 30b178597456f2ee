// Level maps: the tile layers and object placements of a level, kept in the level editor's JSON
// map format (content/levels/NAME.tmj, tilesets in .tsj files beside them or embedded), read into
// the node descriptions that scene files use. A scene takes a map's layers among its children
// with an entry {"map": "NAME"} (every layer, in the map's order) or {"map": "NAME", "layers":
// ["Fond", "Map"]} (the named top-level layers, in that order).
//
//   tile layer    a TileMap node named by the layer: "tile_set" (the tileset's picture),
//                 "tile_size", "tile_separation"/"tile_margin" (when not 0), "cell_size" (the map's
//                 tile size), "cells" and, when its tileset animates tiles ("tiles": [{"id": N,
//                 "animation": [{"tileid": T, "duration": MS}, ...]}]), "tile_animations" (the
//                 same entries); the tint colour and opacity give "modulate", a hidden
//                 layer "visible": false, an offset "position". The custom property "type" (or
//                 the layer's class, which editors from 1.9 on save) names another TileMap class
//                 (a game script); other custom properties become fields.
//   object layer  a Node2D named by the layer holding one node per object; with the custom
//                 property "inline" (bool, true) the objects go straight into the parent instead;
//                 with "under" (string) it goes among the children of that layer, read before
//                 it (inline: its objects go there straight; posters hung on a tile map).
//   group layer   a Node2D named by the layer holding its layers' nodes.
//   object        an instance of the scene named by its class (or, when no scene has that name,
//                 a node of that registered type), with its name and "position" (x, y); a
//                 rotation gives "rotation_degrees", a hidden object "visible": false, a polygon
//                 or polyline "polygon" (its points, relative to x, y). Custom properties become
//                 fields; "Camera2D/limit_left" sets a field of a node inside the instance; the
//                 string property "groups" ("a, b") puts it in groups.
//
// Property types: bool, int, float and string as they are (a string holding a JSON array or
// object, "[0, 1, 2]", is read as that JSON: the editor has no list type); color "#aarrggbb" as a
// Color; file as a content path. Fields of the wrong type are refused when the scene compiles,
// with the same one-line message naming the map file and the object.
//
// Refused, with one line naming the map and the layer or object: a missing or malformed map or
// tileset, a tileset that is not one picture cut in tiles, a non-orthogonal map, compressed or
// flipped tiles, a layer drawing from two tilesets, a tile beyond its tileset, an object with no
// class, object references, templates and image layers. A bad tile animation (not an array, a
// frame without tileid and duration, a tile not in the tileset, a duration of 0 ms or less) is no
// refusal: one line names the tileset and the tile, which is drawn still.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace mir::level_map {

// Folder under content and file extensions.
inline constexpr const char* kFolder = "levels";
inline constexpr const char* kMapExtension = ".tmj";
inline constexpr const char* kTilesetExtension = ".tsj";

// "levels/NAME.tmj".
std::string map_file(const std::string& map_name);

// Reads map `map_name` into scene-file nodes (appended to `nodes`). `only` lists the top-level
// layers wanted, in order (empty: every layer). False with `error` set on any refusal.
bool read(const std::string& map_name, const std::vector<std::string>& only, std::vector<nlohmann::ordered_json>& nodes,
          std::string* error);

// The same from a parsed map; `file` is its content path (for relative paths and messages).
bool convert(const nlohmann::ordered_json& map, const std::string& file, const std::vector<std::string>& only,
             std::vector<nlohmann::ordered_json>& nodes, std::string* error);

// In-memory files under the content folder ("levels/x.tmj", "levels/x.tsj"), read before the
// disk (tests).
void add_virtual_file(const std::string& content_path, const std::string& text);
void clear_virtual_files();

// `text` with control characters (line breaks from names in the file) turned into spaces.
std::string one_line(std::string text);

// "a/b/../c.tsj" relative to the folder of `from` ("levels/x.tmj"), normalised; empty when it
// leaves the content folder.
std::string resolve_relative(const std::string& from, const std::string& relative);

}  // namespace mir::level_map
