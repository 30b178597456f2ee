/*
 * Names, lists, reads, writes and deletes the drawings' cell files, and turns cells into pictures.
 * A file is a JSON array with one string of eight hex digits per cell: encode() produces it,
 * parse() checks it and parse_entry() turns each string back into a colour. The user's files go
 * through OS and the stock ones through the content folder, but both readers end in the same
 * parse().
 */
#include "game/Objects/CahierDessin/cell_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/os/os.h"
#include "engine/render/image.h"

namespace fs = std::filesystem;

namespace mir::game::cells {

namespace {

bool ends_with(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// parse_entry() depends on this check: std::stoul throws on text without hex digits, and eight
// digits are the most that fit in 32 bits.
bool valid_entry(const nlohmann::json& e) {
    if (!e.is_string()) return false;
    const std::string& s = e.get_ref<const std::string&>();
    return s.size() == 8 && std::all_of(s.begin(), s.end(), is_hex);
}

std::vector<std::string> configs_of(const std::vector<std::string>& files) {
    std::vector<std::string> out;
    for (const auto& f : files)
        if (ends_with(f, kConfigSuffix)) out.push_back(f);
    return out;  // the OS listing is already in byte order
}

// `entries` is replaced only on success, so the caller's list survives a bad file. The length is
// tested before the entries, so an array of the wrong length gives WrongSize even if its strings
// are bad too.
ReadStatus parse(const std::string& text, size_t count, std::vector<std::string>& entries) {
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) return ReadStatus::Invalid;
    if (j.size() != count) return ReadStatus::WrongSize;
    if (!std::all_of(j.begin(), j.end(), valid_entry)) return ReadStatus::Invalid;
    std::vector<std::string> out;
    out.reserve(count);
    for (const auto& e : j) out.push_back(e.get<std::string>());
    entries = std::move(out);
    return ReadStatus::Ok;
}

}  // namespace

std::string word(const std::string& lang) { return lang == "FR" ? "dessin" : "drawing"; }

std::string name_prefix(const std::string& file_prefix) {
    if (file_prefix.empty()) return "";
    // The prefix becomes part of a file name, so separators, ".." and control characters are
    // refused. The cast matters for accented letters: where char is signed, their UTF-8 bytes are
    // negative and would pass for control characters.
    const bool bad = file_prefix.find('/') != std::string::npos || file_prefix.find('\\') != std::string::npos ||
                     file_prefix.find("..") != std::string::npos ||
                     std::any_of(file_prefix.begin(), file_prefix.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    if (bad) {
        print("Préfixe de fichier refusé, les dessins n'en prendront pas : ", file_prefix);
        return "";
    }
    return file_prefix + "_";
}

// For "FR" and n = 3, the prefix "ecole_" gives "ecole_dessin3" followed by the suffix.
std::string config_name(const std::string& lang, const std::string& prefix, int n) {
    return prefix + word(lang) + std::to_string(n) + kConfigSuffix;
}

std::string display_name(const std::string& config) {
    const std::string suffix = kConfigSuffix;
    return ends_with(config, suffix) ? config.substr(0, config.size() - suffix.size()) : config;
}

std::string picture_name(const std::string& config) { return display_name(config) + ".png"; }

// Reads the digits that end the name: "dessin12" gives 12, and a name without final digits gives
// -1. More than nine digits also give -1, since std::stoi throws when the number does not fit an
// int.
int drawing_number(const std::string& config) {
    const std::string stem = display_name(config);
    size_t i = stem.size();
    while (i > 0 && stem[i - 1] >= '0' && stem[i - 1] <= '9') --i;
    if (i == stem.size() || stem.size() - i > 9) return -1;
    return std::stoi(stem.substr(i));
}

std::vector<std::string> list(const std::string& folder) { return configs_of(OS::get().list_regular_files(folder)); }

std::vector<std::string> list_content(const std::string& folder) {
    std::vector<std::string> files;
    if (!is_safe_relative_name(folder)) return files;
    std::error_code ec;
    // The error codes keep the walk from throwing: a folder that cannot be opened gives an empty
    // list, and an error on the way ends the walk with what was found so far.
    for (fs::directory_iterator it(content_path(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (it->is_regular_file(type_ec) && !it->is_symlink(type_ec)) files.push_back(it->path().filename().string());
    }
    // Directory iteration has no set order, so the names are sorted to give the same listing every
    // time.
    std::sort(files.begin(), files.end());
    return configs_of(files);
}

// Tells a file that is not there from one that is there but could not be read. Only text that was
// fully read goes on to parse().
ReadStatus read(const std::string& name, size_t count, std::vector<std::string>& entries) {
    std::string text;
    bool missing = false;
    if (!OS::get().read_file(name, text, &missing, kMaxFileBytes))
        return missing ? ReadStatus::Missing : ReadStatus::Unreadable;
    return parse(text, count, entries);
}

ReadStatus read_content(const std::string& name, size_t count, std::vector<std::string>& entries) {
    if (!is_safe_relative_name(name)) return ReadStatus::Unreadable;
    std::string text;
    bool missing = false;
    if (!read_file(content_path(name), text, kMaxFileBytes, nullptr, &missing))
        return missing ? ReadStatus::Missing : ReadStatus::Unreadable;
    return parse(text, count, entries);
}

std::string read_failure_line(ReadStatus s, const std::string& path) {
    switch (s) {
        case ReadStatus::Ok: return "Configuration des cellules chargée avec succès depuis : " + path;
        case ReadStatus::Missing: return "Le fichier de configuration des cellules n'existe pas : " + path;
        case ReadStatus::Unreadable:
            return "Une erreur s'est produite lors de l'ouverture du fichier de configuration des cellules.";
        case ReadStatus::Invalid: return "La configuration des cellules est invalide ou corrompue.";
        case ReadStatus::WrongSize: return "La configuration des cellules est invalide (mauvaise taille).";
    }
    return {};
}

// Expects an entry already accepted by parse(); other text can make std::stoul throw.
uint32_t parse_entry(const std::string& entry) { return uint32_t(std::stoul(entry, nullptr, 16)); }

std::string encode(const std::vector<uint32_t>& cells) {
    std::string out;
    // Eleven characters a cell: a comma, two quotes and eight digits, plus the two brackets. Two
    // cells reserve 24 and use 23, as the first has no comma. Each piece and its terminator take
    // 12 bytes of `buf`.
    out.reserve(cells.size() * 11 + 2);
    out += '[';
    char buf[16];
    for (size_t i = 0; i < cells.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%s\"%08x\"", i ? "," : "", cells[i]);
        out += buf;
    }
    out += ']';
    return out;
}

bool write(const std::string& name, const std::vector<uint32_t>& cells) {
    return OS::get().write_file(name, encode(cells));
}

// Gaps are filled first: with drawings 1, 2 and 4 on disk the result is 3.
int smallest_free_number(const std::string& lang, const std::string& prefix) {
    int n = 1;
    while (OS::get().file_exists(config_name(lang, prefix, n))) ++n;
    return n;
}

// A number is free only if neither its picture nor its cell file exists. If 1 has a cell file and
// 2 only a picture, the result is 3, so a clone does not replace a picture left behind.
int smallest_free_clone_number(const std::string& lang, const std::string& prefix) {
    int k = 1;
    while (OS::get().file_exists(picture_name(config_name(lang, prefix, k))) ||
           OS::get().file_exists(config_name(lang, prefix, k)))
        ++k;
    return k;
}

// The result speaks for the cell file alone: once that is gone, a picture that is absent or cannot
// be deleted is logged and Deleted is still returned. The protected prefix is tested before the
// disk is touched.
DeleteStatus remove(const std::string& config) {
    OS& os = OS::get();
    if (config.rfind(kProtectedPrefix, 0) == 0) {
        print("Le fichier est protégé et ne peut pas être supprimé : ", config);
        return DeleteStatus::Protected;
    }
    if (config.empty()) return DeleteStatus::Failed;
    const std::string path = os.user_path(config);
    if (!os.file_exists(config) || !os.delete_file(config)) {
        print("Erreur lors de la suppression du fichier de configuration : ", path);
        return DeleteStatus::Failed;
    }
    print("Fichier de configuration supprimé avec succès : ", path);
    const std::string picture = picture_name(config);
    const std::string picture_path = os.user_path(picture);
    if (!os.file_exists(picture)) print("L'image associée n'existe pas : ", picture_path);
    else if (os.delete_file(picture)) print("Image supprimée avec succès : ", picture_path);
    else print("Erreur lors de la suppression de l'image : ", picture_path);
    return DeleteStatus::Deleted;
}

// One pixel per cell. Only cells equal to kBlack are drawn; other colours, and cells beyond the
// end of a short vector, keep the background.
Image export_image(const std::vector<uint32_t>& cells, int width, int height) {
    Image img(width, height, 0xffffffffu);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            if (i < cells.size() && cells[i] == kBlack) img.set_raw(x, y, 0xff000000u);
        }
    return img;
}

std::string export_name(const std::string& lang, const std::string& prefix, int i) {
    return prefix + (lang == "FR" ? "_mon_beau_dessin_" : "_my_beautifull_drawing_") + std::to_string(i) + ".png";
}

// Returns whether this platform has a place for a copy, not whether one was found: when the folder
// is unknown it returns true with `path` empty, which write_outside() then refuses.
bool export_copy_path(const std::string& os_name, int i, std::string& path) {
    const std::string file = "mon_beau_dessin_" + std::to_string(i) + ".png";
    path.clear();
    if (os_name == "Android") {
        const std::string ext = OS::get().get_external_dir();
        if (!ext.empty()) path = ext + "/Pictures/Mirdolan/" + file;
        return true;
    }
    if (os_name == "Windows" || os_name == "X11") {
        const std::string docs = OS::get().get_documents_dir();
        if (!docs.empty()) path = docs + "/" + file;
        return true;
    }
    return false;
}

bool write_outside(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (path.empty()) return false;
    std::error_code ec;
    const fs::path p(path);
    // The folder must already exist; it is not created here.
    if (!fs::is_directory(p.parent_path(), ec)) return false;
    // symlink_status looks at the link itself and not at its target, so a link is recognised and
    // left alone. A path where nothing exists yet passes both tests and is written.
    const fs::file_status st = fs::symlink_status(p, ec);
    if (fs::is_symlink(st) || fs::is_directory(st)) return false;
    return write_file_atomic(path, bytes.data(), bytes.size());
}

}  // namespace mir::game::cells
