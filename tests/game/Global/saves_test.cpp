// Save files and entity persistence: the full, hidden, entity and money saves, the load and its
// frame spread, level-entry respawn, identifiers, deletion and damaged files.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/serialize.h"
#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "engine/scene/scene_file.h"
#include "game/Global/SaveManager.h"
#include "game/Global/UUID.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

using Saves = GameTest;

// The type is checked before the conversion, so a save without a \"worlds\" table gives an empty
// dictionary.
Dictionary world(const Dictionary& save, const std::string& name) {
    Value w = save.get("worlds");
    return w.is_dict() ? w.as_dict().get(name).as_dict() : Dictionary();
}

// Keeps the order of the records, so comparing two results also checks that the entities come in
// the same order.
std::vector<std::string> ids_of(const Array& records) {
    std::vector<std::string> out;
    for (const Value& r : records) out.push_back(r.as_dict().get("id").as_string());
    return out;
}

// The identifier lives in the node's metadata, and its counterpart in the file is the \"id\" read
// by ids_of. Comparing the two shows whether a rebuilt node is still the same entity.
std::vector<std::string> ids_in_group(SceneTree& tree, const std::string& g) {
    std::vector<std::string> out;
    for (Node* n : tree.get_nodes_in_group(g)) out.push_back(n->get_meta("id").as_string());
    return out;
}

// The lists are matched to their keys by position: enemies, friends, objects. Pass at most three,
// as there are three names; with fewer, the later keys are left out.
Dictionary entry_of(std::initializer_list<Array> lists) {
    Dictionary e;
    const char* names[] = {"ennemis", "amis", "objets"};
    size_t i = 0;
    for (const Array& l : lists) e.set(names[i++], l);
    return e;
}

void write_save(const Dictionary& d, const std::string& name = "save.dat") {
    ASSERT_TRUE(store_value_file(OS::get().user_path(name), d));
}

// A full save is put off by two frames, hence the check after each one. The keys are compared as
// an array, so their order in the file is fixed as well.
TEST_F(Saves, FullSaveWaitsTwoFramesAndWritesEveryKeyInOrder) {
    load_level("Test/Niveau");
    global->Save();
    step();
    EXPECT_FALSE(user_file_exists("save.dat"));
    step();
    ASSERT_TRUE(user_file_exists("save.dat"));
    Dictionary save = read_save();
    EXPECT_EQ(save.keys(), Array({"worlds",          "current_scene",      "inventory",        "inventaire_graine",
                                  "player_position", "playermap_position", "globals",          "has_radiocassette",
                                  "has_crayon",      "has_cahier",         "controller_style", "world_name",
                                  "world_unlocked",  "current_coins",      "current_piece",    "vie",
                                  "max_vie",         "max_coins",          "dialog_state",     "key_bindings"}));
    EXPECT_EQ(save.get("current_scene"), Value("Test/Niveau"));
    EXPECT_EQ(save.get("world_name"), Value("Test/Niveau"));
    EXPECT_EQ(save.get("player_position"), Value(Vector2(100, 50)));
    // No earlier file exists here to carry a map position over from, so the key is written with an
    // empty value and not left out.
    EXPECT_TRUE(save.get("playermap_position").is_nil());
    EXPECT_EQ(save.get("globals").as_dict().keys(),
              Array({"inventory", "inventaire_graine", "player_map_position", "player_position", "has_radiocassette"}));
    // Set once the file is written, as text; dialogs can use it to know that there is something to
    // load.
    EXPECT_EQ(dialog().get_variable("Save/SaveDispo"), Value("1"));

    // Entities are filed under the name of the level's root node, \"Usine1\", while current_scene
    // holds the path \"Test/Niveau\".
    Dictionary usine = world(save, "Usine1");
    EXPECT_EQ(usine.keys(), Array({"ennemis", "amis", "objets"}));
    EXPECT_EQ(usine.get("ennemis").as_array().size(), 2u);
    EXPECT_EQ(usine.get("amis").as_array().size(), 1u);
    ASSERT_EQ(usine.get("objets").as_array().size(), 2u);

    Dictionary robot = usine.get("ennemis").as_array()[0].as_dict();
    EXPECT_EQ(robot.keys(), Array({"id", "position", "scene_path", "save_time", "properties", "state", "groups"}));
    EXPECT_TRUE(game::UUID::is_v4(robot.get("id").as_string()));
    EXPECT_EQ(robot.get("position"), Value(Vector2(10, 20)));
    EXPECT_EQ(robot.get("scene_path"), Value("Test/Entite"));
    EXPECT_EQ(robot.get("save_time"), Value(int64_t(1700000000)));
    EXPECT_EQ(robot.get("properties").as_dict().keys(), Array({"vitesse", "nom", "cible"})) << "exported only";
    EXPECT_EQ(robot.get("properties").as_dict().get("vitesse"), Value(5));
    EXPECT_EQ(robot.get("state").as_dict().keys(), Array({"state"}));
    EXPECT_EQ(robot.get("groups"), Value(Array({"ennemis"})));
    // A node that is not the root of a scene of its own has no scene to be rebuilt from.
    EXPECT_EQ(usine.get("objets").as_array()[1].as_dict().get("scene_path"), Value(""));
}

// Sets every restored value to something other than its default, saves, overwrites them all from
// another level, then loads. The load works in stages: it unpauses at once, restores the counters
// and changes the scene after two frames, and places the hero and sets the world locks after a
// third.
TEST_F(Saves, RoundTripRestoresRunStateHeroAndEntities) {
    load_level("Test/Niveau");
    global->current_coins = 2;
    global->current_piece = 17;
    global->vie = 5;
    global->max_coins = 16;
    global->add_item("cassette");
    global->add_item_graine("ronce");
    global->set_radiocassette(true);
    global->set_crayon(true);
    global->unlock_world("usine4");
    dialog().set_variable("Nom_Joueur", "BO");
    tree->get_first_node_in_group("ennemis")->set("vitesse", 42);
    hero()->set_position({123, 45});
    global->Save();
    step(2);
    const Dictionary saved = read_save();
    // Kept for the comparison after the respawn, which must give the new nodes these same
    // identifiers in the same order.
    const std::vector<std::string> enemy_ids = ids_of(world(saved, "Usine1").get("ennemis").as_array());

    // Everything changes, then the load brings it back.
    load_level("Test/Niveau2");
    global->current_coins = 5;
    global->current_piece = 0;
    global->vie = 1;
    global->max_coins = 6;
    global->remove_item("cassette");
    global->set_radiocassette(false);
    global->set_crayon(false);
    global->block_world("usine4");
    dialog().set_variable("Nom_Joueur", "ZZ");
    tree->set_pause(true);

    global->Load();
    EXPECT_FALSE(tree->is_paused()) << "Load unpauses at once";
    step(1);
    EXPECT_EQ(global->current_piece, 0) << "restored two frames later";
    step(1);
    EXPECT_EQ(global->current_piece, 17);
    EXPECT_EQ(global->current_coins, 2);
    EXPECT_EQ(global->vie, 5);
    EXPECT_EQ(global->max_coins, 16);
    EXPECT_EQ(global->get_item_count("cassette"), 1);
    EXPECT_EQ(global->get_item_graine_count("ronce"), 1);
    EXPECT_TRUE(global->has_radiocassette);
    EXPECT_TRUE(global->has_crayon);
    EXPECT_FALSE(global->is_world_unlocked("usine4")) << "the locks come with the hero, after the scene change";
    EXPECT_EQ(tree->current_scene()->get_name(), "Usine1") << "the scene changed at the end of the frame";
    step(1);
    EXPECT_TRUE(global->is_world_unlocked("usine4"));
    ASSERT_NE(hero(), nullptr);
    // The old hero went with the old level, so the run state's own reference must already point to
    // the new one.
    EXPECT_EQ(global->player.get(), hero());
    EXPECT_EQ(hero()->get_position(), Vector2(123, 45));
    EXPECT_FALSE(hero()->mort);
    EXPECT_FALSE(hero()->action);
    EXPECT_EQ(hero()->apparence, game::Global::kCostumeNormal);
    EXPECT_EQ(hero()->state, game::Global::kStateIdle);
    EXPECT_EQ(dialog().get_variable("Nom_Joueur"), Value("BO"));

    // The level controller then asks for the world's entities: the scene's own are replaced by the
    // records, ids and exported values kept; the node without a scene is not rebuilt.
    global->on_world_entered("Usine1");
    step(1);
    EXPECT_EQ(ids_in_group(*tree, "ennemis"), enemy_ids);
    auto* robot = dynamic_cast<StandInEntity*>(tree->get_first_node_in_group("ennemis"));
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->seen_vitesse_at_ready, 42) << "saved values are set before the node's start-up";
    EXPECT_EQ(robot->get_global_position(), Vector2(10, 20));
    EXPECT_EQ(group("amis").size(), 1u);
    EXPECT_EQ(group("objets").size(), 1u);
    EXPECT_EQ(tree->current_scene()->get_node_or_null("Colle"), nullptr);

    // Saved again, the respawned entities keep their ids.
    global->Save();
    step(2);
    EXPECT_EQ(ids_of(world(read_save(), "Usine1").get("ennemis").as_array()), enemy_ids);
}

// The first save gives the entity an identifier and stores it on the node, and the second finds it
// there and uses it again. This kind of save writes within the call, so no frames are stepped.
TEST_F(Saves, AnEntitySavedTwiceKeepsItsId) {
    load_level("Test/Niveau");
    global->Save_Amis_item_objets("save.dat");
    auto first = ids_of(world(read_save(), "Usine1").get("amis").as_array());
    global->Save_Amis_item_objets("save.dat");
    auto second = ids_of(world(read_save(), "Usine1").get("amis").as_array());
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first, second);
    EXPECT_EQ(tree->get_first_node_in_group("amis")->get_meta("id"), Value(first[0]));
}

// The load replaces the level, so the entities must be recorded before it runs. The counts of 2
// and 1 are those of the level as it stood when the save was asked for.
TEST_F(Saves, SaveThenLoadFromOneDialogRecordsTheEntitiesFirst) {
    load_level("Test/Niveau");
    global->Dialogue();
    global->dialog_listener("save");
    global->dialog_listener("load");
    step(6);
    Dictionary usine = world(read_save(), "Usine1");
    EXPECT_EQ(usine.get("ennemis").as_array().size(), 2u);
    EXPECT_EQ(usine.get("amis").as_array().size(), 1u);
    EXPECT_EQ(tree->current_scene()->get_name(), "Usine1") << "and the load still happened";
}

// An entity save reads the file, replaces the entry of the level being played and writes the rest
// back. Here Usine2 gets its entry, while the record under Usine7 and the money stay as they were.
TEST_F(Saves, EntitySaveRewritesOnlyTheCurrentWorld) {
    Dictionary other;
    other.set("Usine7", entry_of({Array(), Array({Dictionary()}), Array()}));
    Dictionary file;
    file.set("worlds", other);
    file.set("current_piece", 3);
    write_save(file);
    load_level("Test/Niveau2");  // no enemies, friends or objects
    // Differs from the 3 in the file. The entity save must not write it, and Save_piece further
    // down must write it and nothing else.
    global->current_piece = 99;
    global->Save_Amis_item_objets("save.dat");
    Dictionary save = read_save();
    EXPECT_EQ(save.keys(), Array({"worlds", "current_piece"}));
    EXPECT_EQ(save.get("current_piece"), Value(3));
    EXPECT_EQ(world(save, "Usine2"), entry_of({Array(), Array(), Array()})) << "an entry with three empty lists";
    EXPECT_EQ(world(save, "Usine7").get("amis").as_array().size(), 1u);

    global->Save_piece();
    EXPECT_EQ(read_save().get("current_piece"), Value(99));
    EXPECT_EQ(read_save().keys(), Array({"worlds", "current_piece"}));
}

// A world without an entry has not been saved yet, so the scene keeps its own 2 enemies and 2
// objects. An entry with empty lists means that everything there is gone, so the same scene ends
// up with none. Mixing up the two would bring back defeated enemies or empty a new level.
TEST_F(Saves, LevelEntryWithoutEntryKeepsTheSceneWithThreeEmptyListsRemovesAll) {
    struct Case {
        const char* what;
        bool has_entry;
        size_t enemies_after;
    };
    const Case cases[] = {{"no entry for the world", false, 2}, {"three empty lists", true, 0}};
    for (const auto& c : cases) {
        Dictionary worlds;
        // Present in both rows, so the table itself exists either way and only the entry for
        // Usine1 makes the difference.
        worlds.set("Usine9", entry_of({Array(), Array(), Array()}));
        if (c.has_entry) worlds.set("Usine1", entry_of({Array(), Array(), Array()}));
        Dictionary file;
        file.set("worlds", worlds);
        write_save(file);
        load_level("Test/Niveau");
        global->on_world_entered("Usine1");
        step(1);
        EXPECT_EQ(group("ennemis").size(), c.enemies_after) << c.what;
        EXPECT_EQ(group("objets").size(), c.has_entry ? 0u : 2u) << c.what;
    }
}

// The world is not passed in: it is taken from the scene being played, here Usine2. The data knows
// only Usine1, and the message must name the world that was looked for.
TEST_F(Saves, LoadWorldDataWaitsAFrameAndNamesAMissingWorld) {
    load_level("Test/Niveau2");
    Dictionary worlds;
    worlds.set("Usine1", entry_of({Array(), Array(), Array()}));
    Dictionary data;
    data.set("worlds", worlds);
    LogCapture log;
    global->_load_world_data(data);
    step(1);
    EXPECT_TRUE(log.contains("Pas de données sauvegardées pour le monde: Usine2"));
}

// The hidden save goes to its own file and differs from the full one in two ways: it has no lives,
// and it records the return point of the level beside the hero's position.
TEST_F(Saves, HiddenSaveAndItsLoad) {
    load_level("Test/Niveau");
    global->vie = 2;
    // About 14 away from the return point at (400, 60). Saved and loaded positions can so be told
    // apart: landing on (390, 70) would mean that the hero's own place was used.
    hero()->set_position({390, 70});
    global->save_cachee();
    step(2);
    Dictionary hidden = read_save("save_cachee.dat");
    EXPECT_FALSE(hidden.has("vie"));
    EXPECT_EQ(hidden.get("zone_retour_position"), Value(Vector2(400, 60)));
    EXPECT_EQ(hidden.keys()[2], Value("zone_retour_position"));
    EXPECT_FALSE(user_file_exists("save.dat")) << "each file keeps its own records";
    EXPECT_TRUE(world(hidden, "Usine1").has("ennemis"));

    // The hidden load keeps the current lives and puts the hero on the return point.
    global->vie = 1;
    global->Fin_Dialogue();
    global->charge_sauvegarde_cachee();
    step(3);
    EXPECT_EQ(global->vie, 1);
    EXPECT_EQ(hero()->get_global_position(), Vector2(400, 60));
}

// These files have a saved hero position but no return point. The position (77, 77) is passed
// over: the hero goes to the nearest return point of the loaded level, and where there is none he
// ends at (0, 0) with a line in the log.
TEST_F(Saves, HiddenLoadWithoutSavedReturnPointUsesTheNearestOne) {
    struct Case {
        const char* what;
        const char* scene;
        Vector2 expected;
        bool says_none;
    };
    const Case cases[] = {
        {"the loaded level has a return point", "Test/Niveau2", {-300, 10}, false},
        {"no return point anywhere", "Test/Ecran", {0, 0}, true},
    };
    for (const auto& c : cases) {
        Dictionary file;
        file.set("current_scene", c.scene);
        file.set("world_name", c.scene);
        file.set("player_position", Vector2(77, 77));
        write_save(file, "save_cachee.dat");
        load_level("Test/Ecran");
        LogCapture log;
        global->charge_sauvegarde_cachee();
        step(3);
        ASSERT_NE(hero(), nullptr) << c.what;
        EXPECT_EQ(hero()->get_global_position(), c.expected) << c.what;
        EXPECT_EQ(log.contains("Global : aucune zone retour trouvée"), c.says_none) << c.what;
    }
}

// The file's two scene paths disagree. The level loaded is Test/Niveau2 but the position was taken
// in Test/Niveau, where the coordinates meant another place, so the hero keeps the (5, 5) of the
// loaded scene.
TEST_F(Saves, HeroIsPlacedOnlyInTheSavedWorld) {
    Dictionary file;
    file.set("current_scene", "Test/Niveau2");
    file.set("world_name", "Test/Niveau");
    file.set("player_position", Vector2(77, 77));
    write_save(file);
    global->Load();
    step(3);
    EXPECT_EQ(hero()->get_position(), Vector2(5, 5));
}

// Each row is a load that has to be refused as a whole. The scene is checked before anything is
// restored, which is why the money and lives written into two of the files must not arrive.
TEST_F(Saves, LoadsThatChangeNothing) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        // Null where no message is expected; the text is then not checked at all.
        const char* says;
    };
    const Case cases[] = {
        {"no file", [] {}, "Fichier de sauvegarde non trouvé"},
        {"no current_scene", [] { write_save(Dictionary()); }, nullptr},
        {"a scene outside the content",
         [] {
             Dictionary d;
             d.set("current_scene", "../../etc/passwd");
             d.set("current_piece", 50);
             write_save(d);
         },
         "scène de sauvegarde inconnue"},
        {"current_scene not a text",
         [] {
             Dictionary d;
             d.set("current_scene", 12);
             d.set("vie", 50);
             write_save(d);
         },
         "scène de sauvegarde inconnue"},
    };
    for (const auto& c : cases) {
        // Removes what the row before has written. The test for a missing file depends on it, and
        // so would any later row that writes nothing.
        OS::get().delete_file("save.dat");
        c.prepare();
        load_level("Test/Niveau");
        Node* scene = tree->current_scene();
        // A refused load must still lift the pause, or a player who asked for it from a dialog
        // would be left in a frozen game.
        tree->set_pause(true);
        LogCapture log;
        global->Load();
        step(4);
        EXPECT_FALSE(tree->is_paused()) << c.what;
        // The same node, not merely the same path: the level was neither replaced nor loaded
        // again.
        EXPECT_EQ(tree->current_scene(), scene) << c.what;
        EXPECT_EQ(group("ennemis").size(), 2u) << c.what;
        EXPECT_EQ(global->current_piece, 0) << c.what;
        EXPECT_EQ(global->vie, 3) << c.what;
        if (c.says) {
            EXPECT_TRUE(log.contains(c.says)) << c.what;
        }
    }
}

// Each value is readable but makes no sense for the game. Numbers are brought into range: -4 lives
// become 0, 99 coins become 5, which is the maximum of 6 less one, and -3 pieces become 0.
TEST_F(Saves, LoadedCountersAndTablesAreKeptSane) {
    Dictionary inv;
    inv.set("main", 2);
    inv.set("cassette", "beaucoup");
    // Two kinds of bad entry: the one above has a text for its count, this one a number for its
    // key. Both are dropped, and the good entry beside them is kept.
    inv.set(7, 1);
    Dictionary file;
    file.set("current_scene", "Test/Niveau");
    file.set("vie", -4);
    file.set("current_coins", 99);
    file.set("current_piece", -3);
    file.set("inventory", inv);
    file.set("world_unlocked", "ouvert");
    write_save(file);
    global->Load();
    step(3);
    EXPECT_EQ(global->vie, 0);
    EXPECT_EQ(global->current_coins, 5);
    EXPECT_EQ(global->current_piece, 0);
    EXPECT_EQ(global->inventory.keys(), Array({"main"}));
    EXPECT_TRUE(global->is_world_unlocked("usine1")) << "a table that is no dictionary is not taken";
}

// A record may only build scenes the game has and set properties the node exports. Everything else
// in it is skipped piece by piece, without giving up the rest.
TEST_F(Saves, RecordsAreRebuiltOnlyFromRealScenesAndExportedProperties) {
    auto record = [](const std::string& scene, const std::string& id) {
        Dictionary props;
        props.set("vitesse", 9);
        props.set("secret", "volé");  // not exported
        props.set("inconnue", 1);
        props.set("nom", Vector2(1, 1));  // wrong type
        Dictionary r;
        r.set("id", id);
        r.set("position", Vector2(60, 0));
        r.set("scene_path", scene);
        r.set("properties", props);
        // The number among the group names is passed over, and the text before it still puts the
        // node into \"extra\".
        r.set("groups", Array({"ennemis", "extra", 5}));
        return Value(r);
    };
    Dictionary worlds;
    // Five records, one of them usable: the others name a scene that does not exist, a path
    // outside the content, no scene at all, and a value that is no dictionary. The level's own 2
    // enemies are replaced, so exactly 1 remains.
    worlds.set("Usine1", entry_of({Array({record("Test/Entite", "a"), record("Test/Absente", "b"),
                                          record("/etc/passwd", "c"), record("", "d"), Value(7)}),
                                   Array(), Array()}));
    Dictionary file;
    file.set("worlds", worlds);
    write_save(file);
    load_level("Test/Niveau");
    global->on_world_entered("Usine1");
    step(1);
    auto enemies = group("ennemis");
    ASSERT_EQ(enemies.size(), 1u);
    auto* e = dynamic_cast<StandInEntity*>(enemies[0]);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->get_meta("id"), Value("a"));
    EXPECT_EQ(e->vitesse, 9);
    EXPECT_EQ(e->secret, "initial");
    EXPECT_EQ(e->nom, "robot");
    EXPECT_TRUE(e->is_in_group("extra"));
    EXPECT_EQ(e->get_parent(), tree->current_scene());
}

TEST_F(Saves, DamagedSaveFileIsKeptAsideNotOverwritten) {
    // The space after the escape matters: \\x takes in every hex digit that follows, so in the
    // second damaged text below the \"d\" of \"damaged\" would otherwise become part of it.
    const std::string garbage = "MIRSAVE\x01 this is not a save";
    write_user_file("save.dat", garbage);
    load_level("Test/Niveau");
    LogCapture log;
    // Finds the damaged file, moves it aside and then writes a new save.dat, so the old bytes are
    // still there under another name.
    global->Save_Amis_item_objets("save.dat");
    EXPECT_TRUE(log.contains("Erreur lors de l'ouverture du fichier de chargement:"));
    EXPECT_TRUE(log.contains("save.dat.bad"));
    std::string kept;
    ASSERT_TRUE(OS::get().read_file("save.dat.bad", kept));
    EXPECT_EQ(kept, garbage);
    EXPECT_EQ(world(read_save(), "Usine1").get("ennemis").as_array().size(), 2u) << "went on from an empty dictionary";

    // Readers that only read go on with nothing.
    write_user_file("save.dat", garbage);
    LogCapture log2;
    // Respawning only reads, and with an unreadable file it acts as if there were no save: the
    // level keeps its own 2 enemies. It moves the file aside too, as .bad.1, which is why the
    // damaged text is written again before the next reader.
    global->on_world_entered("Usine1");
    step(1);
    EXPECT_TRUE(log2.contains("Aucune sauvegarde trouvée"));
    EXPECT_EQ(group("ennemis").size(), 2u);
    write_user_file("save.dat", garbage);
    EXPECT_EQ(global->get_total_amis(), 0);

    // Each later damaged save is kept beside the first (.bad.1, .bad.2...), which stays as it was.
    write_user_file("save.dat", "MIRSAVE\x01 damaged again");
    global->Save_Amis_item_objets("save.dat");
    ASSERT_TRUE(OS::get().read_file("save.dat.bad", kept));
    EXPECT_EQ(kept, garbage);
    // Counts the four damaged files of this test: the first save kept .bad, respawning .bad.1, the
    // friends count .bad.2, and this second save .bad.3. None of them overwrites another.
    ASSERT_TRUE(OS::get().read_file("save.dat.bad.3", kept)) << "the two readers above kept theirs as .1 and .2";
    EXPECT_EQ(kept, "MIRSAVE\x01 damaged again");
}

// Used by itself, outside the tree. A missing file reads as an empty dictionary and not as nil, so
// callers can look up keys without a check of their own.
TEST_F(Saves, SaveManagerLayer) {
    game::SaveManager sm;
    EXPECT_EQ(sm.load_game(), Value(Dictionary())) << "missing file";
    Dictionary d;
    d.set("a", 1);
    EXPECT_TRUE(sm.save_game(d));
    EXPECT_EQ(sm.load_game(), Value(d));
    EXPECT_TRUE(sm.save_cachee(d));
    EXPECT_EQ(sm.load_save_cachee(), Value(d));
    // A name that leads out of the user folder is refused with false, and nothing is written
    // there.
    EXPECT_FALSE(sm.save_game(d, "../dehors.dat")) << "names stay inside the user folder";
    // By name, as scripts call it.
    EXPECT_EQ(sm.call("load_game"), Value(d));
}

// Adds up the lengths of the friends lists: 2 in Usine1 and 3 in Usine3 make 5. The enemies and
// objects are there to show that they are left out. Plain numbers can stand for records, since
// only their count is used.
TEST_F(Saves, TotalFriendsOverAllWorlds) {
    EXPECT_EQ(global->get_total_amis(), 0);
    Dictionary worlds;
    worlds.set("Usine1", entry_of({Array({1, 2}), Array({1, 2}), Array()}));
    worlds.set("Usine3", entry_of({Array(), Array({1, 2, 3}), Array({1})}));
    Dictionary file;
    file.set("worlds", worlds);
    write_save(file);
    EXPECT_EQ(global->get_total_amis(), 5);
}

// A full save starts from the file already on disk and replaces the keys it knows. The map
// position comes from elsewhere, so it has to be taken over from the old file and not overwritten
// with an empty one.
TEST_F(Saves, PlayerMapPositionIsCarriedOver) {
    Dictionary file;
    file.set("playermap_position", Vector2(8, 9));
    file.set("destination", 3);
    write_save(file);
    load_level("Test/Niveau");
    global->Save();
    step(2);
    Dictionary save = read_save();
    EXPECT_EQ(save.get("playermap_position"), Value(Vector2(8, 9)));
    EXPECT_EQ(save.get("destination"), Value(3)) << "keys of other writers stay";
}

TEST_F(Saves, SaveWithoutHeroInTheGroupUsesTheLastOne) {
    load_level("Test/Niveau");
    // This first save is made while the hero is still in his group; the second must find him
    // without it.
    global->Save();
    step(2);
    hero()->set_position({1, 2});
    StandInPlayer* h = hero();
    // Once he is out of the group a search by group finds nobody. The save must then use the hero
    // it knew before, at the (1, 2) set after the first save.
    h->remove_from_group("player");  // untouchable after a respawn
    global->Save();
    step(2);
    EXPECT_EQ(read_save().get("player_position"), Value(Vector2(1, 2)));
}

TEST_F(Saves, DeletingEveryFileKeepsSubFolders) {
    OS& os = OS::get();
    for (const char* f : {"save.dat", "save_cachee.dat", "cassette0.wav", "dessin1_config.json"}) os.write_file(f, "x");
    os.make_dir("dessins");
    os.write_file("dessins/a.png", "x");
    LogCapture log;
    global->supprimer_tous_les_fichiers();
    // Lists the files directly in the user folder; sub-folders and what they hold are not part of
    // the count.
    EXPECT_EQ(os.list_dir("").files.size(), 0u);
    EXPECT_TRUE(os.file_exists("dessins/a.png"));
    EXPECT_EQ(log.count("Fichier supprimé : "), 4u);
}

TEST_F(Saves, SaveNodesDescribesWhatItKnows) {
    load_level("Test/Niveau");
    Node* robot = tree->get_first_node_in_group("ennemis");
    Node* ami = tree->get_first_node_in_group("amis");
    // Three values go in and one description comes out: the enemy is described, while the friend
    // and the empty value are left out without breaking the list.
    Array out = global->_save_nodes(Array({Value(robot), Value(ami), Value()}));
    ASSERT_EQ(out.size(), 1u);
    Dictionary d = out[0].as_dict();
    EXPECT_EQ(d.keys(), Array({"group", "position", "class", "globals"}));
    EXPECT_EQ(d.get("group"), Value("ennemis"));
    EXPECT_EQ(d.get("class"), Value("Node2D"));
}

// Needs no tree, so it uses a plain TEST without the fixture.
TEST(Uuid, ShapeAndNoRepeats) {
    std::set<std::string> seen;
    for (int i = 0; i < 20000; ++i) {
        std::string id = game::UUID::v4();
        ASSERT_EQ(id.size(), 36u);
        // Position 14 holds the version digit, and position 19 the variant, which the standard
        // limits to 8, 9, a or b.
        ASSERT_EQ(id[14], '4');
        ASSERT_NE(std::string("89ab").find(id[19]), std::string::npos);
        ASSERT_TRUE(game::UUID::is_v4(id)) << id;
        // Inserting into a set reports false when the value was already there, which is how a
        // repeat would be caught.
        ASSERT_TRUE(seen.insert(id).second) << "repeated " << id;
    }
    EXPECT_FALSE(game::UUID::is_v4("not-a-uuid"));
}

}  // namespace
}  // namespace mir::test

namespace mir::test {
namespace {

// The real hero, in place of the stand-in: the loader places and resets him by name alone.
TEST_F(Saves, RealHeroIsPlacedAndReset) {
    // The level is given as text under a made-up path, so no file is needed. Its root has the name
    // and the group of a real level, and it places the game's own player scene at (40, 30).
    SceneLibrary::get().add_virtual("Test/NiveauHeros", R"({"root": {"type": "Node2D", "name": "Usine1",
      "groups": ["usine"], "children": [{"instance": "Player/Player", "name": "Player", "properties": {"position": [40, 30]}}]}})");
    load_level("Test/NiveauHeros");
    Node* h = tree->get_first_node_in_group("player");
    ASSERT_NE(h, nullptr);
    // Moved from the 40 in the scene, so that a hero left where the scene puts him would not pass
    // for one placed by the load.
    dynamic_cast<Node2D*>(h)->set_position({64, 30});
    global->Save();
    step(2);
    // The height is not compared with 30, because the real hero may move during the two frames. It
    // is taken from the file instead and used as the expected place after the load.
    Vector2 saved = read_save().get("player_position").as_vector2();
    EXPECT_NEAR(saved.x, 64, 1e-9) << "where he stood two frames after the request";
    global->Load();
    step(3);
    // The load replaced the level and the old hero with it, so he must be looked up again before
    // any check.
    h = tree->get_first_node_in_group("player");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(dynamic_cast<Node2D*>(h)->get_position(), saved);
    EXPECT_EQ(h->get("mort"), Value(false));
    EXPECT_EQ(h->get("state").as_int(), game::Global::kStateIdle);
    EXPECT_EQ(h->get("apparence").as_int(), game::Global::kCostumeNormal);
}

}  // namespace
}  // namespace mir::test
