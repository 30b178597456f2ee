// The test levels' key help reads in the player's language (the examples' texts: tests/examples).
#include "support/scene_texts.h"

namespace mir::test {
namespace {

TEST(SceneTexts, TheStudioHelpInBothLanguages) {
    expect_texts_in_both_languages({
        {"World/Test/Studio", "Aide", "R enr.", "R rec"},
        {"World/Test/Couleurs", "UI/Aide", "Tab puis Entrée : K7", "Tab then Enter: tape deck"},
        {"World/Test/Machines", "UI/Aide", "Flèches : marcher", "Arrows: walk"},
    });
}

}  // namespace
}  // namespace mir::test
