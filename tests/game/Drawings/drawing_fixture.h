// Fixtures of the drawing tests: a hero stand-in that counts the verbs the drawing objects call
// on him, and a level built from scene text around it.
#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"
#include "game/support/game_fixture.h"

namespace mir::test {

class DrawHero : public KinematicBody2D {
    MIR_CLASS(DrawHero, KinematicBody2D)
public:
    DrawHero() {
        set_name("Player");
        add_to_group("player");
    }
    int volant = 0, de_volant = 0, dances = 0, shocks = 0, shakes = 0, menu_on = 0, menu_off = 0;
    void Volant() { ++volant; }
    void deVolant() { ++de_volant; }
    void mirdolan_danse_boom() { ++dances; }
    void electrocute() { ++shocks; }
    void apply_shake() {}
    void apply_mini_shake() { ++shakes; }
    void Mode_Radio_Cassettte_ON() { ++menu_on; }
    void Mode_Radio_Cassettte_OFF() { ++menu_off; }
    void Pause_post_dialogue() {}
};

// A roaming robot as the chains see it: counts its controlled walks.
class DrawRobot : public KinematicBody2D {
    MIR_CLASS(DrawRobot, KinematicBody2D)
public:
    int stops = 0, releases = 0;
    void stop() { ++stops; }
    void fin_controle_de_q() { ++releases; }
};

// A concrete wall that counts its knocks.
class DrawWall : public Node2D {
    MIR_CLASS(DrawWall, Node2D)
public:
    int knocks = 0;
    void Toc_toc_toc() { ++knocks; }
};

class DrawingTest : public GameTest {
protected:
    // A level holding `children` (scene JSON node list) and, unless `with_hero` is false, the
    // stand-in hero at the origin.
    Node* level(const std::string& children, bool with_hero = true);
    Node* node(const std::string& path) { return tree->current_scene()->get_node(path); }
    template <class T>
    T* node_as(const std::string& path) {
        return tree->current_scene()->get_node_as<T>(path);
    }
    DrawHero* draw_hero() { return dynamic_cast<DrawHero*>(tree->get_first_node_in_group("player")); }
    // Writes a drawing cell file of w x h cells, black where `black(x, y)`.
    template <class F>
    void write_drawing(const std::string& name, int w, int h, F black);
};

}  // namespace mir::test

#include "game/Objects/CahierDessin/cell_file.h"

namespace mir::test {

template <class F>
void DrawingTest::write_drawing(const std::string& name, int w, int h, F black) {
    std::vector<uint32_t> c(size_t(w) * size_t(h), game::cells::kWhite);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (black(x, y)) c[size_t(y) * size_t(w) + size_t(x)] = game::cells::kBlack;
    write_user_file(name, game::cells::encode(c));
}

}  // namespace mir::test
