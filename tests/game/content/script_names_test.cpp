// Every script the game registers is named by its file: the script "Objects/Bulle/Bulle" is
// registered in game/Objects/Bulle/Bulle.cpp (a variant of a shared base in its base's file, in
// the same folder), so scenes, saves and readers find its code by its name, and the registry holds no script the
// sources do not show (but the tests' own stand-ins, named "Test/...").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/scene/class_db.h"

using namespace mir;
namespace fs = std::filesystem;

namespace {

// Script name -> the file (relative to game/) registering it, over every source of game/.
std::multimap<std::string, std::string> registrations() {
    static const std::regex reg(R"re(MIR_REGISTER_SCRIPT\(\s*\w+\s*,\s*"([^"]+)"\s*\))re");
    const fs::path game = fs::path(MIR_SOURCE_DIR) / "game";
    std::multimap<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(game)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        for (std::sregex_iterator it(text.begin(), text.end(), reg), end; it != end; ++it)
            out.emplace((*it)[1], fs::relative(e.path(), game).generic_string());
    }
    return out;
}

// A script is registered in its own file, or beside the base whose per-variant table it is a row
// of (in that base's folder). Kept apart: variants that content addresses in another folder.
bool named_by(const std::string& name, const std::string& file) {
    static const std::set<std::string> elsewhere = {"UI/inventaire/Inventaire"};
    if (file == name + ".cpp" || elsewhere.count(name)) return true;
    const auto folder = [](const std::string& p) { return p.substr(0, p.rfind('/') + 1); };
    return folder(name) == folder(file);
}

TEST(ScriptNames, EachRegisteredScriptIsNamedByItsFile) {
    const auto found = registrations();
    ASSERT_GT(found.size(), 50u);
    std::string report;
    for (const auto& [name, file] : found)
        if (!named_by(name, file)) report += "game/" + file + " registers \"" + name + "\"\n";
    size_t scripts = 0;
    for (const std::string& cls : ClassDB::class_list()) {
        const ClassInfo* info = ClassDB::find(cls);
        if (!info || !info->script || cls.rfind("Test/", 0) == 0) continue;  // the tests' stand-ins
        ++scripts;
        if (!found.count(cls)) report += "\"" + cls + "\" is registered by no MIR_REGISTER_SCRIPT of game/\n";
    }
    EXPECT_EQ(scripts, found.size()) << "one registration a script";
    EXPECT_EQ(report, "");
}

}  // namespace
