// Checks that scene texts read in the player's language: each case names a scene, a node path in it
// (the last name is searched) and how its text begins in French and in English.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/os/os.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"

namespace mir::test {

struct SceneTextCase {
    const char* scene;
    const char* node;
    const char* fr;
    const char* eng;
};

inline void expect_texts_in_both_languages(std::initializer_list<SceneTextCase> cases) {
    for (const SceneTextCase& c : cases) {
        for (const char* locale : {"fr_FR", "en_GB"}) {
            SCOPED_TRACE(std::string(c.scene) + " in " + locale);
            OS::get().set_locale(locale);
            SceneTree tree;
            auto root = SceneLibrary::get().instance(c.scene);
            ASSERT_NE(root, nullptr);
            tree.set_current_scene(std::move(root));
            const std::string path = c.node;
            Node* n = tree.current_scene()->find_node(path.substr(path.rfind('/') + 1));
            ASSERT_NE(n, nullptr);
            const std::string want = std::string(locale) == "fr_FR" ? c.fr : c.eng;
            EXPECT_EQ(n->get("text").as_string().substr(0, want.size()), want);
        }
    }
    OS::get().set_locale("");
}

}  // namespace mir::test
