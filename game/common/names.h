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
// What the shop cashier sells through, and the skeleton robot's own talk.
inline constexpr const char* kShopTimeline = "Shop/Rurizizerizu";
inline constexpr const char* kSkeletonTimeline = "Zeruzudod/Squelette";
// The chip's mail that the chip phone and report screens open.
inline constexpr const char* kChipEmailTimeline = "Ordi/Puce_Email";
// The mask doctor's own talk (his default is the masked man's).
inline constexpr const char* kDoctorTimeline = "Zeruzudod/Hur_Medecin";
// The dialog drone's identity check.
inline constexpr const char* kDroneTimeline = "Drone";
// What the talking mushrooms say, and the end of their trip.
inline constexpr const char* kMushroomTimeline = "Objet/Champipix";
// The protesters' talks, by the sign of their placard.
inline constexpr const char* kProtestPlus = "Zeruzudod/ManifestePlus";
inline constexpr const char* kProtestMinus = "Zeruzudod/ManifesteMoins";
// The work level's exit door with 33 pieces.
inline constexpr const char* kRetirementTimeline = "Ordi/Retraite";
// Every timeline the code opens (each also in English under "TRAD/ENG/"), one a line.
// clang-format off
inline constexpr const char* kTimelines[] = {
    kGameOverTimeline,
    kTutorialTimeline,
    kSaveFailedTimeline,
    kLapiwifiTimeline,
    kRobotManTimeline,
    kRobotWomanTimeline,
    kAfraidWomanTimeline,
    kTalkativeRobotTimeline,
    kMaskedManTimeline,
    kChipEmailTimeline,
    kDoctorTimeline,
    kDroneTimeline,
    kMushroomTimeline,
    kShopTimeline,
    kSkeletonTimeline,
    kProtestPlus,
    kProtestMinus,
    kRetirementTimeline,
};
// clang-format on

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
// The garden's pickups, the pump that fills a can, and the bee a carrot may send.
inline constexpr const char* kSeedPickup = "Objects/Graine/Graine";
inline constexpr const char* kBrambleSeedPickup = "Objects/Graine/Graine_Ronce";
inline constexpr const char* kWateringCan = "Objects/Arrosoir/Arrosoir";
inline constexpr const char* kUmbrella = "Objects/Parapluie/Parapluie";
inline constexpr const char* kCoin = "Objects/Coin/Assets/Coin";
inline constexpr const char* kCapsule = "Objects/Produit/Gelule";
inline constexpr const char* kPump = "Objects/Pompe_A_Eau/Pompe_A_Eau";
inline constexpr const char* kBee = "World/decors/animaux/Abeille";
// The talking mushrooms, the decor pots, and the trip overlay that eating a mushroom opens.
inline constexpr const char* kMushroom = "Objects/Champi/Champi";
inline constexpr const char* kMushroomInPot = "Objects/Champi/Champi_pot";
inline constexpr const char* kMushroomPot = "World/decors/plantes/PoChamp";
inline constexpr const char* kPotPlant = "World/decors/plantes/Poplante";
inline constexpr const char* kMushroomTrip = "UI/Menu_Champi/Menu_Champi_Pix";
// The hazards of the living levels: petrol, smoke, and the splash petrol leaves.
inline constexpr const char* kPetrolPool = "World/decors/elements/Eau_noire_anim";
inline constexpr const char* kFlammablePetrol = "World/decors/elements/Eau_noire_anim_inflamable";
inline constexpr const char* kPetrolDrip = "World/decors/elements/Petrocoule";
inline constexpr const char* kLevelSmoke = "World/decors/elements/Fumee_Noire";
inline constexpr const char* kMapSmoke = "World/decors/elements/Fumee_Noire_carte";
inline constexpr const char* kSplash = "Objects/Eau/Scenes/splash_particles";
// The water drop, its splash, and the white trace the brain leaves.
inline constexpr const char* kWaterDrop = "World/decors/elements/Goutte-eau";
inline constexpr const char* kWaterSplash = "World/decors/elements/Goutte-eau-sol";
inline constexpr const char* kWhiteTrace = "World/decors/elements/tace_blanche_sol";
// The limbo level's creatures.
inline constexpr const char* kLimboGhost = "World/decors/limbes/FantomeLimbe";
inline constexpr const char* kLimboMonsters = "World/decors/limbes/Monstres_limbes";
// The garden's test level.
inline constexpr const char* kGardenTestLevel = "World/Test/Garden";
// The spring water: the pools and their springs, the blue pool's splash, the falling stone.
inline constexpr const char* kWaterPool = "Objects/Eau/Scenes/Water_Body";
inline constexpr const char* kBluePool = "Objects/Eau/Scenes/Water_Body-Bleue";
inline constexpr const char* kWaterSpring = "Objects/Eau/Scenes/Water_Spring";
inline constexpr const char* kBlueSplash = "Objects/Eau/Scenes/splash_particles_bleue";
inline constexpr const char* kStone = "Objects/Eau/Scenes/Stone";
// The animals and the signpost birds (the trailing titmouse is `kTitmouse`).
inline constexpr const char* kProfileSpider = "World/decors/animaux/Araignée-profil";
inline constexpr const char* kNestCrow = "World/decors/animaux/CorneilleNid";
inline constexpr const char* kMouse = "World/decors/animaux/Souris";
inline constexpr const char* kFrog = "World/decors/animaux/grenouille";
inline constexpr const char* kTitmouseCrossing = "World/decors/animaux/oiseau-mesange";
inline constexpr const char* kSignBird = "World/decors/animaux/OIseau_Pancarte";
inline constexpr const char* kTextSignBird = "World/decors/animaux/OIseau_Pancarte_Texte";
inline constexpr const char* kTutorialBird = "World/decors/animaux/OIseau_Tuto";
inline constexpr const char* kNatureScenes[] = {kWaterPool, kBluePool,         kWaterSpring, kBlueSplash,
                                                kStone,     kProfileSpider,    kNestCrow,    kMouse,
                                                kFrog,      kTitmouseCrossing, kSignBird,    kTextSignBird,
                                                kTutorialBird};
// What the hero throws: the cassette, and the fireball while his head burns.
inline constexpr const char* kThrownCassette = "Objects/RadioCassette/Cassette";
inline constexpr const char* kFireball = "Objects/RadioCassette/Boule_feu";
// The earlier thrown-cassette forms and the multi-mode cassette a scene may throw instead.
inline constexpr const char* kFirstVersionCassette = "Objects/RadioCassette/Cassette_1_ere_verion";
inline constexpr const char* kSevenCollisionCassette = "Objects/RadioCassette/Cassette_7_colision";
inline constexpr const char* kCircleCassette = "Objects/RadioCassette/Cassette_cercle";
inline constexpr const char* kLineCassette = "Objects/RadioCassette/Cassette_ligne";
inline constexpr const char* kMultiModeCassette = "Objects/RadioCassette/Cassette_Multi_Mode";
// The test level where a dispenser tosses each of them.
inline constexpr const char* kCassetteFormsTestLevel = "World/Test/FormesK7";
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
// The vote cycle: the protester, the prison sheep; the camera guard and the portal camera.
inline constexpr const char* kProtester = "Mob/Zeruzudod/Zeruzudod_Manifestant";
inline constexpr const char* kPrisonSheep = "Mob/Zeruzudod/Humain_Mouton_Prison";
inline constexpr const char* kCameraGuard = "Mob/Telecadreur_controleur";
inline constexpr const char* kPortalCamera = "Mob/Telecadreur_portail";
inline constexpr const char* kVoteTestLevel = "World/Test/Vote";
// The doctors and the owl a freed doctor becomes.
inline constexpr const char* kMaskDoctor = "Mob/Zeruzudod/Hur_Medecin";
inline constexpr const char* kPcrDoctor = "Mob/Zeruzudod/Hur_Medecin_pcr";
inline constexpr const char* kOwl = "Mob/Zeruzudod/Hu_Libre_Hibou";
// The crocodile the freed prison guard becomes, and the guard a re-chipped crocodile is again.
inline constexpr const char* kCrocodile = "Mob/Zeruzudod/Hu_libre_Crocodile";
inline constexpr const char* kPrisonGuard = "Mob/Zeruzudod/Zeruzudod_Gardien_prison";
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
// What the viruses shoot: the mask, the flying mask, and the overlay the flying mask opens.
inline constexpr const char* kMask = "Mob/Masque";
inline constexpr const char* kFlyingMask = "Mob/Masque_Player";
inline constexpr const char* kMaskOverlay = "Mob/Menu_Masque";
// The viruses, their factory door and tentacle, and the war drones with their bullet; the
// enemies' test level.
inline constexpr const char* kVirus = "Mob/Covid";
inline constexpr const char* kBigVirus = "Mob/Grovid";
inline constexpr const char* kFactoryDoor = "World/decors/usine/PorteUsine";
inline constexpr const char* kVirusTentacle = "Mob/TentaculeCovid";
inline constexpr const char* kWarDrone = "Mob/Drone_Guerre";
inline constexpr const char* kLapiwifiDrone = "Mob/Drone_Lapiwifi";
inline constexpr const char* kBrainDrone = "Mob/Drone_Guerre_cerveau";
inline constexpr const char* kDroneBullet = "Mob/Drone/Tir_Drone";
inline constexpr const char* kEnemiesTestLevel = "World/Test/Enemies";
inline constexpr const char* kEnemyScenes[] = {kVirus,         kBigVirus,   kFactoryDoor, kVirusTentacle,   kWarDrone,
                                               kLapiwifiDrone, kBrainDrone, kDroneBullet, kEnemiesTestLevel};
// The walking computers' CD and the test level of the control drones and walkers.
inline constexpr const char* kCdRom = "Mob/CD_Rom";
// The road machines' test level.
inline constexpr const char* kMachinesTestLevel = "World/Test/Machines";
inline constexpr const char* kDronesTestLevel = "World/Test/Drones";
// The hero a vehicle makes again when he gets off, and the exhaust puff the cars leave.
inline constexpr const char* kHero = "Player/Player";
inline constexpr const char* kExhaustPuff = "World/decors/elements/PotEchappement";
// The chip line: walls, products, workers and the free factory humans.
inline constexpr const char* kConcreteWalls[] = {"Objects/Mur/Beton_Arme", "Objects/Mur/Beton_Arme_V2",
                                                 "Objects/Mur/Beton_Arme_V3_feu"};
inline constexpr const char* kCarton = "Objects/Vide_Grenier/Carton";
inline constexpr const char* kClosedCarton = "Objects/Vide_Grenier/Carton_ferme";
inline constexpr const char* kOpenCarton = "Objects/Vide_Grenier/Carton_ouvert";
inline constexpr const char* kCrushedCarton = "Objects/Vide_Grenier/Carton_ecrase";
inline constexpr const char* kLapiwifiCarton = "Objects/Vide_Grenier/Carton_ferme_lapiwifi";
inline constexpr const char* kComponents[] = {"Objects/Vide_Grenier/Puce_composant",
                                              "Objects/Vide_Grenier/Puce_composant2"};
inline constexpr const char* kLapiwifiComponents[] = {"Objects/Vide_Grenier/Lapiwifi_Puce_composant",
                                                      "Objects/Vide_Grenier/Lapiwifi_composant"};
inline constexpr const char* kLapiwifiFinished = "Objects/Vide_Grenier/Lapiwifi_composant_fini";
inline constexpr const char* kComponentCapsule = "Objects/Vide_Grenier/Lapiwifi_composant_capsule";
inline constexpr const char* kCapsuleCupboard = "Objects/Vide_Grenier/Lapiwifi_composant_capsule_placard";
inline constexpr const char* kLapiwifiBarrel = "Objects/Baril/Baril_Lapiwifi";
inline constexpr const char* kFactoryFreeMan = "Mob/Zeruzudod/Humain_libre_bleu_Usine";
inline constexpr const char* kFactoryFreeWoman = "Mob/Zeruzudod/Humaine_libre_bleue_Usine";
inline constexpr const char* kChipLineTestLevel = "World/Test/ChipLine";
// What a chip makes of a free factory man, by his choice 1 to 5, and of a woman, 1 to 3.
inline constexpr const char* kFactoryMenWorkers[] = {
    "Mob/Zeruzudod/Zeruzudod_Soudeur", "Mob/Zeruzudod/Zeruzudod_Ouvrier", "Mob/Zeruzudod/Zeruzudod_Ouvrier2",
    "Mob/Zeruzudod/Zeruzudod_Ouvrier_LAPIWIFI", "Mob/Zeruzudod/Zeruzudod_Soudeur_LAPIWIFI"};
inline constexpr const char* kFactoryWomenWorkers[] = {
    "Mob/Zeruzudod/Hurobodame_Soudeuse", "Mob/Zeruzudod/Hurobodame_Ouvriere", "Mob/Zeruzudod/Hurobodame_Ouvriere2"};
// Every chip-line scene the code opens or the tests load by name.
inline constexpr const char* kChipLineScenes[] = {kConcreteWalls[0],
                                                  kConcreteWalls[1],
                                                  kConcreteWalls[2],
                                                  "Objects/Cracheurs/Trappe_Carton",
                                                  "Objects/Cracheurs/Trappe_Composant",
                                                  "Objects/Cracheurs/Trappe_Carton_lapiwifi",
                                                  "Objects/Cracheurs/Trappe_Mange",
                                                  "Objects/Cracheurs/Trappe_Tempo",
                                                  "Objects/Cracheurs/Poubelle",
                                                  kCarton,
                                                  kClosedCarton,
                                                  kOpenCarton,
                                                  kCrushedCarton,
                                                  kLapiwifiCarton,
                                                  kComponents[0],
                                                  kComponents[1],
                                                  kLapiwifiComponents[0],
                                                  kLapiwifiComponents[1],
                                                  kLapiwifiFinished,
                                                  kComponentCapsule,
                                                  kCapsuleCupboard,
                                                  kFactoryMenWorkers[0],
                                                  kFactoryMenWorkers[1],
                                                  kFactoryMenWorkers[2],
                                                  kFactoryMenWorkers[3],
                                                  kFactoryMenWorkers[4],
                                                  kFactoryWomenWorkers[0],
                                                  kFactoryWomenWorkers[1],
                                                  kFactoryWomenWorkers[2],
                                                  "Mob/Zeruzudod/Zeruzudod_Soudeur_inverse",
                                                  kFactoryFreeMan,
                                                  kFactoryFreeWoman,
                                                  "Mob/Zeruzudod/Hu_Ouvrier_Grosse_Puce",
                                                  "Objects/Baril/Baril",
                                                  "Objects/Baril/Baril_V2",
                                                  kLapiwifiBarrel,
                                                  "Objects/Baril/Baril_mini",
                                                  "Objects/Vide_Grenier/Haut_parleur_rurizizerizu",
                                                  kChipLineTestLevel};
// The bosses: the wifi turret and its wave, the factory-6 boss and its pipes, the pig boss, the giant
// pig robot, and their arenas.
inline constexpr const char* kWifiWave = "Mob/Lapiwifi_Boss/Onde_wifi";
inline constexpr const char* kWifiTurret = "Mob/Lapiwifi_mini_boss";
inline constexpr const char* kPetBoss = "Mob/Lapiwifi_Boss";
inline constexpr const char* kPetBossPipe = "Mob/Lapiwifi_Boss/Tuyau";
inline constexpr const char* kPigBoss = "Mob/PorcPatron";
inline constexpr const char* kRobopork = "Mob/Robopork";
inline constexpr const char* kBossArenas[] = {"World/Test/Bosses/Lapiwifi", "World/Test/Bosses/Tourelle",
                                              "World/Test/Bosses/PorcPatron", "World/Test/Bosses/Robopork"};
// Every boss scene the code opens or the tests load by name.
inline constexpr const char* kBossScenes[] = {kWifiWave, kWifiTurret, kPetBoss, kPetBossPipe,
                                              kPigBoss,  kRobopork,   kBossArenas[0], kBossArenas[1],
                                              kBossArenas[2], kBossArenas[3]};
// The robot pets: the faulty pet that water and acid make of the friendly ones, the older
// talking pet that the intro cage renews, every pet scene and their test level.
inline constexpr const char* kFaultyPet = "Mob/Lapiwifi_bug";
inline constexpr const char* kOldTalkingPet = "Mob/Lapiwifi_gentil_dial";
inline constexpr const char* kPetsTestLevel = "World/Test/Pets";
inline constexpr const char* kPetScenes[] = {
    // clang-format off
    "Mob/Lapiwifi_Gentil_V2",
    "Mob/Lapiwifi_Patrouille_V2",
    kFaultyPet,
    "Mob/Lapiwifi_gentil_dial_V2",
    "Mob/Lapiwifi",
    "Mob/Lapiwifi_patrouille",
    "Mob/Lapiwifi_gentil",
    kOldTalkingPet,
    "Mob/Bloblo",
    kPetsTestLevel,
    // clang-format on
};
// ---- the talking characters: the handyman, Basscal, Medorodor, the professor, the grocer,
// Lucien, Mario and the HR office ----
inline constexpr const char* kHandymanTimeline = "Bricoltou";
inline constexpr const char* kBasscalTimeline = "Basscal";
inline constexpr const char* kBasscalV2Timeline = "Basscal_V2";
inline constexpr const char* kMedorodorTimeline = "Medorodor";
inline constexpr const char* kMedorodorBravoTimeline = "Medorodor/Bravo";
inline constexpr const char* kPrisonerTimeline = "Medorodor/Prisonnier";
inline constexpr const char* kProfessorTimeline = "Lionaile";
inline constexpr const char* kGrocerTimeline = "Shop/Tatarou";
inline constexpr const char* kLucienTimeline = "Lucien";
inline constexpr const char* kMarioTimeline = "Mario";
inline constexpr const char* kHrTimeline = "Boss/RH";
inline constexpr const char* kTalkerTimelines[] = {
    kHandymanTimeline,
    kBasscalTimeline,
    kBasscalV2Timeline,
    kMedorodorTimeline,
    kMedorodorBravoTimeline,
    kPrisonerTimeline,
    kProfessorTimeline,
    kGrocerTimeline,
    kLucienTimeline,
    kMarioTimeline,
    kHrTimeline,
};
// The grocer's goods, and his door sign in English (the French one is the scene's own).
inline constexpr const char* kTomatoFruit = "Objects/Plantes/Tomate_fruit";
inline constexpr const char* kCarrotSeedPickup = "Objects/Graine/Graine_Carotte";
inline constexpr const char* kTomatoSeedPickup = "Objects/Graine/Graine_Tomate";
inline constexpr const char* kGrocerDoorEnglish = "sprites/Mob/Tatarou/Citroen_HY_porte_ENG.png";
// What the HR director throws and leaves, and the animals he turns into.
inline constexpr const char* kRegisteredLetter = "Mob/RH/LettreRecommandee";
inline constexpr const char* kEnvelope = "Mob/RH/Lettre_RH";
inline constexpr const char* kDungFly = "World/decors/animaux/Mouche_a_merde";
inline constexpr const char* kToad = "World/decors/animaux/Crapaud";
inline constexpr const char* kSlug = "World/decors/animaux/Limace";
inline constexpr const char* kTalkersTestLevel = "World/Test/Talkers";
inline constexpr const char* kTalkerScenes[] = {
    kTomatoFruit,
    kCarrotSeedPickup,
    kTomatoSeedPickup,
    kRegisteredLetter,
    kEnvelope,
    kDungFly,
    kToad,
    kSlug,
    kTalkersTestLevel,
};

// ---- world 5: where a failed check at its gate leads ----
inline constexpr const char* kPrisonLevel = "World/Usine_Prison";

// ---- the work minigame and the work-force office ----
// The mission lift leads to "World/" + its destination.
inline constexpr const char* kWorkLevelPrefix = "World/";
inline constexpr const char* kWorkLevel1 = "World/Usine_Travail_1";
inline constexpr const char* kPixelClosedCarton = "World/Travail/carton_pixel";
inline constexpr const char* kPixelOpenCarton = "World/Travail/carton_pixel_ouvert";
inline constexpr const char* kPixelComponents[] = {"World/Travail/Puce_composant_pixel",
                                                   "World/Travail/Puce_composant_pixel2"};
inline constexpr const char* kPixelChip = "World/Travail/Puce_pixel";
inline constexpr const char* kPixelPill = "World/Travail/cachet_pixel";
inline constexpr const char* kRetirementEnding = "World/Fin/Fin_Retraite";
inline constexpr const char* kOfficeTestLevel = "World/Test/Office";
inline constexpr const char* kWorkScenes[] = {kWorkLevel1,
                                              kPixelClosedCarton,
                                              kPixelOpenCarton,
                                              kPixelComponents[0],
                                              kPixelComponents[1],
                                              kPixelChip,
                                              kPixelPill,
                                              kTomatoFruit,
                                              kRetirementEnding,
                                              kOfficeTestLevel};
// ---- the work levels 2 to 4 (the secretary's missions 2 to 4, on the first level's root) ----
inline constexpr const char* kWorkLevelsAfterFirst[] = {
    "World/Usine_Travail_2",
    "World/Usine_Travail_3",
    "World/Usine_Travail_4",
};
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
// The brain drone's exits, and the flowers that blow it up.
inline constexpr const char* kFirstExits = "sortie";
inline constexpr const char* kSecondExits = "sortie2";
inline constexpr const char* kFlowers = "fleur";

}  // namespace mir::game::names
