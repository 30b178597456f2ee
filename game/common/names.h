// Every scene and user-folder file the game opens by name, written once. Scripts open these
// through the constants below, never through literals of their own; the content tests check
// that each scene here exists (or is on `kScenesNotBuiltYet`) and the new-game deletion removes
// exactly the files `is_game_file` names.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mir::game::names {

// ---- files of the user data folder ----
inline constexpr const char* kSaveFile = "save.dat";
inline constexpr const char* kHiddenSaveFile = "save_cachee.dat";
// The tape sampler's recordings "cassette0.wav" to "cassette3.wav" (0 the newest).
inline constexpr int kCassetteSlots = 4;
std::string cassette_file(int slot);
// A take waiting to be moved in as "cassette0.wav".
inline constexpr const char* kPendingCassette = "cassette_nouvelle.tmp";
// Drawing cell files ("dessin3_config.json", "protected_drawing1_config.json"...) and the
// pictures the notebook writes beside them.
inline constexpr const char* kDrawingSuffix = "_config.json";
inline constexpr const char* kPictureSuffix = ".png";
// A file of the user folder's top level that the game itself writes: the two saves, the
// cassettes and the pending take, drawings and pictures. Never a ".bad" copy kept aside, a
// temporary of an interrupted write, or a file the game does not know.
bool is_game_file(std::string_view name);

// ---- dialog timelines (French names; "TRAD/ENG/" + name in English) ----
inline constexpr const char* kGameOverTimeline = "Gameover";
inline constexpr const char* kTutorialTimeline = "Tonton_Tuto";
// What a talker says when a save could not be written.
inline constexpr const char* kSaveFailedTimeline = "Save_Echec";
// What the Lapiwifi pet says at a door or in the intro cage; the intro cage also switches the
// dialog system to it.
inline constexpr const char* kLapiwifiTimeline = "Lapiwifi";
// The robots' talks: the robot man, the robot woman, the afraid robot woman, the talkative robot.
inline constexpr const char* kRobotManTimeline = "Zeruzudod/Travail";
inline constexpr const char* kRobotWomanTimeline = "Zeruzudod/Hurobodame";
inline constexpr const char* kAfraidWomanTimeline = "Zeruzudod/Hurobodame_peur";
inline constexpr const char* kTalkativeRobotTimeline = "Zeruzudod/Bavard";
inline constexpr const char* kMaskedManTimeline = "Zeruzudod/Zeruzudod_Masque";
inline constexpr const char* kTimelines[] = {kGameOverTimeline,    kTutorialTimeline,       kSaveFailedTimeline,
                                             kLapiwifiTimeline,    kRobotManTimeline,       kRobotWomanTimeline,
                                             kAfraidWomanTimeline, kTalkativeRobotTimeline, kMaskedManTimeline};

// ---- sounds and pictures ----
// The rally mix that a music zone's eighth track takes on entry.
inline constexpr const char* kMonde1RallyMix = "sounds/musique/monde1/mix_rally.ogg";

// World 4's vote posters in English (the French ones are the scene's own).
inline constexpr const char* kVotePosterEnglish1 = "sprites/World/decors/usine/affiches/votez_1_ENG.png";
inline constexpr const char* kVotePosterEnglish2 = "sprites/World/decors/usine/affiches/votez_2_ENG.png";
inline constexpr const char* kVotePosterEnglish3 = "sprites/World/decors/usine/affiches/votez_3_ENG.png";

// ---- scenes ----
inline constexpr const char* kLogoScreen = "UI/Intro_logo";
inline constexpr const char* kTitleMenu = "UI/Menu";
inline constexpr const char* kPlayMenu = "UI/Menu_Play";
inline constexpr const char* kOptionMenu = "UI/Menu_Option";
inline constexpr const char* kConfigurationMenu = "UI/Menu_Configuration";
inline constexpr const char* kIntro = "World/intro/Animation_intro";
inline constexpr const char* kIntroSave = "World/intro/Animation_intro_save";
inline constexpr const char* kWorldMap = "World/Carte/CarteUsine";
inline constexpr const char* kWorld1Loader = "World/World";
inline constexpr const char* kLoadingBar = "UI/loading_screen/LoadingBar";
inline constexpr const char* kRootLoadingBar = "LoadingBar";
inline constexpr const char* kLoaderDefaultDestination = "World/Usine-6";
inline constexpr const char* kLoaderMainMap = "Scenes/MainMap";
inline constexpr const char* kDeathFly = "World/decors/animaux/Mouche_suiveuse";
inline constexpr const char* kDahlia = "Objects/Plantes/Dahlia";
inline constexpr const char* kTomato = "Objects/Plantes/Tomate";
inline constexpr const char* kCarrot = "Objects/Plantes/Carotte";
inline constexpr const char* kBramble = "Objects/Plantes/Mure_Ronce";
// What the hero throws: the cassette, and the fireball while his head burns.
inline constexpr const char* kThrownCassette = "Objects/RadioCassette/Cassette";
inline constexpr const char* kFireball = "Objects/RadioCassette/Boule_feu";
inline constexpr const char* kTelepuceMenu = "UI/MenuTelepuce/Menu_Telepuce";
inline constexpr const char* kTelepuceTarget = "UI/MenuTelepuce/Cible";
inline constexpr const char* kIntruderTarget = "UI/MenuTelepuce/Cible_mirdolan";
// The robots and what they become (the factory worlds' people).
inline constexpr const char* kChip = "Mob/Puce";
inline constexpr const char* kChipProjectile = "Mob/Puce_Projectile";
inline constexpr const char* kRobotMan = "Mob/Zeruzudod/Zeruzudod_v2";
inline constexpr const char* kMaskedRobotMan = "Mob/Zeruzudod/Zeruzudod_v2_masque";
inline constexpr const char* kRobotWoman = "Mob/Zeruzudod/Hurobodame_v2";
inline constexpr const char* kSheepHuman = "Mob/Zeruzudod/Humain_Mouton";
// The acid rain drop and its ground splash.
inline constexpr const char* kAcidDrop = "World/decors/elements/Pluie-goutte-acide";
inline constexpr const char* kAcidSplash = "World/decors/elements/Pluie-goutte-acide-sol";
// The robots' test level.
inline constexpr const char* kRobotsTestLevel = "World/Test/Robots";
// The mask a cured masked robot drops.
inline constexpr const char* kLooseMask = "Objects/Vide_Grenier/Masque_use";
// Free humans by wave: colourless, yellow, blue, green.
inline constexpr const char* kFreeMen[] = {"Mob/Zeruzudod/Humain_libre", "Mob/Zeruzudod/Humain_libre_jaune",
                                           "Mob/Zeruzudod/Humain_libre_bleu", "Mob/Zeruzudod/Humain_libre_vert"};
inline constexpr const char* kFreeWomen[] = {"Mob/Zeruzudod/Humaine_libre", "Mob/Zeruzudod/Humaine_libre_jaune",
                                             "Mob/Zeruzudod/Humaine_libre_bleue", "Mob/Zeruzudod/Humaine_libre_verte"};
inline constexpr const char* kNatureWorld = "World/Usine_Fin";
// What the vehicle tunnel makes at its partner (with `kEnemyCar` below), and the report the
// end-of-stage exit shows (with the follower `kIntruderTarget` at the body).
inline constexpr const char* kRiddenBicycle = "Objects/Vehicules/VeloPeujoV2_pilote";
inline constexpr const char* kStageReport = "UI/Menu_Bravo/Menu_Bravo_stage";
// The older energy chain's link.
inline constexpr const char* kChainLink = "Objects/Lumieres/lumiere_chaine/Maillon";
// Made by the level machines: the car the car lift lets out, the item pad the prison cupboard
// puts back, and what the shooters fire.
inline constexpr const char* kEnemyCar = "Mob/Voiture";
inline constexpr const char* kActionPad = "UI/Manette/Manette_action";
inline constexpr const char* kLaser = "Objects/laser/laser";
inline constexpr const char* kTurretLaser = "Objects/laser/laser_fix";
inline constexpr const char* kTurretLaserMirrored = "Objects/laser/laser_fix2";
inline constexpr const char* kBomb = "Objects/Armes/Bombe";
// World 7's surveillance: the chip phone's screen (its target marker is `kIntruderTarget`).
inline constexpr const char* kChipPhoneScreen = "UI/Menu_Bravo/Menu_Bravo";
// The running brain that leaves world 7's tube.
inline constexpr const char* kRunningBrain = "Mob/Cerveau";
// The trailing titmouse that the nature world and the test cage send after the hero.
inline constexpr const char* kTitmouse = "World/decors/animaux/oiseau-mesange_suiveur";
// The main direction pad, which the console direction pad puts in its own place (the full item
// pad, which the console item pad puts in its place, is `kActionPad`).
inline constexpr const char* kDirectionPad = "UI/Manette/Manette_direction";
// What the Lapiwifi colour zone's robot pet shoots at the hero.
inline constexpr const char* kSmiley = "Mob/Smiley";
inline constexpr int kFactoryWorlds = 7;
// "World/Usine-1" to "World/Usine-7".
std::string factory_world(int n);
// "UI/loading_screen/charge_scene_usine1" to "...7".
std::string factory_loading_screen(int n);

// Every scene above, the numbered ones spelled out.
std::vector<std::string> all_scenes();
// Scenes the code opens that no content holds yet (opening one prints its line and the game
// stays where it is). A change that builds one takes it off this list.
std::span<const char* const> scenes_not_built_yet();

// ---- groups the drawing objects (notebook, posters, Life grids, organs) and the energy network
// call or read ----
inline constexpr const char* kPlayer = "player";
inline constexpr const char* kDoors = "porte";  // what the hero's hand uses
inline constexpr const char* kEnemies = "ennemis";
inline constexpr const char* kHoming = "tete_chercheuse";
inline constexpr const char* kPosters = "affiche";
inline constexpr const char* kSheets = "cahier_dessin";
inline constexpr const char* kNotebookMenus = "menu_select";
inline constexpr const char* kLaneCells = "cellule";
inline constexpr const char* kPlusSide = "poteau1";
inline constexpr const char* kMinusSide = "poteau2";
inline constexpr const char* kTwoFedLines = "electricite_desactivable";
inline constexpr const char* kElection = "election";
inline constexpr const char* kFirstWalls = "beton_1er";

}  // namespace mir::game::names
