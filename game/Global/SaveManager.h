// The save-file layer: one value per file in the per-user data folder, in the engine's value
// serialisation. A plain node, made fresh by each caller and never placed in a scene.
//
// Reading never fails: a missing file reads as an empty dictionary. A file that cannot be read or
// decoded (or that holds something other than a dictionary) is moved aside to "<name>.bad" with a
// printed line and also reads as empty, so the read-modify-write of the next save cannot destroy
// what may still be recovered from it. Writes are atomic: a failed write leaves the old file.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/common/names.h"

namespace mir::game {

class SaveManager : public Node {
    MIR_CLASS(SaveManager, Node)
public:
    enum class ReadStatus { Ok, Missing, Bad };
    struct ReadResult {
        Dictionary data;  // empty unless Ok
        ReadStatus status = ReadStatus::Missing;
    };

    // Reads a save file of the user folder (see above for missing and bad files).
    static ReadResult read(const std::string& path);
    // Writes `data` atomically; false (with a printed line) when the file cannot be written.
    static bool write(const Value& data, const std::string& path);

    bool save_game(const Value& data, const std::string& path = names::kSaveFile) { return write(data, path); }
    Value load_game(const std::string& path = names::kSaveFile) { return read(path).data; }
    Value load_save_cachee() { return load_game(names::kHiddenSaveFile); }
    bool save_cachee(const Value& data) { return write(data, names::kHiddenSaveFile); }
};

}  // namespace mir::game
