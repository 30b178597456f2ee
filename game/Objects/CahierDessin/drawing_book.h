// DrawingBook: a drawing grid with its listing of cell files, the state the notebook sheet and the
// posters share (cells, listing, current position) and the operations on it: new drawing, save
// over the current one, clone, delete, export. Node-free, so it is tested on its own; the sheet
// adds the screen, the buttons and the spread-out reading.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Objects/CahierDessin/cell_file.h"

namespace mir {
struct Image;
class Canvas;
}  // namespace mir

namespace mir::game {

class DrawingBook {
public:
    std::string lang = "FR";
    std::string prefix;  // as names carry it ("" or "P_")
    int grid_width = 10, grid_height = 10;
    std::vector<uint32_t> cells;
    std::vector<std::string> configurations;
    int current_index = 0;

    // Sizes the grid (white), takes the language and the prefix (checked, "_" added).
    void setup(int width, int height, const std::string& language, const std::string& file_prefix);
    size_t cell_count() const { return size_t(grid_width) * size_t(grid_height); }
    void fill(uint32_t colour) { cells.assign(cell_count(), colour); }

    bool has_current() const { return current_index >= 0 && current_index < int(configurations.size()); }
    std::string current_name() const { return has_current() ? configurations[size_t(current_index)] : ""; }
    // The display name of the current drawing, or "" when none is current.
    std::string current_display_name() const;

    void load_available_configurations() { configurations = cells::list(); }
    // Reads a listing name whole; prints the reader's line; the cells change only on success.
    cells::ReadStatus read(const std::string& name, std::vector<std::string>& entries) const;
    // Moves to the next / previous entry when there is one (no wrap); true when it moved.
    bool step(int delta);

    // Stores the cells as a new drawing under the smallest free number and makes it current.
    bool save_new();
    // Writes the cells over a listing name; prints the overwrite line on failure.
    bool overwrite(const std::string& name);
    // Exports the current drawing as a picture named by its own number, and copies it for
    // `os_name`. Prints what the export and the copy did.
    void export_png(const std::string& os_name) const;
    // Stores `screen` and the cells under the smallest clone number free of both files and makes
    // the clone current; false (" :-( ") when the picture cannot be stored.
    bool clone(const Image& screen);
    // Deletes the current drawing (see cells::remove), then fixes the position and the listing.
    cells::DeleteStatus remove_current();
    // Draws the cells as squares of `cell_size` pixels from the origin.
    void draw(Canvas& c, double cell_size) const;

private:
    void make_current(const std::string& name);
};

}  // namespace mir::game
