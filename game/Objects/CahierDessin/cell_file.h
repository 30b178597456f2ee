// Drawing cell files: one JSON text file per drawing in the user folder, a single-line array of
// colour strings ("ff000000"), one per cell, row by row. This module owns the names (language,
// prefix, number, clone tag), the listing, the reader (whole file or nothing), the writer, the
// choice of a free number, the deletion rule for "protected_" names and the PNG export with its
// copy in a folder the player can reach. The notebook sheet, the posters, the Life grids and the
// barrel organ all go through it.
//
// Names are relative to the user folder (or, for the stock posters, to the content folder); the
// OS layer refuses any name that would leave it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/common/names.h"

namespace mir {
struct Image;
}

namespace mir::game::cells {

// Fixed names and values of the cell files.
inline constexpr const char* kConfigSuffix = names::kDrawingSuffix;
inline constexpr const char* kProtectedPrefix = "protected_";
inline constexpr const char* kLiveCell = "ff000000";
inline constexpr uint32_t kBlack = 0xff000000u;
inline constexpr uint32_t kWhite = 0xffffffffu;
// A cell file larger than this is refused unread.
inline constexpr size_t kMaxFileBytes = size_t(1) << 20;

// "dessin" for "FR", "drawing" for every other language.
std::string word(const std::string& lang);
// The prefix as names carry it: "" stays "", P becomes "P_". A prefix holding "/", "\", ".." or a
// control character is refused with one line and gives "".
std::string name_prefix(const std::string& file_prefix);
// prefix + word + n + "_config.json".
std::string config_name(const std::string& lang, const std::string& prefix, int n);
// A listing name less "_config.json" ("dessin3").
std::string display_name(const std::string& config);
// The same-stem picture ("dessin3.png").
std::string picture_name(const std::string& config);
// The drawing's own number: the digits that end its display name, or -1.
int drawing_number(const std::string& config);

// Every regular file of the user folder (or of `folder` under it) ending in "_config.json", in
// byte order. Folders and links are left out.
std::vector<std::string> list(const std::string& folder = "");
// The same for a folder of the content package (the stock drawings).
std::vector<std::string> list_content(const std::string& folder);

enum class ReadStatus { Ok, Missing, Unreadable, Invalid, WrongSize };
// Reads a cell file of exactly `count` entries, each eight hex digits, into `entries` (the
// strings as stored). Anything else leaves `entries` untouched.
ReadStatus read(const std::string& name, size_t count, std::vector<std::string>& entries);
ReadStatus read_content(const std::string& name, size_t count, std::vector<std::string>& entries);
// The line a reader prints for a failure (the path is appended where the line takes one).
std::string read_failure_line(ReadStatus s, const std::string& path);
// An entry as a colour 0xAARRGGBB.
uint32_t parse_entry(const std::string& entry);

// The single-line JSON text of the cells (0xAARRGGBB each).
std::string encode(const std::vector<uint32_t>& cells);
bool write(const std::string& name, const std::vector<uint32_t>& cells);

// The smallest N from 1 with no config_name(lang, prefix, N) in the user folder.
int smallest_free_number(const std::string& lang, const std::string& prefix);
// The smallest K from 1 for which neither the picture nor the cell file of the clone exists.
int smallest_free_clone_number(const std::string& lang, const std::string& prefix);

enum class DeleteStatus { Protected, Failed, Deleted };
// Deletes a drawing's cell file and its same-stem picture (export pictures stay). Prints the
// lines of each step.
DeleteStatus remove(const std::string& config);

// One RGB pixel per cell: black where the cell is exactly opaque black, white elsewhere.
Image export_image(const std::vector<uint32_t>& cells, int width, int height);
// The export's name in the user folder: prefix + "_mon_beau_dessin_" + i + ".png" (English:
// "_my_beautifull_drawing_").
std::string export_name(const std::string& lang, const std::string& prefix, int i);
// Whether a system gets a copy of each export ("Android", "Windows", "X11") and where: `path` is
// left "" when that system's folder is unknown (no external storage set), and the copy fails.
bool export_copy_path(const std::string& os_name, int i, std::string& path);
// Writes PNG bytes to a path outside the user folder: atomically, into an existing folder only,
// never through a link or over a folder.
bool write_outside(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace mir::game::cells
