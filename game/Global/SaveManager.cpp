/*
 * Resolves a file name inside the user folder, then loads or stores one serialised value there.
 * Both directions treat an empty resolved path as a refused name and stop before touching the
 * disk. Failures come back as a status or as false, with a printed line, and the script methods
 * registered at the end go through the same two functions.
 */
#include "game/Global/SaveManager.h"

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/serialize.h"
#include "engine/os/os.h"
#include "game/common/names.h"

namespace mir::game {

SaveManager::ReadResult SaveManager::read(const std::string& path) {
    ReadResult out;
    std::string full = OS::get().user_path(path);
    if (full.empty()) {
        print("Erreur lors de l'ouverture du fichier de chargement:", path);
        out.status = ReadStatus::Bad;
        return out;
    }
    DecodeResult r = load_value_file(full);
    if (r.ok && r.value.is_dict()) {
        out.data = r.value.as_dict();
        out.status = ReadStatus::Ok;
        return out;
    }
    if (r.missing) {
        print("Fichier de sauvegarde non trouvé");
        out.status = ReadStatus::Missing;
        return out;
    }
    print("Erreur lors de l'ouverture du fichier de chargement:",
          r.ok ? "le contenu n'est pas un dictionnaire" : r.error);
    out.status = ReadStatus::Bad;
    std::string aside = set_aside(full);
    // The new path is the old one plus a suffix, so cutting off the first full.size() characters
    // leaves just that suffix, which is printed after the short name.
    if (!aside.empty()) print("Sauvegarde illisible mise de côté : ", path + aside.substr(full.size()));
    else print("Impossible de mettre de côté la sauvegarde illisible : ", path);
    return out;
}

bool SaveManager::write(const Value& data, const std::string& path) {
    std::string full = OS::get().user_path(path);
    std::string err;
    if (full.empty()) {
        err = "nom refusé : " + path;
    } else if (store_value_file(full, data, &err)) {
        return true;
    }
    print("Erreur lors de l'ouverture du fichier de sauvegarde:", err);
    return false;
}

MIR_REGISTER_SCRIPT(SaveManager, "Global/SaveManager") {
    // Default arguments are not part of a member function pointer's type, so the default path is
    // given again for script calls.
    c.method("save_game", &SaveManager::save_game, {Value(names::kSaveFile)});
    c.method("load_game", &SaveManager::load_game, {Value(names::kSaveFile)});
    c.method("load_save_cachee", &SaveManager::load_save_cachee);
    c.method("save_cachee", &SaveManager::save_cachee);
}

}  // namespace mir::game
