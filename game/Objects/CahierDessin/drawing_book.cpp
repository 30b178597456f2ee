/*
 * Keeps a grid of colours in memory and moves it to and from numbered cell files, whose names,
 * checks and disk access are left to the cells functions. The grid is one flat array, row after
 * row, sized by setup(), which must run before the cells are drawn, saved or exported. The current
 * drawing is a position in the listing, so whatever adds or removes a file reloads the listing and
 * finds the position again.
 */
#include "game/Objects/CahierDessin/drawing_book.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"

namespace mir::game {

// Negative sizes become 0, so cell_count() cannot wrap when it casts them to size_t. fill() comes
// last because it sizes the array from the new width and height.
void DrawingBook::setup(int width, int height, const std::string& language, const std::string& file_prefix) {
    grid_width = std::max(0, width);
    grid_height = std::max(0, height);
    lang = language;
    prefix = cells::name_prefix(file_prefix);
    fill(cells::kWhite);
}

std::string DrawingBook::current_display_name() const {
    return has_current() ? cells::display_name(current_name()) : "";
}

// Fills entries and leaves the book's own cells alone. A wrong entry count prints the line of an
// invalid file, but the caller still receives WrongSize.
cells::ReadStatus DrawingBook::read(const std::string& name, std::vector<std::string>& entries) const {
    const cells::ReadStatus s = cells::read(name, cell_count(), entries);
    print(cells::read_failure_line(s == cells::ReadStatus::WrongSize ? cells::ReadStatus::Invalid : s,
                                   OS::get().user_path(name)));
    return s;
}

// From -1 (nothing current) a step of +1 reaches the first entry, while -1 is refused.
bool DrawingBook::step(int delta) {
    const int to = current_index + delta;
    if (to < 0 || to >= int(configurations.size())) return false;
    current_index = to;
    return true;
}

// Reloads before searching, as a new file can land anywhere in byte order: "dessin10_config.json"
// sorts before "dessin2_config.json". A name not listed leaves -1, so has_current() is false.
void DrawingBook::make_current(const std::string& name) {
    load_available_configurations();
    auto it = std::find(configurations.begin(), configurations.end(), name);
    current_index = it == configurations.end() ? -1 : int(it - configurations.begin());
}

// Gaps are reused: with 1 and 3 taken, the drawing becomes 2. A failed write leaves listing and
// position as they were.
bool DrawingBook::save_new() {
    const std::string name = cells::config_name(lang, prefix, cells::smallest_free_number(lang, prefix));
    if (!cells::write(name, cells)) {
        print("Une erreur s'est produite lors de l'enregistrement de la configuration des cellules.");
        return false;
    }
    make_current(name);
    return true;
}

bool DrawingBook::overwrite(const std::string& name) {
    if (cells::write(name, cells)) return true;
    print("Une erreur s'est produite lors de l'écrasement de la configuration des cellules.");
    return false;
}

void DrawingBook::export_png(const std::string& os_name) const {
    // Named by the drawing's own number, so a deletion never makes one drawing's export replace
    // another's; a name without a number falls back to its position.
    const int number = cells::drawing_number(current_name());
    // A drawing named "dessin3" exports with 3 even when it stands first in the listing.
    const int i = number >= 0 ? number : current_index;
    std::vector<uint8_t> bytes;
    if (!cells::export_image(cells, grid_width, grid_height).encode_png(bytes, nullptr, false)) return;
    const std::string name = cells::export_name(lang, prefix, i);
    if (OS::get().write_file(name, bytes.data(), bytes.size()))
        print("Grille exportée enregistrée sous : ", OS::get().user_path(name));
    std::string copy;
    if (!cells::export_copy_path(os_name, i, copy)) return;
    if (cells::write_outside(copy, bytes)) print("Grille exportée aussi dans un dossier accessible sous : ", copy);
    else print("Erreur lors de la sauvegarde dans le dossier accessible.");
}

bool DrawingBook::clone(const Image& screen) {
    const int k = cells::smallest_free_clone_number(lang, prefix);
    const std::string config = cells::config_name(lang, prefix, k);
    const std::string picture = cells::picture_name(config);
    std::vector<uint8_t> bytes;
    if (!screen.encode_png(bytes) || !OS::get().write_file(picture, bytes.data(), bytes.size())) {
        print(" :-( ");
        return false;
    }
    print("L'image a été enregistrée avec succès sous : ", OS::get().user_path(picture));
    if (!cells::write(config, cells))
        print("Une erreur s'est produite lors de l'enregistrement de la configuration des cellules.");
    make_current(config);
    return true;
}

cells::DeleteStatus DrawingBook::remove_current() {
    const std::string name = current_name();
    const cells::DeleteStatus s = cells::remove(name);
    // Erasing the entry leaves the same index on the drawing that followed. If the last of three
    // went, index 2 is clamped to 1; an emptied listing gives -1.
    if (s == cells::DeleteStatus::Deleted) std::erase(configurations, name);
    if (current_index >= int(configurations.size())) current_index = int(configurations.size()) - 1;
    load_available_configurations();
    return s;
}

void DrawingBook::draw(Canvas& c, double cs) const {
    for (int y = 0; y < grid_height; ++y)
        for (int x = 0; x < grid_width; ++x) {
            // With a width of 10, the cell at x = 3, y = 2 is entry 23. Colours are 0xAARRGGBB,
            // hence shifts 16, 8, 0 and 24 for red, green, blue and alpha.
            const uint32_t v = cells[size_t(y) * size_t(grid_width) + size_t(x)];
            const auto channel = [v](int shift) { return float((v >> shift) & 0xff) / 255.f; };
            c.draw_rect(Rect2{{x * cs, y * cs}, {cs, cs}}, Color{channel(16), channel(8), channel(0), channel(24)});
        }
}

}  // namespace mir::game
