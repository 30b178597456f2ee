// Level maps in the editor's JSON format read into scene nodes: each layer kind, each property
// type, a map as the editor saves it (extra fields), and the refusals, each a single line naming
// the map file and the layer or object.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/level_map.h"
#include "engine/scene/scene_file.h"
#include "probe.h"

using namespace mir;
using Json = nlohmann::ordered_json;

namespace {

// A 64 by 32 pixel sheet cut into 16 pixel tiles gives 4 columns by 2 rows, so 8 tiles with local
// ids 0 to 7. The image path climbs out of the tileset's own folder, which is why the tests expect
// "sprites/t.png" for a tileset kept at levels/t.tsj.
const char* kTileset = R"({"columns": 4, "image": "../sprites/t.png", "imageheight": 32, "imagewidth": 64,
  "margin": 0, "name": "t", "spacing": 0, "tilecount": 8, "tileheight": 16, "tilewidth": 16,
  "tiledversion": "1.8.2", "type": "tileset", "version": "1.8"})";

// A map wrapping `layers` (JSON text), with the external tileset at gid 1 and an embedded one
// (two tiles) at gid 9.
Json map_of(const std::string& layers) {
    // The two firstgid values fix the global ids: 1 to 8 are tiles of "t", 9 and 10 are tiles of
    // "u", and 0 is an empty cell. Changing a tilecount or a firstgid shifts the expected cells
    // and the out-of-range case. `layers` is pasted in as text, so it has to be a whole JSON
    // array.
    return Json::parse(R"({"compressionlevel": -1, "height": 2, "infinite": false, "orientation": "orthogonal",
      "renderorder": "right-down", "tiledversion": "1.8.2", "tilewidth": 16, "tileheight": 16, "type": "map",
      "version": "1.8", "width": 3, "nextlayerid": 9, "nextobjectid": 9,
      "editorsettings": {"export": {"format": "json", "target": "x.tmj"}},
      "properties": [{"name": "auteur", "type": "string", "value": "nous"}],
      "tilesets": [{"firstgid": 1, "source": "t.tsj"},
                   {"firstgid": 9, "columns": 2, "image": "../sprites/u.png", "imagewidth": 32, "imageheight": 16,
                    "margin": 1, "spacing": 2, "name": "u", "tilecount": 2, "tilewidth": 16, "tileheight": 16}],
      "layers": )" + layers +
                       "}");
}

class LevelMaps : public ::testing::Test {
protected:
    void SetUp() override {
        // map_of asks for "t.tsj" and read() places the map in levels/, so the tileset has to be
        // registered under exactly this path or read() is refused whatever the layers are.
        level_map::add_virtual_file("levels/t.tsj", kTileset);
        // The root brings Probe's fields, and the Eye child is the node that an object property
        // such as "Eye/speed" addresses.
        SceneLibrary::get().add_virtual("T/Thing", R"({"root": {"type": "Test/Probe", "name": "Thing",
            "children": [{"type": "Test/Probe", "name": "Eye"}]}})");
    }
    // Virtual files are shared by the whole level_map namespace, so the maps and the altered
    // tileset that some tests add are dropped before the next test.
    void TearDown() override { level_map::clear_virtual_files(); }

    // The nodes of a map, or the refusal.
    static std::vector<Json> read(const std::string& layers, std::string* error = nullptr) {
        std::vector<Json> nodes;
        std::string err;
        // A refusal empties the list, so no half-read map reaches a test. A map without layers
        // gives an empty list too, and then just the error text tells the two apart. The caller's
        // string is overwritten on success as well, so a reused one keeps no old message.
        if (!level_map::convert(map_of(layers), "levels/x.tmj", {}, nodes, &err)) nodes.clear();
        if (error) *error = err;
        return nodes;
    }
};

TEST_F(LevelMaps, TileLayersBecomeTileMapsNamedByTheLayer) {
    // Finite CSV data with an offset, a tint and a class; infinite chunks in base64; an empty layer.
    auto nodes = read(R"([
      {"type": "tilelayer", "id": 1, "name": "Fond", "width": 3, "height": 2, "x": 0, "y": 0, "opacity": 1,
       "visible": true, "offsetx": 8, "offsety": -4, "tintcolor": "#ff9a98b0",
       "data": [1, 0, 8, 0, 2, 0],
       "properties": [{"name": "type", "type": "string", "value": "Solide"},
                      {"name": "solid_tiles", "type": "string", "value": "[0, 7]"}]},
      {"type": "tilelayer", "id": 2, "name": "Map", "opacity": 0.5, "visible": false, "startx": -16, "starty": 0,
       "width": 16, "height": 16,
       "chunks": [{"x": -16, "y": 0, "width": 2, "height": 1, "encoding": "base64", "data": "CgAAAAAAAAA="}]},
      {"type": "tilelayer", "id": 3, "name": "Vide", "class": "Solide", "width": 1, "height": 1, "data": [0]}])");
    ASSERT_EQ(nodes.size(), 3u);
    // Data runs row by row over a width of 3, and a filled cell becomes x, y, local id: index 2
    // holds gid 8, giving 2, 0, 7, and index 4 holds gid 2, giving 1, 1, 1. Zeros leave no entry.
    // The tint loses its leading ff alpha, and the "type" property sets the node's type instead of
    // a field. Zero margin and spacing, full opacity and plain visibility must add no key, since
    // the whole object is compared, key order included.
    EXPECT_EQ(nodes[0], Json::parse(R"({"type": "Solide", "name": "Fond", "properties": {
        "tile_set": "sprites/t.png", "tile_size": [16, 16], "cell_size": [16, 16],
        "cells": [0, 0, 0, 2, 0, 7, 1, 1, 1], "position": [8, -4], "modulate": "#9a98b0",
        "solid_tiles": [0, 7]}})"));
    // Cells of a chunk are placed by the chunk's own x and y, hence -16, 0 for the first one.
    // Local id 1 counts from firstgid 9 of the embedded tileset, which also supplies the image,
    // spacing and margin.
    const Json& map = nodes[1]["properties"];
    EXPECT_EQ(map["tile_set"], "sprites/u.png");
    EXPECT_EQ(map["tile_separation"], 2);
    EXPECT_EQ(map["tile_margin"], 1);
    EXPECT_EQ(map["cells"], Json::parse("[-16, 0, 1]"));
    // With no tint to carry it, opacity 0.5 becomes the alpha of a white modulate.
    EXPECT_EQ(map["modulate"], Json::parse("[1.0, 1.0, 1.0, 0.5]"));
    EXPECT_EQ(map["visible"], false);
    // A layer without a single tile has no gid to choose a tileset by, yet it still yields a node,
    // with an empty cell list.
    EXPECT_EQ(nodes[2]["properties"]["cells"], Json::array());
    EXPECT_EQ(nodes[2]["type"], "Solide");
}

TEST_F(LevelMaps, ObjectsBecomeInstancesWithTheirFieldsGroupsAndInnerFields) {
    auto nodes = read(R"([
      {"type": "group", "id": 4, "name": "Sortie", "layers": [
        {"type": "objectgroup", "id": 5, "name": "Objets", "draworder": "index", "objects": [
          {"id": 1, "name": "Chose", "type": "T/Thing", "x": 104.5, "y": 304, "rotation": 90, "point": true,
           "width": 0, "height": 0, "visible": false,
           "properties": [
             {"name": "label", "type": "string", "value": "Usine1/Tuto"},
             {"name": "speed", "type": "int", "value": 3},
             {"name": "vitesse", "type": "float", "value": 2.5},
             {"name": "actif", "type": "bool", "value": true},
             {"name": "teinte", "type": "color", "value": "#80112233"},
             {"name": "son", "type": "file", "value": "../sounds/a.wav"},
             {"name": "Eye/speed", "type": "int", "value": 9},
             {"name": "groups", "type": "string", "value": "zone_retour, ennemis"}]},
          {"id": 2, "name": "Porte", "class": "Node2D", "x": 10, "y": 20,
           "polygon": [{"x": 0, "y": 0}, {"x": 48, "y": 0}, {"x": 48, "y": 48}]}]}]},
      {"type": "objectgroup", "id": 6, "name": "Racine", "objects": [{"id": 3, "name": "", "type": "T/Thing", "x": 1, "y": 2}],
       "properties": [{"name": "inline", "type": "bool", "value": true}]}])");
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]["name"], "Sortie");
    // A group becomes a node holding its layers, and an object layer a Node2D holding its objects,
    // so the nesting of the map carries over into node paths.
    const Json& objets = nodes[0]["children"][0];
    EXPECT_EQ(objets["type"], "Node2D");
    EXPECT_EQ(objets["name"], "Objets");
    // T/Thing is a scene, so the object is written as an "instance". Property types steer the
    // values: the colour goes from alpha first (#80112233) to alpha last (#11223380), and the file
    // path is resolved from levels/. A slash in a property's name sends it to a child's overrides,
    // while the slash in the label's value is left alone. "groups" is split at the comma and
    // trimmed. The zero size and the point flag leave no trace.
    EXPECT_EQ(objets["children"][0], Json::parse(R"({"instance": "T/Thing", "name": "Chose", "properties": {
        "position": [104.5, 304], "rotation_degrees": 90, "visible": false, "label": "Usine1/Tuto", "speed": 3,
        "vitesse": 2.5, "actif": true, "teinte": "#11223380", "son": "sounds/a.wav"},
        "overrides": {"Eye": {"properties": {"speed": 9}}}, "groups": ["zone_retour", "ennemis"]})"));
    // Node2D is a class and not a scene, so the entry gets "type" instead of "instance"; here it
    // was read from the "class" key, accepted beside "type". Polygon points stay relative to the
    // object: (48, 0) is not shifted by the position (10, 20).
    EXPECT_EQ(objets["children"][1], Json::parse(R"({"type": "Node2D", "name": "Porte", "properties": {
        "position": [10, 20], "polygon": [[0, 0], [48, 0], [48, 48]]}})"));
    // The inline layer's object stands straight in the list, nameless (the scene names it).
    EXPECT_EQ(nodes[1], Json::parse(R"({"instance": "T/Thing", "properties": {"position": [1, 2]}})"));
}

TEST_F(LevelMaps, AnObjectLayerUnderATileLayerHangsAmongItsChildren) {
    const std::string map = R"({"type": "tilelayer", "id": 1, "name": "Map", "width": 1, "height": 1, "data": [1]})";
    auto nodes = read("[" + map + R"(, {"type": "objectgroup", "id": 2, "name": "Affiches",
       "properties": [{"name": "under", "type": "string", "value": "Map"}],
       "objects": [{"id": 1, "name": "Votez1", "type": "T/Thing", "x": 4, "y": 8}]}])");
    // A single top-level node shows that the object layer was moved under Map, not also left in
    // the list.
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]["name"], "Map");
    EXPECT_EQ(nodes[0]["children"][0]["name"], "Affiches");
    EXPECT_EQ(nodes[0]["children"][0]["children"][0]["name"], "Votez1");
    EXPECT_FALSE(nodes[0]["children"][0].contains("properties")) << "'under' is no field of the layer";
    // Inline as well, its objects stand straight under the tile map.
    nodes = read("[" + map + R"(, {"type": "objectgroup", "id": 2, "name": "Affiches",
       "properties": [{"name": "under", "type": "string", "value": "Map"}, {"name": "inline", "type": "bool", "value": true}],
       "objects": [{"id": 1, "name": "Votez1", "type": "T/Thing", "x": 4, "y": 8}]}])");
    // The two properties combine: "under" picks the parent and "inline" removes the layer's own
    // node, so Votez1 is a direct child of Map.
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]["children"][0]["name"], "Votez1");

    // A layer it should hang under that is not read before it is refused with the layer's name.
    std::string error;
    EXPECT_TRUE(read(R"([{"type": "objectgroup", "id": 2, "name": "Affiches",
       "properties": [{"name": "under", "type": "string", "value": "Map"}], "objects": []}, )" + map + "]", &error)
                    .empty());
    EXPECT_NE(error.find("layer 'Affiches'"), std::string::npos) << error;
    EXPECT_NE(error.find("'Map'"), std::string::npos) << error;
}

TEST_F(LevelMaps, RefusalsNameTheMapAndTheLayerOrObject) {
    // `layers` is a complete layers array once the prefix is joined on, and `names` is the
    // fragment by which the error must point at the culprit.
    struct Case {
        const char* what;
        std::string layers;
        const char* names;
    };
    // Both prefixes stop midway: an object case adds its object and closes with ]}], a tile case
    // adds its remaining keys and closes with }].
    const std::string obj = R"([{"type": "objectgroup", "name": "O", "objects": [)";
    const std::string tiles = R"([{"type": "tilelayer", "name": "T", "width": 2, "height": 1, )";
    // An object without a name is reported by its id, hence '#7'. Among the tile cases, 2147483649
    // is 2^31 + 1, which is gid 1 with the top bit set for the flip. Gids 1 and 9 lie in different
    // tilesets, which one layer may not mix. 11 is one past the last gid, 10, and a single value
    // cannot fill 2 by 1 cells.
    const Case cases[] = {
        {"unknown class", obj + R"({"id": 7, "name": "Bof", "type": "Nowhere/Nothing", "x": 0, "y": 0}]}])",
         "object 'Bof'"},
        {"no class", obj + R"({"id": 7, "x": 0, "y": 0}]}])", "object '#7'"},
        {"template", obj + R"({"id": 7, "template": "a.tx"}]}])", "object '#7'"},
        {"object reference",
         obj +
             R"({"id": 7, "name": "R", "type": "T/Thing", "properties": [{"name": "cible", "type": "object", "value": 3}]}]}])",
         "object 'R'"},
        {"bad colour",
         obj +
             R"({"id": 7, "name": "C", "type": "T/Thing", "properties": [{"name": "c", "type": "color", "value": "red"}]}]}])",
         "object 'C'"},
        {"property type not a word",
         obj + R"({"id": 7, "name": "T", "type": "T/Thing", "properties": [{"name": "c", "type": 5, "value": 1}]}]}])",
         "object 'T'"},
        {"flipped tile", tiles + R"("data": [2147483649, 0]}])", "layer 'T'"},
        {"compressed", tiles + R"("encoding": "base64", "compression": "zlib", "data": "eJw="}])", "layer 'T'"},
        {"two tilesets", tiles + R"("data": [1, 9]}])", "layer 'T'"},
        {"tile beyond", tiles + R"("data": [11, 0]}])", "layer 'T'"},
        {"short data", tiles + R"("data": [1]}])", "layer 'T'"},
        {"image layer", R"([{"type": "imagelayer", "name": "Ciel", "image": "a.png"}])", "layer 'Ciel'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_TRUE(read(c.layers, &error).empty());
        EXPECT_NE(error.find("levels/x.tmj"), std::string::npos) << error;
        EXPECT_NE(error.find(c.names), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    // A missing tileset.
    level_map::clear_virtual_files();
    std::string error;
    // With no layers the list would be empty on success too, so the error check that follows is
    // what proves the refusal. It also shows that a tileset has to load even when no layer uses
    // it.
    EXPECT_TRUE(read("[]", &error).empty());
    EXPECT_NE(error.find("tileset 't.tsj'"), std::string::npos) << error;
}

TEST_F(LevelMaps, PathsStayInsideTheContentFolder) {
    // The path is taken from the map's folder, not from the map file: levels/x.tmj gives levels/,
    // which the ".." then removes.
    EXPECT_EQ(level_map::resolve_relative("levels/x.tmj", "../sprites/a.png"), "sprites/a.png");
    EXPECT_EQ(level_map::resolve_relative("levels/x.tmj", "./sub/./t.tsj"), "levels/sub/t.tsj");
    // Two ".." steps from levels/ climb one above the content folder. The rest are an absolute
    // path, a backslash, a drive letter and an empty path.
    for (const char* bad : {"../../etc/passwd", "/etc/passwd", "..\\a.png", "C:/a.png", ""})
        EXPECT_EQ(level_map::resolve_relative("levels/x.tmj", bad), "") << bad;
}

TEST_F(LevelMaps, SceneTakesTheMapsLayersWhereItNamesThem) {
    level_map::add_virtual_file("levels/L.tmj", map_of(R"([
      {"type": "objectgroup", "name": "Objets", "objects": [
        {"id": 1, "name": "A", "type": "T/Thing", "x": 4, "y": 5, "properties": [{"name": "speed", "type": "int", "value": 2}]}]},
      {"type": "objectgroup", "name": "Hero", "properties": [{"name": "inline", "type": "bool", "value": true}],
       "objects": [{"id": 2, "name": "H", "type": "Test/Probe", "x": 1, "y": 1}]}])")
                                                    .dump());
    // "L" stands for levels/L.tmj, and the two entries take one layer apiece. The scene's order
    // decides, not the map's: Hero comes second in the map but is placed first, and being inline
    // it adds H itself instead of a node called Hero.
    SceneLibrary::get().add_virtual("T/Level", R"({"root": {"type": "Node2D", "name": "Lvl", "children": [
        {"map": "L", "layers": ["Hero"]}, {"type": "Node2D", "name": "UI"}, {"map": "L", "layers": ["Objets"]}]}})");
    auto level = instance_scene("T/Level");
    ASSERT_TRUE(level);
    std::vector<std::string> names;
    for (Node* c : level->get_children()) names.push_back(c->get_name());
    EXPECT_EQ(names, (std::vector<std::string>{"H", "UI", "Objets"}));
    auto* a = dynamic_cast<test::Probe*>(level->get_node_or_null("Objets/A"));
    ASSERT_TRUE(a);
    // Probe starts with speed 5 and T/Thing does not set it, so 2 has to come from the map object.
    EXPECT_EQ(a->speed, 2);
    EXPECT_EQ(a->get_position(), Vector2(4, 5));

    // A field of the wrong type, or a layer the map lacks: no tree, one line naming the map.
    level_map::add_virtual_file("levels/Bad.tmj", map_of(R"([{"type": "objectgroup", "name": "O", "objects": [
        {"id": 1, "name": "A", "type": "T/Thing", "properties": [{"name": "speed", "type": "string", "value": "vite"}]}]}])")
                                                      .dump());
    for (const char* entry : {R"({"map": "Bad"})", R"({"map": "L", "layers": ["Nope"]})", R"({"map": "../x"})"}) {
        SCOPED_TRACE(entry);
        SceneLibrary::get().add_virtual(
            "T/BadLevel", std::string(R"({"root": {"type": "Node2D", "name": "B", "children": [)") + entry + "]}}");
        std::string error;
        EXPECT_FALSE(instance_scene("T/BadLevel", &error));
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // "../x" is turned down as a map name, so its message need not mention a file in levels/.
        // The check accepts either wording for all three entries.
        EXPECT_TRUE(error.find("levels/") != std::string::npos || error.find("not a map name") != std::string::npos)
            << error;
    }
}

TEST_F(LevelMaps, TilesetAnimationsReachTheTileMapAndBadOnesLeaveTheirTileStill) {
    Json ts = Json::parse(kTileset);
    // Valid ids are 0 to 7. Tile 1 is good, and tile 2 has no animation, so it is passed over
    // without a log line. The other five break one rule each: not a list, a frame showing tile 8,
    // a frame of 0 ms, a frame without a duration, and an animation for a tile 8 that does not
    // exist.
    ts["tiles"] = Json::parse(R"([
      {"id": 1, "animation": [{"tileid": 1, "duration": 100}, {"tileid": 5, "duration": 80}]},
      {"id": 2, "properties": [{"name": "x", "type": "int", "value": 1}]},
      {"id": 3, "animation": "vite"},
      {"id": 4, "animation": [{"tileid": 2, "duration": 10}, {"tileid": 8, "duration": 10}]},
      {"id": 5, "animation": [{"tileid": 2, "duration": 0}]},
      {"id": 6, "animation": [{"tileid": 2}]},
      {"id": 8, "animation": [{"tileid": 2, "duration": 10}]}])");
    // This is the path SetUp used, so the text takes the place of the plain tileset for the reads
    // that follow.
    level_map::add_virtual_file("levels/t.tsj", ts.dump());
    const std::string layer =
        R"([{"type": "tilelayer", "name": "Map", "width": 3, "height": 1, "data": [2, 0, 3]}])";
    LogCapture log;
    std::string error;
    auto nodes = read(layer, &error);
    ASSERT_EQ(nodes.size(), 1u) << error;
    // Ids here are local to the tileset: tile 1 is the cell written as gid 2 in the layer data. A
    // refused animation is dropped whole, so tile 4 does not keep its valid first frame.
    EXPECT_EQ(nodes[0]["properties"]["tile_animations"], Json::parse(R"([
      {"id": 1, "animation": [{"tileid": 1, "duration": 100}, {"tileid": 5, "duration": 80}]}])"));
    const char* refused[] = {"tile 3's animation is not an array", "tile 4's animation shows tile 8",
                             "tile 5's animation has a frame of 0 ms", "tile 6's animation has a frame without",
                             "tile 8's animation is for a tile not in the tileset"};
    // This has to be an ASSERT, because the loop indexes log.lines() and must not run past its
    // end. Messages are matched by position, so they are expected in the order of the tiles.
    ASSERT_EQ(log.lines().size(), std::size(refused));
    for (size_t i = 0; i < std::size(refused); ++i) {
        EXPECT_NE(log.lines()[i].find(refused[i]), std::string::npos) << log.lines()[i];
        EXPECT_NE(log.lines()[i].find("levels/t.tsj: tileset 't'"), std::string::npos) << log.lines()[i];
    }

    // "tiles" that is no list: one line, no animation, the map still read.
    ts["tiles"] = Json::object();
    level_map::add_virtual_file("levels/t.tsj", ts.dump());
    // Without this the lines of the first read would still be in the capture when the message is
    // counted.
    log.clear();
    nodes = read(layer, &error);
    ASSERT_EQ(nodes.size(), 1u) << error;
    // With nothing valid to pass on, the key is absent altogether, not present with an empty list.
    EXPECT_FALSE(nodes[0]["properties"].contains("tile_animations"));
    EXPECT_EQ(log.count("\"tiles\" is not an array"), 1u);
}

}  // namespace
