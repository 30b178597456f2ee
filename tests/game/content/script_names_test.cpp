// Every script the game registers is named by its file: the script "Objects/Bulle/Bulle" is
// registered in game/Objects/Bulle/Bulle.cpp (a variant of a shared base in its base's file, in
// the same folder), so scenes, saves and readers find its code by its name, and the registry holds no script the
// sources do not show (but the tests' own stand-ins, named "Test/...").
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/scene/class_db.h"

using namespace mir;
namespace fs = std::filesystem;

namespace {

// Script name -> the file (relative to game/) registering it, as the registry recorded it.
std::multimap<std::string, std::string> registrations() {
    const fs::path game = fs::weakly_canonical(fs::path(MIR_SOURCE_DIR) / "game");
    std::multimap<std::string, std::string> out;
    for (const std::string& cls : ClassDB::class_list()) {
        const ClassInfo* info = ClassDB::find(cls);
        if (!info || !info->script || cls.rfind("Test/", 0) == 0) continue;  // the tests' stand-ins
        fs::path file = info->source_file;
        if (file.is_relative()) file = fs::path(MIR_BINARY_DIR) / file;  // the compiler ran in the build folder
        out.emplace(cls, fs::relative(fs::weakly_canonical(file), game).generic_string());
    }
    return out;
}

// A script is registered in its own file, or beside the base whose per-variant table it is a row
// of (in that base's folder, or in the family folder named by the first word of the script's
// name: "Mob/Lapiwifi_bug_V2" in game/Mob/Lapiwifi/). Kept apart: variants that content
// addresses in another folder.
bool named_by(const std::string& name, const std::string& file) {
    static const std::set<std::string> elsewhere = {"UI/inventaire/Inventaire", "Mob/Zeruzudod_v2"};
    if (file == name + ".cpp" || elsewhere.count(name)) return true;
    const auto folder = [](const std::string& p) { return p.substr(0, p.rfind('/') + 1); };
    if (folder(name) == folder(file)) return true;
    const std::string base = name.substr(name.rfind('/') + 1);
    return folder(file) == folder(name) + base.substr(0, base.find('_')) + "/";
}

TEST(ScriptNames, EachRegisteredScriptIsNamedByItsFile) {
    const auto found = registrations();
    ASSERT_GT(found.size(), 50u);
    std::string report;
    for (const auto& [name, file] : found) {
        if (file.rfind("..", 0) == 0) report += "\"" + name + "\" is registered outside game/ (" + file + ")\n";
        else if (!named_by(name, file)) report += "game/" + file + " registers \"" + name + "\"\n";
    }
    EXPECT_EQ(report, "");
}

}  // namespace
