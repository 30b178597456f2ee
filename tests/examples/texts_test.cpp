// The examples' texts read in the player's language.
#include "support/scene_texts.h"

namespace mir::test {
namespace {

TEST(ExampleTexts, InBothLanguages) {
    expect_texts_in_both_languages({
        {"Drawing", "HUD/Start", "Jouer", "Play"},
        {"Physics", "Keys", "Flèches : marcher · Haut ou Espace : sauter", "Arrows: walk · Up or Space: jump"},
    });
}

}  // namespace
}  // namespace mir::test
