/*
 * Turns an animation library name into a path under the content folder, parses that JSON and
 * accepts it only when the top level is one object; `out` is written last, so after a failure the
 * caller's dictionary is as it was.
 */
#include "engine/anim/content_file.h"

#include "engine/core/json_value.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace mir {

bool read_anims_file(const std::string& name, const std::string& what, Dictionary& out) {
    const std::string rel = "anims/" + name + ".json";
    if (name.empty() || !is_safe_relative_name(rel)) {
        log_error(what + " '" + name + "': not a valid name");
        return false;
    }
    ordered_json j;
    Value v;
    std::string err;
    if (!parse_json_file(content_path(rel), j, &err) || !json_to_value(j, v, &err)) {
        log_error(what + " '" + name + "': " + err);
        return false;
    }
    if (!v.is_dict()) {
        log_error(what + " '" + name + "': " + rel + " must hold one object of animations");
        return false;
    }
    out = v.as_dict();
    return true;
}

}  // namespace mir
