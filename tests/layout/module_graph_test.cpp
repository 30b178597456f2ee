// The module graph is kept by this test: every #include in engine/, game/, app/ and examples/
// names a file of its own module or of a module its module lists in CMakeLists.txt (mir_module
// DEPS, written to module_graph.txt by the build), and the graph itself has no cycle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Module {
    std::string dir;  // relative to the source root, e.g. "engine/scene"
    std::set<std::string> deps;
};
using Graph = std::map<std::string, Module>;

// One module a line: "name dir dep dep...".
Graph parse_graph(const std::string& text) {
    Graph g;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, dir, dep;
        if (!(words >> name >> dir)) continue;
        Module& m = g[name];
        m.dir = dir;
        while (words >> dep) m.deps.insert(dep);
    }
    return g;
}

// The module whose folder holds `path` (the longest match), or empty.
std::string owner(const Graph& g, const std::string& path) {
    std::string best;
    size_t best_len = 0;
    for (const auto& [name, m] : g) {
        const std::string prefix = m.dir + "/";
        if (path.compare(0, prefix.size(), prefix) == 0 && prefix.size() > best_len) {
            best = name;
            best_len = prefix.size();
        }
    }
    return best;
}

// Source files by path relative to the root, with their text.
using Sources = std::map<std::string, std::string>;

// Every include that leaves its module for one the module does not list, and every file of the
// checked folders that belongs to no module, one line each.
std::vector<std::string> violations(const Graph& g, const Sources& files) {
    static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    std::vector<std::string> out;
    for (const auto& [path, text] : files) {
        const std::string from = owner(g, path);
        if (from.empty()) {
            out.push_back(path + ": in no module of the graph");
            continue;
        }
        std::istringstream in(text);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            const std::string to = owner(g, target);
            if (to.empty() || to == from || g.at(from).deps.count(to)) continue;
            out.push_back(path + ":" + std::to_string(n) + ": includes " + target + " of module '" + to +
                          "', which module '" + from + "' does not list");
        }
    }
    return out;
}

// A cycle through the graph's declared dependencies, as "a -> b -> a", or empty.
std::string find_cycle(const Graph& g) {
    std::map<std::string, int> state;  // 1: on the path, 2: done
    std::vector<std::string> path;
    std::string found;
    std::function<bool(const std::string&)> visit = [&](const std::string& n) {
        state[n] = 1;
        path.push_back(n);
        auto it = g.find(n);
        if (it != g.end())
            for (const std::string& d : it->second.deps) {
                if (state[d] == 1) {
                    for (auto p = std::find(path.begin(), path.end(), d); p != path.end(); ++p) found += *p + " -> ";
                    found += d;
                    return true;
                }
                if (state[d] == 0 && visit(d)) return true;
            }
        path.pop_back();
        state[n] = 2;
        return false;
    };
    for (const auto& [name, m] : g)
        if (state[name] == 0 && visit(name)) return found;
    return {};
}

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(ModuleGraph, TheCheckerFindsAStrayIncludeAndACycle) {
    Graph g = parse_graph("core engine/core\nscene engine/scene core\ngame game scene core\n");
    Sources files = {
        {"engine/scene/node.h", "#include \"engine/core/value.h\"\n#include <vector>\n"},
        {"engine/core/value.cpp", "#include \"engine/core/value.h\"\n\n  #  include \"engine/scene/node.h\"\n"},
        {"engine/core/log.h", "#include \"game/game.h\"\n"},
        {"game/game.cpp", "#include \"engine/scene/node.h\"\n#include \"game/Global/Global.h\"\n"},
        {"engine/stray.cpp", ""},
    };
    EXPECT_EQ(violations(g, files),
              (std::vector<std::string>{
                  "engine/core/log.h:1: includes game/game.h of module 'game', which module 'core' does not list",
                  "engine/core/value.cpp:3: includes engine/scene/node.h of module 'scene', which module 'core' does "
                  "not list",
                  "engine/stray.cpp: in no module of the graph"}));
    EXPECT_EQ(find_cycle(g), "");
    g["core"].deps.insert("game");
    EXPECT_EQ(find_cycle(g), "core -> game -> core");
}

TEST(ModuleGraph, EveryIncludeFollowsTheDeclaredGraph) {
    const Graph g = parse_graph(read(MIR_MODULE_GRAPH));
    ASSERT_GE(g.size(), 12u) << "the build writes the graph of every module";
    EXPECT_EQ(find_cycle(g), "");
    EXPECT_EQ(g.at("core").deps, std::set<std::string>{}) << "the core depends on nothing";

    const fs::path root = MIR_SOURCE_DIR;
    Sources files;
    for (const char* top : {"engine", "game", "app", "examples"})
        for (const auto& e : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files[fs::relative(e.path(), root).generic_string()] = read(e.path());
        }
    ASSERT_GT(files.size(), 200u);
    std::string report;
    for (const std::string& v : violations(g, files)) report += v + "\n";
    EXPECT_EQ(report, "");
}

}  // namespace
