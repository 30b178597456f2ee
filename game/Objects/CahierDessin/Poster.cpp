/*
 * Picks a random drawing from the listing and copies it into the grid. ready() runs the virtual
 * setup() and hooks up the trigger area; derived posters change the source or the moment through
 * the hooks.
 */
#include "game/Objects/CahierDessin/Poster.h"

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/os/random.h"
#include "engine/render/canvas.h"
#include "game/Global/Global.h"
#include "game/common/names.h"

namespace mir::game {

void Poster::ready() {
    if (Node* a = get_node_or_null("Area2D")) a->connect("body_entered", Callable(this, "_on_Area2D_body_entered"));
    setup();
}

void Poster::setup() {
    const Global* g = Global::of(this);
    book.setup(int(grid_width), int(grid_height), g ? g->detect_language() : "FR", file_prefix);
}

void Poster::draw(Canvas& c) { book.draw(c, double(cell_size)); }

cells::ReadStatus Poster::read(const std::string& name, std::vector<std::string>& entries) {
    return book.read(name, entries);
}

// An empty listing is only re-read here, so a drawing appears at the next call at the earliest.
void Poster::show_random() {
    if (book.configurations.empty()) {
        read_listing();
        return;
    }
    // The last index is size - 1, so three drawings give 0 to 2; the return above rules out an
    // empty range.
    book.current_index = int(shared_rng().randi_range(0, int64_t(book.configurations.size()) - 1));
    std::vector<std::string> entries;
    // A failed read keeps the cells on show, although the index has already moved.
    if (read(book.current_name(), entries) != cells::ReadStatus::Ok) return;
    for (size_t i = 0; i < entries.size() && i < book.cells.size(); ++i) book.cells[i] = cells::parse_entry(entries[i]);
    update();
}

void Poster::recharge() { show_random(); }

void Poster::recharge_with_two() {
    // With fewer than two drawings the grid stays unchanged and only the listing is refreshed.
    if (book.configurations.size() >= 2) show_random();
    else read_listing();
}

void Poster::_on_Area2D_body_entered(Node* body) {
    if (body && body->is_in_group(names::kPlayer)) hero_entered();
}

MIR_REGISTER_SCRIPT(Poster, "Objects/CahierDessin/Poster") {
    c.property("grid_width", &Poster::grid_width).exported();
    c.property("grid_height", &Poster::grid_height).exported();
    c.property("cell_size", &Poster::cell_size).exported();
    c.property("file_prefix", &Poster::file_prefix).exported();
    c.method("recharge", &Poster::recharge);
    c.method("_on_Area2D_body_entered", &Poster::_on_Area2D_body_entered);
}

}  // namespace mir::game
