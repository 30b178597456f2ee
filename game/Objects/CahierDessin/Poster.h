// Poster: the common base of the drawing posters, a read-only grid of cells that shows a random
// cell file of its folder and another one on `recharge()` (the notebook calls it on the group
// "affiche" after a save). The kinds differ in when they show a drawing; their rules are the
// hooks below. The grid is built once and never grows.
//
// Children used by name: the trigger area `Area2D` (hero entering) and, for the stock poster, the
// notifier `VisibilityNotifier2D`.
#pragma once

#include <string>

#include "engine/scene/node2d.h"
#include "game/Objects/CahierDessin/drawing_book.h"

namespace mir::game {

class Poster : public Node2D {
    MIR_CLASS(Poster, Node2D)
public:
    int64_t grid_width = 50, grid_height = 35, cell_size = 8;
    std::string file_prefix;
    DrawingBook book;

    void ready() override;
    void draw(Canvas& c) override;
    virtual void recharge();
    void _on_Area2D_body_entered(Node* body);

    // Shows a random drawing of the listing (re-reading the listing when it is empty).
    void show_random();

protected:
    virtual void setup();
    virtual void hero_entered() {}
    // The listing and the reader of the poster's folder (the user folder by default).
    virtual void read_listing() { book.load_available_configurations(); }
    virtual cells::ReadStatus read(const std::string& name, std::vector<std::string>& entries);
    // recharge() of the kinds that need two drawings before they change.
    void recharge_with_two();
};

}  // namespace mir::game
