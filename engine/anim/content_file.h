// Reading content/anims/NAME.json for the animation and sprite-frame libraries.
#pragma once

#include <string>

#include "engine/core/value.h"

namespace mir {

// The file's one JSON object as a Dictionary. A bad name (one that would leave the folder), a
// missing file or malformed JSON logs one line naming `what` and the file, and returns false.
bool read_anims_file(const std::string& name, const std::string& what, Dictionary& out);

}  // namespace mir
