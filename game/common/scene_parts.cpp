/*
 * Looks up each path under a node, printing and counting those that find nothing.
 */
#include "game/common/scene_parts.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace mir::game::util {

int report_missing(const Node* n, std::initializer_list<const char*> paths) {
    int missing = 0;
    for (const char* p : paths)
        if (!n->get_node_or_null(p)) {
            ++missing;
            // A node without a scene file path goes by its name.
            print_line((n->scene_file_path().empty() ? n->get_name() : n->scene_file_path()) + ": no node " + p);
        }
    return missing;
}

}  // namespace mir::game::util
