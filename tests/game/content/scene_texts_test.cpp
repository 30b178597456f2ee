// The studio's key help reads in the player's language (the examples' texts: tests/examples).
#include <gtest/gtest.h>

#include <string>

#include "engine/os/os.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"

namespace mir {
namespace {

TEST(SceneTexts, TheStudioHelpInBothLanguages) {
    struct Case {
        const char* scene;
        const char* node;
        const char* fr;
        const char* eng;
    };
    const Case cases[] = {
        {"World/Test/Studio", "Aide", "R enr.", "R rec"},
        {"World/Test/Couleurs", "UI/Aide", "Tab puis Entrée : K7", "Tab then Enter: tape deck"},
    };
    for (const Case& c : cases) {
        for (const char* locale : {"fr_FR", "en_GB"}) {
            SCOPED_TRACE(std::string(c.scene) + " in " + locale);
            OS::get().set_locale(locale);
            SceneTree tree;
            auto root = SceneLibrary::get().instance(c.scene);
            ASSERT_NE(root, nullptr);
            tree.set_current_scene(std::move(root));
            Node* n = tree.current_scene()->find_node(std::string(c.node).substr(std::string(c.node).rfind('/') + 1));
            ASSERT_NE(n, nullptr);
            const std::string want = std::string(locale) == "fr_FR" ? c.fr : c.eng;
            std::string text = n->get("text").as_string();
            EXPECT_EQ(text.substr(0, want.size()), want);
        }
    }
    OS::get().set_locale("");
}

}  // namespace
}  // namespace mir
