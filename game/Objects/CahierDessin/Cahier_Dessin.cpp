/*
 * Holds a small black and white grid, draws it and lets a mouse press flip a cell. `input()` turns
 * the pointer position into grid coordinates, `toggle_at()` changes the cell and asks for a
 * redraw, and `draw()` paints from `cells`. The touch button works apart from this: it saves the
 * whole screen, not the grid.
 */
#include "game/Objects/CahierDessin/Cahier_Dessin.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/scene/input_event.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/CahierDessin/cell_file.h"

namespace mir::game {

void Cahier_Dessin::ready() {
    if (Node* b = get_node_or_null("TouchScreenButton"))
        b->connect("pressed", Callable::bound(this, [this](const Args&) { _on_TouchScreenButton_pressed(); }));
}

void Cahier_Dessin::draw(Canvas& c) {
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Cells are stored row by row: x = 3, y = 2 is index 2 * 10 + 3 = 23, drawn at (30,
            // 20).
            const bool black = cells[size_t(y) * size_t(kSide) + size_t(x)] == cells::kBlack;
            const float v = black ? 0.f : 1.f;
            c.draw_rect(Rect2{{double(x * kCell), double(y * kCell)}, {double(kCell), double(kCell)}},
                        Color{v, v, v, 1.f});
        }
}

void Cahier_Dessin::toggle_at(Vector2 local) {
    // `floor` matters left of and above the grid: -5 / 10 gives -1, which the next test rejects,
    // while a plain cast would give 0 and flip an edge cell. The point (37, 12) gives x = 3, y =
    // 1.
    const int x = int(std::floor(local.x / kCell)), y = int(std::floor(local.y / kCell));
    if (x < 0 || y < 0 || x >= kSide || y >= kSide) return;
    uint32_t& c = cells[size_t(y) * size_t(kSide) + size_t(x)];
    // Any value other than black counts as white and turns black.
    c = c == cells::kBlack ? cells::kWhite : cells::kBlack;
    update();
}

void Cahier_Dessin::input(const InputEvent& e) {
    if (e.kind != InputEvent::Kind::MouseButton || !e.pressed) return;
    // The inverse of the item's screen transform lets the grid be moved or scaled and still flip
    // the cell under the pointer.
    toggle_at(item_to_screen(this).affine_inverse().xform(e.position));
}

bool Cahier_Dessin::_on_TouchScreenButton_pressed() {
    if (!get_tree()) return false;
    std::vector<uint8_t> bytes;
    // The file is written only if the encoding succeeded; a failure of either step ends in the
    // same message and false.
    if (!get_tree()->service<Renderer>().capture_screen().encode_jpg(bytes) ||
        !OS::get().write_file("dessin_1.jpg", bytes.data(), bytes.size())) {
        print(" :-( ");
        return false;
    }
    print("L'image a été enregistrée avec succès sous : ", OS::get().user_path("dessin_1.jpg"));
    return true;
}

MIR_REGISTER_SCRIPT(Cahier_Dessin, "Objects/CahierDessin/Cahier_Dessin") {
    c.method("_on_TouchScreenButton_pressed", &Cahier_Dessin::_on_TouchScreenButton_pressed);
}

}  // namespace mir::game
