/*
 * Spells out the names that carry a number, tells the game's own user files from others, and
 * gathers scene names into one list. The file check and the scene list call the same builders that
 * other code can call, so a changed spelling reaches them too. The fixed names and the loop bounds
 * come from the header. Nothing is cached: the builders make their strings anew on each call.
 */
#include "game/common/names.h"

namespace mir::game::names {

namespace {

// True only when something stands before the ending, so a bare ".png" fails. The size test must
// come first, since the subtraction would wrap around on a name shorter than the ending. For
// "dessin3_config.json" 19 - 12 = 7, and the part from index 7 is "_config.json".
bool ends_with(std::string_view s, std::string_view end) {
    return s.size() > end.size() && s.substr(s.size() - end.size()) == end;
}

}  // namespace

// The slot is not checked here; is_game_file accepts just 0 to kCassetteSlots - 1.
std::string cassette_file(int slot) { return "cassette" + std::to_string(slot) + ".wav"; }

bool is_game_file(std::string_view name) {
    // A slash means a path into a folder, so "a/b.png" is refused here, before the suffix test
    // could accept it.
    if (name.empty() || name.find('/') != std::string_view::npos) return false;
    // These compare the whole name, so "save.dat.bad" does not match, and the suffix test below
    // refuses it as well.
    if (name == kSaveFile || name == kHiddenSaveFile || name == kPendingCassette) return true;
    // With four slots, "cassette3.wav" matches and "cassette4.wav" does not.
    for (int slot = 0; slot < kCassetteSlots; ++slot)
        if (name == cassette_file(slot)) return true;
    // Unlike the fixed names, drawings and pictures are known by their ending alone, whatever
    // comes before it.
    return ends_with(name, kDrawingSuffix) || ends_with(name, kPictureSuffix);
}

// The number is not checked: 3 gives "World/Usine-3", and 8 would give a name beyond
// kFactoryWorlds.
std::string factory_world(int n) { return "World/Usine-" + std::to_string(n); }

std::string factory_loading_screen(int n) { return "UI/loading_screen/charge_scene_usine" + std::to_string(n); }

// A name may come twice, as kTomatoFruit does through kTalkerScenes and kWorkScenes, so the size
// is not a count of distinct scenes. A constant added to the header appears here only if it is put
// in this list or in one of the arrays copied below.
std::vector<std::string> all_scenes() {
    std::vector<std::string> out = {kLogoScreen,
                                    kTitleMenu,
                                    kPlayMenu,
                                    kOptionMenu,
                                    kConfigurationMenu,
                                    kIntro,
                                    kIntroSave,
                                    kWorldMap,
                                    kWorld1Loader,
                                    kLoadingBar,
                                    kRootLoadingBar,
                                    kLoaderDefaultDestination,
                                    kLoaderMainMap,
                                    kDeathFly,
                                    kDahlia,
                                    kTomato,
                                    kCarrot,
                                    kBramble,
                                    kSeedPickup,
                                    kBrambleSeedPickup,
                                    kWateringCan,
                                    kUmbrella,
                                    kCoin,
                                    kCapsule,
                                    kPump,
                                    kBee,
                                    kGardenTestLevel,
                                    kMushroom,
                                    kMushroomInPot,
                                    kMushroomPot,
                                    kPotPlant,
                                    kPetrolPool,
                                    kFlammablePetrol,
                                    kPetrolDrip,
                                    kLevelSmoke,
                                    kMapSmoke,
                                    kSplash,
                                    kWaterDrop,
                                    kWaterSplash,
                                    kWhiteTrace,
                                    kLimboGhost,
                                    kLimboMonsters,
                                    kTelepuceMenu,
                                    kMushroomTrip,
                                    kTelepuceTarget,
                                    kNatureWorld,
                                    kThrownCassette,
                                    kFireball,
                                    kChainLink,

                                    kEnemyCar,
                                    kActionPad,
                                    kLaser,
                                    kTurretLaser,
                                    kTurretLaserMirrored,
                                    kBomb,
                                    kTitmouse,
                                    kChipPhoneScreen,
                                    kRunningBrain,
                                    kDirectionPad,
                                    kIntruderTarget,
                                    kRiddenBicycle,
                                    kStageReport,
                                    kSmiley,
                                    kMask,
                                    kFlyingMask,
                                    kMaskOverlay,
                                    kChip,
                                    kChipProjectile,
                                    kRobotMan,
                                    kMaskedRobotMan,
                                    kRobotWoman,
                                    kSheepHuman,
                                    kProtester,
                                    kPrisonSheep,
                                    kCameraGuard,
                                    kPortalCamera,
                                    kVoteTestLevel,
                                    kMaskDoctor,
                                    kPcrDoctor,
                                    kOwl,
                                    kCrocodile,
                                    kPrisonGuard,
                                    kLooseMask,
                                    kAcidDrop,
                                    kAcidSplash,
                                    kRobotsTestLevel,
                                    kCdRom,
                                    kDronesTestLevel,
                                    kHero,
                                    kExhaustPuff};
    // The arrays are copied whole, so an entry added to one of them needs no change here.
    for (const char* s : kFreeMen) out.push_back(s);
    for (const char* s : kFreeWomen) out.push_back(s);
    for (const char* s : kEnemyScenes) out.push_back(s);
    for (const char* s : kChipLineScenes) out.push_back(s);
    for (const char* s : kBossScenes) out.push_back(s);
    for (const char* s : kNatureScenes) out.push_back(s);
    // The road machines.
    out.push_back(kMachinesTestLevel);
    for (const char* s : kPetScenes) out.push_back(s);
    for (const char* s : kTalkerScenes) out.push_back(s);
    for (const char* s : kWorkScenes) out.push_back(s);
    // World 5's prison.
    out.push_back(kPrisonLevel);
    for (const char* s : kWorkLevelsAfterFirst) out.push_back(s);

    // Counts from 1 and includes the last number, unlike the cassette slots: with kFactoryWorlds
    // at 7 this adds 14 names, each world followed by its loading screen.
    for (int n = 1; n <= kFactoryWorlds; ++n) {
        out.push_back(factory_world(n));
        out.push_back(factory_loading_screen(n));
    }
    return out;
}

// Every scene the code opens is built; a scene still to come goes here until its content lands.
std::span<const char* const> scenes_not_built_yet() { return {}; }

}  // namespace mir::game::names
