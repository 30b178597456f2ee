/*
 * Builds a hanging chain from the top down in one pass, placing each link and pinning it to the
 * piece before it. `previous` carries the chain along and moves on only when a link exists, so a
 * gap is bridged by pinning the next piece to the last one made. The end piece is already in the
 * scene and takes the last turn of the loop.
 */
#include "game/Objects/Lumieres/lumiere_chaine/Chaine.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/pin_joint_2d.h"
#include "engine/scene/scene_file.h"

namespace mir::game {

int Chaine::build() {
    auto* top = get_node_as<Node2D>("chaine_maillon_fixe");
    auto* end = get_node_as<Node2D>("chaine_maillon_fixe2");
    if (!top || nombre_maillons < 1) return 0;
    const std::string& scene = maillon_scene;
    Node2D* previous = top;
    int made = 0;
    // Set at the first failure, so the scene is not tried again and the message appears once.
    bool link_missing = false;
    for (int64_t i = 0; i < nombre_maillons; ++i) {
        const bool last = i == nombre_maillons - 1;
        Node2D* link = nullptr;
        if (last) {
            link = end;
        } else if (!link_missing) {
            std::string err;
            std::unique_ptr<Node> n = instance_scene(scene, &err);
            // The cast also gives null when nothing was loaded, so a failed load and a scene of
            // the wrong type end here alike.
            if (!dynamic_cast<Node2D*>(n.get())) {
                print(get_name(), ": the link scene \"", scene, "\" does not load (", err, "); only the end piece hangs");
                link_missing = true;
            } else {
                n->set_name("Maillon" + std::to_string(i));
                link = static_cast<Node2D*>(add_child(std::move(n)));
            }
        }
        if (!link) continue;
        if (auto* body = dynamic_cast<RigidBody2D*>(link)) {
            body->set_linear_damp(5);
            body->set_angular_damp(5);
            body->set_mass(10);
        }
        // Height is counted from the top link by index, not from the previous link: five links sit
        // at 0, 8, 16, 24 and 32 px. An end piece hanging alone therefore still goes to 32.
        link->set_position({top->get_position().x, top->get_position().y + kSpacing * double(i)});
        // A chain of one link gets no extra drop; with five links and a drop of 8 the end piece
        // sits at 40.
        if (last && nombre_maillons >= 2) link->set_position(link->get_position() + Vector2{0, end_drop()});
        auto joint = std::make_unique<PinJoint2D>();
        joint->set_name("Pin" + std::to_string(i));
        joint->set_position(previous->get_position() + Vector2{4, 0});
        // The joint goes into the tree before its paths are taken, since they are relative to the
        // joint itself.
        PinJoint2D* j = add(std::move(joint));
        j->set_node_a(j->get_path_to(previous));
        j->set_node_b(j->get_path_to(link));
        previous = link;
        ++made;
    }
    // Five links with all pieces present give 5; if the link scene fails, only the end piece
    // counts and the result is 1.
    return made;
}

MIR_REGISTER_SCRIPT(Chaine, "Objects/Lumieres/lumiere_chaine/Chaine") {
    c.property("nombre_maillons", &Chaine::nombre_maillons).exported();
    c.property("maillon_scene", &Chaine::maillon_scene).exported();
    c.method("build", &Chaine::build);
}
MIR_REGISTER_SCRIPT(Chaine_Lumiere, "Objects/Lumieres/lumiere_chaine/Chaine_Lumiere") {
    c.property("nombre_maillons", &Chaine::nombre_maillons).exported();
    c.property("maillon_scene", &Chaine::maillon_scene).exported();
    c.method("build", &Chaine::build);
}

}  // namespace mir::game
