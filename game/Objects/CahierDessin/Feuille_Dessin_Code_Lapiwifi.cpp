/*
 * Shows stock drawings read from the game's content. Poster::ready() calls the overridden setup(),
 * which leads to cestparti(), and `chargee` makes later calls return at once.
 */
#include "game/Objects/CahierDessin/Feuille_Dessin_Code_Lapiwifi.h"

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace mir::game {

void Feuille_Dessin_Code_Lapiwifi::ready() {
    if (Node* v = get_node_or_null("VisibilityNotifier2D")) v->connect("screen_entered", Callable(this, "cestparti"));
    Poster::ready();
}

void Feuille_Dessin_Code_Lapiwifi::cestparti() {
    if (chargee) return;
    chargee = true;
    // Must name the base class: a plain setup() would come back to cestparti(), return at the
    // guard and leave the book without its grid.
    Poster::setup();
    read_listing();
    // On an empty listing show_random() would only read the same folder again.
    if (!book.configurations.empty()) show_random();
}

void Feuille_Dessin_Code_Lapiwifi::hero_entered() {
    cestparti();
    show_random();
}

cells::ReadStatus Feuille_Dessin_Code_Lapiwifi::read(const std::string& name, std::vector<std::string>& entries) {
    const cells::ReadStatus s = cells::read_content(output_path + name, book.cell_count(), entries);
    // Logs success as well as failure. A wrong size is logged as invalid, but the caller still
    // receives the real status.
    print(cells::read_failure_line(s == cells::ReadStatus::WrongSize ? cells::ReadStatus::Invalid : s,
                                   content_path(output_path + name)));
    return s;
}

MIR_REGISTER_SCRIPT(Feuille_Dessin_Code_Lapiwifi, "Objects/CahierDessin/Feuille_Dessin_Code_Lapiwifi") {
    c.property("output_path", &Feuille_Dessin_Code_Lapiwifi::output_path).exported();
    c.property("chargee", &Feuille_Dessin_Code_Lapiwifi::chargee);
    c.method("cestparti", &Feuille_Dessin_Code_Lapiwifi::cestparti);
}

}  // namespace mir::game
