/*
 * Fills in what the engine's application runner needs to start the examples: texts, identity,
 * content folder and the first scene.
 */
#include "examples/examples.h"

namespace mir::examples {

GameHooks hooks() {
    GameHooks h;
    h.title = "Engine examples";
    h.description = "The engine's examples, one scene per feature";
    h.message_prefix = "examples";
    h.identity = {.organisation = "mir", .folder = "mir-examples", .env_prefix = "MIR_EXAMPLES"};
    h.content_dir = MIR_EXAMPLES_CONTENT_DIR;
    h.first_scene = "Drawing";
    return h;
}

}  // namespace mir::examples
