/*
 * Simulates a water surface as a row of springs and handles the bodies that enter it. ready()
 * corrects the settings, builds the springs and fits the detection area; each physics frame then
 * updates the springs, spreads their movement to the neighbours and redraws border and fill from
 * their positions. A spring's "splash" signal comes back to splash(), which adds speed for the
 * next frame to work with. Area entries go through virtual hooks, so a derived pool can change the
 * reactions.
 */
#include "game/Objects/Eau/Scenes/Water_Body.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/render/polygon_2d.h"
#include "engine/scene/scene_file.h"
#include "game/Objects/Eau/Scenes/Water_Spring.h"
#include "game/Objects/Eau/smooth_path_modified.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/replacement.h"

namespace mir::game {

// Corrects the settings in place, so the later code can count on a spring count within the limits
// and a spacing above zero, without which the springs would share one x.
void Water_Body::check_settings() {
    if (spring_number < kMinSprings || spring_number > kMaxSprings) {
        const int64_t clamped = spring_number < kMinSprings ? kMinSprings : kMaxSprings;
        print("Water_Body: spring_number ", spring_number, " is outside ", kMinSprings, "..", kMaxSprings, ", ",
              clamped, " used");
        spring_number = clamped;
    }
    if (distance_between_springs <= 0) {
        print("Water_Body: distance_between_springs ", distance_between_springs, " is not positive, ",
              kDefaultSpacing, " used");
        distance_between_springs = kDefaultSpacing;
    }
}

void Water_Body::ready() {
    check_settings();
    border_ = NodeRef(get_node_as<SmoothPath>("Water_Border"));
    fill_ = NodeRef(get_node_as<Polygon2D>("Water_Polygon"));
    if (auto* border = dynamic_cast<SmoothPath*>(border_.get())) border->width = border_thickness;
    // The exported value is in thousandths: 2 becomes 0.002. The scaling is done once here, so a
    // value set after ready() is taken as already scaled.
    spread /= 1000;
    for (int64_t i = 0; i < spring_number; ++i) {
        std::string error;
        std::unique_ptr<Node> made = instance_scene(names::kWaterSpring, &error);
        // Covers both a failed load and a scene whose root is another type. Either way made holds
        // a Water_Spring afterwards, which the static_cast below relies on.
        if (!dynamic_cast<Water_Spring*>(made.get())) {
            print("Water_Body: the spring scene does not load (", error, "), a spring without a detector is used");
            made = std::make_unique<Water_Spring>();
        }
        auto* spring = static_cast<Water_Spring*>(made.get());
        // Ownership passes to the tree here; the raw pointer was taken first because made is empty
        // afterwards.
        add_child(std::move(made));
        // i is also the spring's place in springs_, the index that splash() looks up.
        spring->initialize(double(i * distance_between_springs), i);
        spring->set_collision_width(double(distance_between_springs));
        spring->connect("splash", Callable(this, "splash"));
        springs_.emplace_back(spring);
    }
    // Whole-number halves: the area spans the springs and `depth` below the surface line.
    const int64_t half_length_px = distance_between_springs * (spring_number - 1) / 2;
    const int64_t half_depth_px = depth / 2;
    const auto half_length = double(half_length_px), half_depth = double(half_depth_px);
    if (auto* area = get_node_as<Node2D>("Water_Body_Area")) {
        if (auto* shape = area->get_node_as<CollisionShape2D>("CollisionShape2D")) {
            // Extents are half sizes, so the same pair serves as centre and extents and the area
            // starts at the origin. With 6 springs 32 px apart, 32 * 5 / 2 = 80: centre at x = 80,
            // reaching from 0 to 160.
            shape->set_position({half_length, half_depth});
            shape->set_extents({half_length, half_depth});
        }
    }
    util::connect_method(this, "Water_Body_Area", "body_entered", "_on_Water_Body_Area_body_entered");
    util::connect_method(this, "Water_Body_Area", "body_exited", "_on_Water_Body_Area_body_exited");
    // Gives the border and fill their shape before the first physics frame.
    update_surface();
}

// Resolves the references anew on each call and leaves out those that no longer yield a spring.
std::vector<Water_Spring*> Water_Body::springs() const {
    std::vector<Water_Spring*> out;
    out.reserve(springs_.size());
    for (const NodeRef& r : springs_)
        if (auto* s = dynamic_cast<Water_Spring*>(r.get())) out.push_back(s);
    return out;
}

void Water_Body::splash(int64_t index, double speed) {
    const std::vector<Water_Spring*> row = springs();
    // An index outside the row is ignored.
    if (index < 0 || index >= int64_t(row.size())) return;
    row[size_t(index)]->velocity += speed;
}

void Water_Body::physics_process(double) {
    const std::vector<Water_Spring*> row = springs();
    // All springs move before any spreading, so the passes below compare heights of the same
    // frame.
    for (Water_Spring* s : row) s->water_update(k, d);
    const size_t n = row.size();
    for (int64_t pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            // The loop writes velocities and leaves heights alone, so each pass adds the same push
            // again. With heights 0 and 10 and spread 0.002, the lower spring gains 0.02 and the
            // higher one loses 0.02 per pass. The index tests keep the two ends from reaching past
            // the row.
            if (i > 0) row[i - 1]->velocity += spread * (row[i]->height - row[i - 1]->height);
            if (i + 1 < n) row[i + 1]->velocity += spread * (row[i]->height - row[i + 1]->height);
        }
    }
    update_surface();
}

void Water_Body::update_surface() {
    auto* border = dynamic_cast<SmoothPath*>(border_.get());
    auto* fill = dynamic_cast<Polygon2D*>(fill_.get());
    std::vector<Vector2> pts;
    for (Water_Spring* s : springs()) pts.push_back(s->get_position());
    // Fewer than two points make no line, so the last shape stays.
    if (pts.size() < 2) return;
    std::vector<Vector2> outline;
    if (border) {
        border->set_points(std::move(pts));
        border->smooth(true);
        // The fill follows the smoothed curve, so its top edge matches the border; without a
        // border it uses the bare spring positions.
        outline = border->samples();
    } else {
        outline = std::move(pts);
    }
    if (!fill) return;
    const double low = fill_bottom();
    const double first_x = outline.front().x, last_x = outline.back().x;
    // The outline runs left to right, so the right corner comes before the left one; swapped, the
    // polygon would cross itself.
    outline.push_back({last_x, low});
    outline.push_back({first_x, low});
    // Copied before the move below empties outline.
    fill->uv = outline;
    fill->polygon = std::move(outline);
}

const char* Water_Body::splash_scene() const { return names::kSplash; }

void Water_Body::splash_at(Node* body) {
    // The splash goes to the root at the body's global position, not under the pool. A body that
    // is no Node2D makes none.
    if (auto* b = dynamic_cast<Node2D*>(body)) replacement::drop_in_root(*this, splash_scene(), b->get_global_position());
}

void Water_Body::hero_entered(Node* body) {
    splash_at(body);
    // The contact lasts until the exit handler calls petrocontact_stop.
    util::call_if_has(body, "petrocontact");
}

void Water_Body::_on_Water_Body_Area_body_entered(Node* body) {
    if (!body) return;
    // The groups are tested independently, so a body in several of them gets each reaction.
    if (body->is_in_group("player")) hero_entered(body);
    if (body->is_in_group("baril")) {
        splash_at(body);
        util::call_if_has(body, "in_water");
    }
    if (body->is_in_group("ennemis")) enemy_entered(body);
}

void Water_Body::_on_Water_Body_Area_body_exited(Node* body) {
    if (body && body->is_in_group("player")) util::call_if_has(body, "petrocontact_stop");
}

MIR_REGISTER_SCRIPT(Water_Body, names::kWaterPool) {
    using W = Water_Body;
    c.property("k", &W::k).exported();
    c.property("d", &W::d).exported();
    c.property("spread", &W::spread).exported();
    c.property("passes", &W::passes);
    c.property("distance_between_springs", &W::distance_between_springs).exported();
    c.property("spring_number", &W::spring_number).exported();
    c.property("depth", &W::depth).exported();
    c.property("bottom", &W::bottom).exported();
    c.property("border_thickness", &W::border_thickness).exported();
    // Registered because ready() connects the springs' signal to it by name.
    c.method("splash", &W::splash);
    c.method("_on_Water_Body_Area_body_entered", &W::_on_Water_Body_Area_body_entered);
    c.method("_on_Water_Body_Area_body_exited", &W::_on_Water_Body_Area_body_exited);
}

}  // namespace mir::game
