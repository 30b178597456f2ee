// Every level map of content/levels: the scene that takes it, the root's name and groups, the
// node paths its controller and HUD rely on, and the scenes its exits lead to.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/json_value.h"
#include "engine/core/paths.h"
#include "engine/scene/level_map.h"
#include "engine/scene/scene_file.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

// One row states what a level must contain. The checks go one way: a missing group or node fails,
// while extra ones in the level go unnoticed.
struct LevelRow {
    const char* scene;
    const char* map;  // null: a scene drawn without a level map (its HUD is only the wipe)
    // Kept apart from the scene name because the two can differ: "World/Usine-1" has the root
    // "Usine1". Scripts and saves that go by the root's name depend on this spelling.
    const char* root;
    std::vector<std::string> groups;
    // Paths start below the level root, so "Map" is a direct child of it. The HUD paths are added
    // by the test and need not be repeated here.
    std::vector<std::string> paths;
    // Null and the empty string mean different things. Null asks for no wheel at all, "" asks for
    // one wheel that unlocks nothing, and a name asks for one wheel that unlocks that world.
    const char* next_world;  // what its one large wheel unlocks (null: no wheel)
};

// The HUD every level root carries.
const std::vector<std::string> kHud = {"UI/Transition",     "UI/MenuPause",   "UI/Manette_direction",
                                       "UI/Manette_action", "UI/CoinCounter", "UI/CenterContainer"};

// The table is built on the first call and then kept, so the returned reference stays valid for
// the whole run. The order of the rows has no meaning: each is checked by itself.
const std::vector<LevelRow>& levels() {
    static const std::vector<LevelRow> rows = {
        {"World/Usine-1",
         "Usine-1",
         "Usine1",
         {"usine"},
         {"Map", "Fond", "Load", "Play", "Player", "Mr_Sauvage", "Objets/OIseau_Tuto", "Objets/OIseau_Tuto_ENG",
          "Objets/OIseau_Tuto_Comment_Ordi", "Objets/OIseau_Tuto_Comment_Ordi_ENG",
          "Objets/OIseau_Tuto_Comment_Smartphone", "Objets/OIseau_Tuto_Comment_Smart_ENG", "Sortie/Fin_Stage",
          "Ecrans/Ecran_Fugitif", "Objets/Switch", "Objets/Switch_Douves", "Graines/Coin", "Graines/Graine",
          "Enclos/CageIntro", "Enclos/DialogArea1fois", "Animaux/Abeille", "Drones/Drone_ctrl3",
          "Drones/Drone_ctrl3_v2", "Drones/Drone_Dial", "Musiques/MusicMonde1", "Fumee/Fumee_Noire",
          "Fin/VolantPollutionGros", "BRUME_Noire"},
         "usine2"},
        {"World/Usine-5",
         "Usine-5",
         "Usine5",
         {"usine"},
         {"Map", "Fond", "Load", "Player", "Mr_Sauvage", "Barriere", "Controle/Telecadreur_controleur",
          "Chaine/Soudeur", "Chaine/Soudeur_inverse", "Chaine/Ouvrier", "Chaine/Ouvrier2", "Chaine/Ouvriere",
          "Chaine/Ouvriere2", "Chaine/Soudeuse", "Chaine/Emballeur", "Chaine/Poubelle", "Chaine/Trappe_Mange",
          "Chaine/Tapis_roulant", "Chaine/Beton_Arme", "Chaine/Libre_casseuse", "Chaine/Baril",
          "Bureaux/Force_Travail", "Bureaux/Secretaire_Force_Travail", "Bureaux/Force_Travail_porte_transport",
          "HorlogeDigitale", "Bureaux/placard_usine", "Bureaux/Ordobug", "Bureaux/Game_OL_Escalier",
          "Bureaux/Affiche_dessin", "Bureaux/Porte_Code", "Fin/VolantPollutionGros", "BRUME_Noire",
          "Fumee/Fumee_Noire", "RH/Camera_fixe", "RH/Puce_Grosse1", "RH/Direction_Ressource_Humaine",
          "RH/Medorodor_RH", "Radio_RH/Son", "Kick/VolantMusicV2_Kick", "Kick/Batteur/Maillet"},
         "usine6"},
        {"World/Usine_Prison",
         "Usine_Prison",
         "Usine_Prison",
         {"usine"},
         {"Map", "Fond", "Player", "Detenus/Gardien", "Detenus/Mouton", "Porte_Cellule/Barreaux",
          "Portail/Porte_Prison", "Vestiaire/placard_prison", "Vestiaire/Sortie_Usine5", "Camera2D"},
         nullptr},
        {"World/Usine-4",
         "Usine-4",
         "Usine4",
         {"usine"},
         {"Map", "Fond", "Load", "Player", "Mr_Sauvage", "Objets/OIseau_Tuto", "Objets/OIseau_Tuto_ENG",
          "Map/Votez1", "Map/Votez5", "Map/Votez9", "Map/telepuce/AnimationPlayer", "Map/telepuce2/AnimationPlayer",
          "Rue/Velo", "Rue/Pneu", "Rue/Radrack", "Rue/Radrack_Patrouille", "Rue/Voiture", "Rue/Ascenseur_Voiture",
          "Rue/Accueil_Ascenseur_voiture", "Garage/PapiBricoltou", "Garage/Eau_noire", "Garage/Petroboy",
          "Garage/Petroboy2", "Tunnel/Tunnel_A", "Tunnel/Tunnel_B", "Tunnel/PANNER", "Supermarche/Porte_Magasin",
          "Supermarche/Caissiere", "Supermarche/Haut_parleur", "Supermarche/Bonus_Double_K7",
          "Supermarche/Feuille_Dessin_Code", "Vote/Manifestant_plus", "Vote/Manifestant_moins", "Vote/Mouton",
          "Vote/TableauElectrique", "Vote/Chaine_Lumiere3", "Vote/compteur_vote", "Vote/compteur_vote_moins",
          "Vote/VoteMrPlus", "Vote/Poteau_electrise", "Coin/Medorodor", "Coin/Game_Of_Life", "Coin/Dahlia",
          "Coin/Etagere", "Coin/Secoue_Etagere", "Coin/Champi", "Coin/Champipix", "Coin/Mario",
          "Fin/VoitureBricoltou", "Fin/Drone_ctrl3_v3speed", "Fin/VolantPollutionGros", "Fumee/Fumee_Noire",
          "BRUME_Noire", "Sortie/Fin_Stage"},
         "usine5"},
        {"World/Usine_Fin",
         "Usine_Fin",
         "Usine_Fin",
         {"usine"},
         {"Map", "Fond", "Load", "Player", "Fond_Ciel/Ciel/soleil/AnimationPlayer", "Gare/Train_ALe_803", "Gare/Retour_Usine",
          "Parterres/Dahlia1", "Animaux/Abeille", "Animaux/grenouille", "Animaux/Souris", "Animaux/oiseau-mesange",
          "Medorodor_Content", "Prairie", "Train_ALe_803_Amis", "Generique/Generique_fin_usine", "UI/Label"},
         nullptr},
        {"World/Limbes",
         "Limbes",
         "Limbes",
         {},
         {"Map", "Fond", "Load", "Ambiance", "Ambiance2", "Player_entite", "Creatures/Monstres_limbes",
          "Creatures/Main1", "Creatures/Main3", "Creatures/FantomeLimbe", "Fosses/Fosse1", "Fosses/Fosse3",
          "Elan/Trampoline", "Elan/Vent", "Elan/Gravite", "Elan/BouleBlancheSPeedLimbe", "Elan/BoostGem", "Sortie/Sortie"},
         nullptr},
        {"World/Usine-7",
         "Usine-7",
         "Usine7",
         {"usine"},
         {"Map", "Fond", "Load", "Player", "Mr_Sauvage", "Objets/OIseau_Tuto", "Objets/OIseau_Tuto_ENG",
          "Objets/OIseau_Tuto_Fuite", "Objets/OIseau_Tuto_Fuite_ENG", "musique/Ambiance1", "musique/Ambiance2", "musique/Ambiance3",
          "musique/Zik", "musique/Tube", "Map_Fond/fil_electrise", "Map_Fond/fil_electrise2",
          "Map_Fond/fil_electrise3", "Map_Fond/fil_electrise4", "zone_surveillance", "zone_surveillance2",
          "Active_zik", "Stop_zik", "Transhumanisator", "Transhumanisator/Camera2D", "Lumiere_transhumanizator",
          "Lumiere_transhumanizator/Timer1", "Lumiere_transhumanizator/Timer2", "Lumiere_transhumanizator/Timer3",
          "Mob/cerveau", "zone_cerveau_tube", "zone_cerveau_tube2", "zone_active_robopork", "Zone_casse_beton",
          "BETON/Beton_Arme", "BETON/Beton_Arme2", "Bureau/PorcPatron", "Bureau/Beton_1er", "Pompe_cerveau",
          "Mob/Robopork", "Poursuite/Ronce", "Poursuite/Petrole", "Poursuite/Zone_electrique", "Poursuite/Eau",
          "Drone/Drone_Guerre_cerveau", "Drone/Sortie_Drone", "Drone/Sortie_Drone2", "Parterre", "Activation/Activation_drone", "Fin/Dahlia", "Fin/GrandeCage", "Fin/Basscal_V2", "Fin/Ouvre_Cage", "Sortie/Fin_Stage",
          "BRUME_Noire"},
         ""},  // its wheel opens no world: the giver in the last cage opens nature
        {"World/Usine-3",
         "Usine-3",
         "Usine3",
         {"usine"},
         {"Map", "Fond", "Load", "Player", "Mr_Sauvage", "Objets/OIseau_Tuto", "Objets/OIseau_Tuto_ENG",
          "Objets/OIseau_Tuto_K7", "Objets/OIseau_Tuto_K7_ENG", "Objets/Switch", "Robots/Zeruzudod",
          "Robots/Zeruzudod_v2", "Robots/Hurobodame_v2", "Robots/Zeruzudod_Ouvrier", "Couleurs/Zone_Couleur_Cassette2",
          "Couleurs/Grille_Couleur_K7", "Couleurs/Brique_Couleur_Musique", "Volants/VolantMusic", "Volants/Beton_Arme",
          "Volants/VolantTempoTrappe", "Volants/Trappe_Tempo", "Machines/Tapis-roulant", "Machines/Engrenage",
          "Machines/Interrupteur_Engrenage", "Machines/Horloge", "Machines/HorlogeDigitale", "Machines/Swing",
          "Teleporteurs/Teleporteur_Bas", "Teleporteurs/Teleporteur_Haut", "Teleporteurs/Gravite_Inverse",
          "Teleporteurs/Ascenseur", "Jardin/Tatarou", "Jardin/Pompe_A_Eau", "Jardin/Arrosoir", "Jardin/Graine",
          "Jardin/Graine_Tomate", "Jardin/Graine_Carotte", "Jardin/Graine_Ronce", "Jardin/Dahlia",
          "Acide/NuageAcide", "Acide/Pluie_goutte_acide", "Animaux/Souris", "Musiques/MusicMonde1",
          "Sortie/Fin_Stage", "Fumee/Fumee_Noire", "Fin/VolantPollutionGros", "BRUME_Noire"},
         "usine4"},
        // The test worlds, opened only with --scene.
        {"World/World-origine",
         "World-origine",
         "World-origine",
         {"usine"},
         {"WorldMap", "PlayerCarte", "Lumieres/Portails/BouleBlanche_test_Usine1",
          "Lumieres/Portails/BouleBlanche_test_Usine7", "UI/Inventaire"},
         nullptr},
        {"World/cagetest",
         "cagetest",
         "cagetest",
         {"usine"},
         {"Map", "Player", "Area2D/AudioStreamPlayer2D", "Cassettes/Distributeur1", "Cassettes/Distributeur5",
          "Vie/Game_Of_Life", "Vie/Game_Of_Life_Contact", "Vie/JeuDeLaVie", "Corps/mirdolan", "Corps/mirdolan_anime",
          "Anciens/Chaine_Aspire_Energie", "Anciens/VeloPeujo_v3", "Anciens/test-scene", "Cages/Cage", "Cages/GrandeCage"},
         nullptr},
        {"World/World",
         nullptr,
         "World",
         {},
         {"Player", "Zone_Retour_A", "Fosse", "Vent", "Gravite", "Trampoline", "BoostGem", "Electricite", "Abeille"},
         nullptr},
        {"World/Usine-2",
         "Usine-2",
         "Usine2",
         {"usine"},
         {"Map", "Fond", "Load", "Player", "Mr_Sauvage", "Panneaux/Panneau_Masque", "Rues/Hurobodame_peur",
          "Rues/Zeruzudod_masque", "Rues/Hurobodame_masque", "Rues/Hur_Medecin", "Hopital/Hur_Medecin_pcr",
          "Portes/PorteUsine", "Panique/PaniqueGrovid", "Panique/Hurobodame_panique", "Cage/GrandeCage",
          "Cage/Basscal", "Cage/Ouvre_Cage", "Tentacules/TentaculeCovid", "Sas/Switch", "Sas/Switch2", "Virus/Grovid", "Virus/Covid",
          "Virus/PorteUsine3", "Musiques/MusicMonde1", "Fumee/Fumee_Noire", "Fin/VolantPollutionGros",
          "Sortie/Sortie_Bricoltou", "BRUME_Noire"},
         "usine3"},
        {"World/Usine-6",
         "Usine-6",
         "Usine6",
         {"usine", "usine6"},
         {"Map", "Fond", "Load", "Player", "Mr_Sauvage", "Rez_de_chaussee/Ambiance", "Rez_de_chaussee/Ambiance2",
          "Rez_de_chaussee/Spot", "Animaux/Bloblo", "Animaux/Lapiwifi_Gentil_V2", "Animaux/Lapiwifi_gentil",
          "Animaux/Eau_Bleue", "Animaux/Pluie_goutte_acide", "Piscine/Poisson_Rouge", "Drones/Drone_Lapiwifi",
          "Drones/Zone_Lapiwifi_Cassette", "Drones/Vent_Lapiwifi", "Drones/laser_lapiwifi", "Chaine/Baril_Lapiwifi",
          "Chaine/Lapiwifi_Patrouille_V2", "stop_barl", "Engrenages/Engrenage_passage_lapiwifi",
          "Disco/Game_OL_Orgue_Barbarie", "Disco/Game_Of_Life_Lapiwifi", "Disco/Parapluie", "Disco/Lapiwifi_bug",
          "Tourelle/Lapiwifi_mini_boss", "Boss/Lapiwifi_Boss", "Boss/Tuyau0", "Boss/Tuyau9", "Sortie/Fin_Stage",
          "Fumee/Fumee_Noire", "Fin/VolantPollutionGros", "BRUME_Noire"},
         "usine7"},
    };
    return rows;
}

// The levels are instanced but never made the current scene, and no frame is run. What is checked
// is therefore what the scene holds as built, not nodes that would be added during play.
TEST(LevelMapsContent, EveryMapHasARowAndEveryRowsLevelHoldsItsNodes) {
    // Sets make the comparison independent of the order in which the folder is read, and of the
    // order of the table.
    std::set<std::string> rows, files;
    for (const LevelRow& r : levels())
        if (r.map) rows.insert(r.map);
    // Only files directly in the folder count, and those with another extension, such as tilesets,
    // are passed over. The stem is what a row must name: the map file of factory 4 counts as
    // "Usine-4".
    for (const auto& e : std::filesystem::directory_iterator(content_path(level_map::kFolder)))
        if (e.path().extension() == level_map::kMapExtension) files.insert(e.path().stem().string());
    // Equality fails in both directions: a map that nobody listed, and a row whose map is gone. A
    // row with a null map takes no part.
    EXPECT_EQ(rows, files) << "each map under content/levels gets a row here";

    for (const LevelRow& r : levels()) {
        SCOPED_TRACE(r.scene);
        std::string error;
        // `level` owns the whole node tree for this pass of the loop; the raw pointers gathered
        // below are only borrowed from it.
        auto level = SceneLibrary::get().instance(r.scene, &error);
        // A level that cannot be built ends the test here, because everything after it would use a
        // null pointer. The rows behind it are then not checked in this run.
        ASSERT_TRUE(level) << error;
        EXPECT_EQ(level->get_name(), r.root);
        for (const std::string& g : r.groups) EXPECT_TRUE(level->is_in_group(g)) << g;
        // A level drawn from a map must carry the full HUD, one without a map only the wipe. The
        // row's own paths are then appended, so a single loop checks both.
        std::vector<std::string> paths = r.map ? kHud : std::vector<std::string>{"UI/Transition"};
        paths.insert(paths.end(), r.paths.begin(), r.paths.end());
        for (const std::string& p : paths) EXPECT_TRUE(level->get_node_or_null(p)) << p;

        // Exits lead to scenes that exist; one large wheel names the next world, its mist beside it.
        int wheels = 0;
        // Walks the whole level with a list instead of recursion. Children come off in reverse
        // order, which does not matter, as the walk only counts and checks nodes one by one.
        std::vector<Node*> todo{level.get()};
        while (!todo.empty()) {
            Node* n = todo.back();
            todo.pop_back();
            for (Node* c : n->get_children()) todo.push_back(c);
            // Exits are recognised by the scene they were made from, so they may have any name and
            // stand anywhere in the level.
            if (n->scene_file_path() == "Objects/Teleporter/Change_Scene") {
                // The property holds the name without its folder: a value of "Usine-2" is looked
                // up as "World/Usine-2".
                const std::string target = "World/" + n->get("scene").as_string();
                EXPECT_TRUE(SceneLibrary::get().exists(target)) << n->get_name() << " -> " << target;
            }
            // Every sign and talker's timeline is there in both languages.
            if (n->has_property("dialog_start")) {
                const std::string t = n->get("dialog_start").as_string();
                // A timeline called "Lapiwifi" needs both timelines/Lapiwifi.json and
                // timelines/TRAD/ENG/Lapiwifi.json. An empty name is not excused: it would look
                // for a file called ".json" and fail.
                for (const std::string& name : {t, "TRAD/ENG/" + t})
                    EXPECT_TRUE(std::filesystem::is_regular_file(content_path("timelines/" + name + ".json")))
                        << n->get_name() << " -> " << name;
            }
            if (n->scene_file_path() == "Objects/Volant/VolantPollutionGros") {
                ++wheels;
                // Null is turned into "" first, since a string must not be compared with a null
                // pointer. A wheel in a level that should have none is then caught by the count
                // after the walk.
                EXPECT_EQ(n->get("Monde_a_debloquer").as_string(), r.next_world ? r.next_world : "");
                // The mist is looked for two levels up. For "Fin/VolantPollutionGros" the parent
                // is `Fin` and the next one up is the root, where `BRUME_Noire` hangs. Moving the
                // wheel deeper or higher in the level breaks this link. A wheel without a
                // grandparent gives null and fails cleanly.
                Node* up = n->get_parent() ? n->get_parent()->get_parent() : nullptr;
                EXPECT_TRUE(up && up->get_node_or_null("BRUME_Noire")) << "the wheel's mist";
            }
        }
        // Only null means no wheel. The "" of factory 7 is not null, so that level still needs
        // exactly one.
        EXPECT_EQ(wheels, r.next_world ? 1 : 0);
    }
}

// What the level editor needs to open and save a map as it is: ids below the map's next ids and
// never repeated, chunks of one size on infinite maps, tilesets saved beside it in JSON.
TEST(LevelMapsContent, EveryMapKeepsTheEditorsInvariants) {
    // Reads the files themselves and not the built scenes, so a map is checked here even if no row
    // names it.
    for (const auto& e : std::filesystem::directory_iterator(content_path(level_map::kFolder))) {
        if (e.path().extension() != level_map::kMapExtension) continue;
        SCOPED_TRACE(e.path().filename().string());
        nlohmann::ordered_json map;
        std::string error;
        // An unreadable file ends the test with the parser's message, as nothing below would make
        // sense without its content.
        ASSERT_TRUE(parse_json_file(e.path().string(), map, &error)) << error;
        // `value` with a default turns a missing key into an empty string, so the check fails with
        // a clear message instead of throwing.
        EXPECT_EQ(map.value("type", ""), "map");
        EXPECT_EQ(map.value("orientation", ""), "orthogonal");
        // Layers and objects are numbered separately: a layer 3 and an object 3 may stand side by
        // side, but two layers 3 may not.
        std::set<int64_t> layer_ids, object_ids;
        // A missing counter reads as 0, and then no id can be both above 0 and below it, so each
        // layer or object in the map is reported.
        const int64_t next_layer = map.value("nextlayerid", 0), next_object = map.value("nextobjectid", 0);
        // The pointers lead into `map`, which must not be changed while the list is in use.
        std::vector<const nlohmann::ordered_json*> layers;
        for (const auto& l : map["layers"]) layers.push_back(&l);
        while (!layers.empty()) {
            const auto& l = *layers.back();
            // Only the pointer is dropped; `l` refers to the layer inside `map` and stays valid.
            layers.pop_back();
            const int64_t id = l.value("id", 0);
            // The insert stands first so that the id is recorded even when its range is wrong; a
            // repeated id makes `second` false. With nextlayerid 8, ids 1 to 7 are accepted, while
            // 0, 8 and a second 3 are not.
            EXPECT_TRUE(layer_ids.insert(id).second && id > 0 && id < next_layer) << "layer id " << id;
            // Group layers hold further layers, which join the same list and share the same id
            // numbers. The key is tested first because `l` is const, and reading an absent key of
            // a const object is undefined.
            if (l.contains("layers"))
                for (const auto& sub : l["layers"]) layers.push_back(&sub);
            if (l.contains("objects"))
                for (const auto& o : l["objects"]) {
                    const int64_t oid = o.value("id", 0);
                    // Objects are numbered across the whole map, so two objects in different
                    // layers may not share an id either.
                    EXPECT_TRUE(object_ids.insert(oid).second && oid > 0 && oid < next_object) << "object id " << oid;
                }
            // Only tile layers of infinite maps are stored in chunks. Layers of a fixed-size map,
            // and object or group layers, are passed over.
            if (map.value("infinite", false) && l.value("type", "") == "tilelayer")
                for (const auto& ch : l["chunks"]) {
                    EXPECT_EQ(ch.value("width", 0), 16);
                    EXPECT_EQ(ch.value("height", 0), 16);
                    // 16 * 16 = 256, one entry per cell. The data must be a plain array: a packed
                    // string would report a size of 1 and fail.
                    EXPECT_EQ(ch["data"].size(), 256u);
                }
        }
        for (const auto& t : map["tilesets"]) {
            // A tileset embedded in the map has no `source`, so the empty string fails the
            // extension check below.
            const std::string source = t.value("source", "");
            EXPECT_EQ(std::filesystem::path(source).extension(), level_map::kTilesetExtension);
            // The path is taken relative to the folder of the map, not to the folder in which the
            // tests run.
            EXPECT_TRUE(std::filesystem::is_regular_file(e.path().parent_path() / source)) << source;
        }
    }
}

}  // namespace
}  // namespace mir::test
