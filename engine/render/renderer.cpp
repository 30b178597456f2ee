/*
 * Draws the scene tree through a replaceable backend. draw_frame refreshes the view, runs the
 * hooks, flattens the tree into a sorted list with collect_draw_list, and then draws it item by
 * item, fitting the glow pass in between layers. The glow settings come from the WorldEnvironment
 * found in the tree. The tick of the last draw is remembered, so capture_screen draws again only
 * when the frame is out of date.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/canvas_layer.h"
#include "engine/render/view.h"

namespace mir {

// ---- SoftwareBackend ------------------------------------------------------------------------

SoftwareBackend::SoftwareBackend() : frame_(kViewportWidth, kViewportHeight, 0xff000000u), canvas_(&frame_) {}

Canvas& SoftwareBackend::begin_frame(Color clear) {
    Color c = clear;
    // The frame is opaque whatever alpha the clear colour has.
    c.a = 1;
    frame_.fill(c);
    canvas_.set_target(&frame_);
    return canvas_;
}

void SoftwareBackend::apply_glow(const GlowSettings& g) {
    if (!g.active()) return;
    add_glow(frame_, compute_glow(frame_, g));
}

// ---- draw list ------------------------------------------------------------------------------

namespace {

constexpr int kZMin = -4096, kZMax = 4096;

// Walks the tree depth first and records visible items with the keys the sort needs. Inherited
// state travels down in a Ctx passed by const reference and copied before it changes, so siblings
// do not affect each other.
struct Collector {
    struct Entry {
        DrawItem d;
        int layer_order;
        size_t order;
    };
    std::vector<Entry> out;
    int layer_count = 0;

    struct Ctx {
        const CanvasLayer* layer = nullptr;
        int layer_index = 0;
        // The world canvas has -1 and layers count from 0, so at equal layer index the world is
        // drawn first. A layer with a negative index still sorts before the world.
        int layer_order = -1;
        bool visible = true;
        Color modulate{1, 1, 1, 1};
        int z = 0;
    };

    void visit(Node* n, const Ctx& ctx) {
        if (auto* layer = dynamic_cast<CanvasLayer*>(n)) {
            if (!layer->visible) return;
            // A fresh context: visibility, tint and z of the nodes above do not reach into a
            // layer.
            Ctx c;
            c.layer = layer;
            c.layer_index = layer->layer;
            c.layer_order = layer_count++;
            children(n, c, false);
            return;
        }
        auto* ci = dynamic_cast<CanvasItem*>(n);
        if (!ci) {
            // A plain node breaks the item chain: visibility, tints and z start afresh below it.
            Ctx c = ctx;
            // Only the inherited item state is reset; the node stays in the canvas layer it was
            // in.
            c.visible = true;
            c.modulate = {1, 1, 1, 1};
            c.z = 0;
            children(n, c, false);
            return;
        }
        Ctx c = ctx;
        c.visible = ctx.visible && ci->is_visible();
        c.modulate = ci->modulate * ctx.modulate;
        // Under a parent at z 5, a z_index of 2 gives 7 when relative and 2 when absolute.
        c.z = std::clamp((ci->z_as_relative ? ctx.z : 0) + ci->z_index, kZMin, kZMax);
        children(n, c, true);  // behind-parent children first
        // A hidden item is left out but its children are still walked, since a plain node or
        // CanvasLayer below it starts visible again.
        if (c.visible) out.push_back({{ci, ctx.layer, ctx.layer_index, c.z, c.modulate}, ctx.layer_order, out.size()});
        children(n, c, false);
    }

    // Visits the children whose behind flag matches; nodes that are not canvas items count as in
    // front. An item calls this once on each side of recording itself, which sets the tree order.
    void children(Node* n, const Ctx& c, bool behind) {
        for (size_t i = 0; i < n->get_child_count(); ++i) {
            Node* ch = n->get_child(i);
            auto* item = dynamic_cast<CanvasItem*>(ch);
            bool is_behind = item && item->show_behind_parent;
            if (behind != is_behind) continue;
            visit(ch, c);
        }
    }
};

}  // namespace

std::vector<DrawItem> collect_draw_list(SceneTree& tree) {
    Collector col;
    col.visit(tree.root(), {});
    std::stable_sort(col.out.begin(), col.out.end(), [](const Collector::Entry& a, const Collector::Entry& b) {
        if (a.d.layer_index != b.d.layer_index) return a.d.layer_index < b.d.layer_index;
        // Compared before z, so two layers with the same index never interleave their items.
        if (a.layer_order != b.layer_order) return a.layer_order < b.layer_order;
        if (a.d.z != b.d.z) return a.d.z < b.d.z;
        return a.order < b.order;
    });
    std::vector<DrawItem> list;
    list.reserve(col.out.size());
    for (auto& e : col.out) list.push_back(e.d);
    return list;
}

// ---- Renderer -------------------------------------------------------------------------------

namespace {
std::vector<Renderer::BeforeDrawHook>& before_draw_hooks() {
    // Built on first call, so static initialisers elsewhere can register hooks whatever order they
    // run in.
    static std::vector<Renderer::BeforeDrawHook> hooks;
    return hooks;
}
}  // namespace

void Renderer::add_before_draw_hook(BeforeDrawHook h) {
    auto& hooks = before_draw_hooks();
    if (h && std::find(hooks.begin(), hooks.end(), h) == hooks.end()) hooks.push_back(h);
}

Renderer::Renderer() : backend_(std::make_unique<SoftwareBackend>()) { order = 100; }
Renderer::~Renderer() = default;

void Renderer::set_backend(std::unique_ptr<RenderBackend> b) {
    // Null is ignored, so there is a backend at all times.
    if (b) backend_ = std::move(b);
}

void Renderer::on_draw() {
    if (drawing_enabled) draw_frame();
}

void Renderer::draw_frame() {
    if (!tree) return;
    tree->service<ViewService>().refresh_view();
    // A hook must not register another one, as growing the vector would invalidate this loop.
    for (BeforeDrawHook h : before_draw_hooks()) h(*tree);
    // The list holds plain pointers, so its items must stay alive until the loop below ends.
    std::vector<DrawItem> list = collect_draw_list(*tree);

    GlowSettings glow;
    if (WorldEnvironment* env = WorldEnvironment::find(*tree)) glow = env->glow();
    // Inactive glow counts as done, which turns off both calls below.
    bool glow_done = !glow.active();

    Canvas& canvas = backend_->begin_frame(clear_color);
    const Transform2D world = tree->view().canvas_transform;
    const CanvasLayer* cur_layer = nullptr;
    Transform2D layer_xform = world;
    for (const DrawItem& d : list) {
        // The list ascends by layer index, so this fires once, ahead of the first item above the
        // limit: with max_layer 0 and layers 0, 0, 1 it runs before the third item.
        if (!glow_done && d.layer_index > glow.max_layer) {
            backend_->apply_glow(glow);
            glow_done = true;
        }
        if (d.layer != cur_layer) {
            cur_layer = d.layer;
            layer_xform = cur_layer ? cur_layer->screen_transform() : world;
        }
        // The right-hand side applies first: item to canvas, then canvas to screen.
        canvas.transform = layer_xform * d.item->get_global_transform();
        // self_modulate joins only here, so it never reaches the children through the collected
        // tint.
        Color m = d.modulate * d.item->self_modulate;
        canvas.modulate = m;
        canvas.blend = int(d.item->blend_mode);
        d.item->draw(canvas);
    }
    // No item lay above max_layer, so the glow is still due.
    if (!glow_done) backend_->apply_glow(glow);
    backend_->end_frame();
    items_drawn_ = list.size();
    ++frames_drawn_;
    drawn_tick_ = int64_t(tree->frame());
}

Image Renderer::capture() { return backend_->read_frame(); }

Image Renderer::capture_screen() {
    // Without a tree, or when this tick is already drawn, the last frame is returned as it is.
    if (tree && (frames_drawn_ == 0 || drawn_tick_ != int64_t(tree->frame()))) draw_frame();
    return capture();
}

bool Renderer::screenshot(const std::string& path, std::string* err) {
    Image img = capture_screen();
    if (img.empty()) {
        if (err) *err = "no frame to save";
        return false;
    }
    return img.save_png(path, err);
}

bool Renderer::save_png(const std::string& path, std::string* err) {
    Image img = capture();
    if (img.empty()) {
        if (err) *err = "no frame to save";
        return false;
    }
    return img.save_png(path, err);
}

// ---- WorldEnvironment -----------------------------------------------------------------------

GlowSettings WorldEnvironment::glow() const {
    GlowSettings g;
    g.enabled = glow_enabled;
    g.intensity = glow_intensity;
    g.bloom = glow_bloom;
    g.hdr_threshold = glow_hdr_threshold;
    g.strength = glow_strength;
    g.max_layer = canvas_max_layer;
    return g;
}

// Takes the first match in the group that enter_tree joins. With null, draw_frame keeps the
// default GlowSettings.
WorldEnvironment* WorldEnvironment::find(SceneTree& tree) {
    for (Node* n : tree.get_nodes_in_group(kGroup))
        if (auto* e = dynamic_cast<WorldEnvironment*>(n)) return e;
    return nullptr;
}

// The fields are bound directly; draw_frame reads them through glow() each time, so a change shows
// in the next drawn frame.
MIR_REGISTER_ENGINE(WorldEnvironment, "WorldEnvironment") {
    c.property("glow_enabled", &WorldEnvironment::glow_enabled);
    c.property("glow_intensity", &WorldEnvironment::glow_intensity);
    c.property("glow_bloom", &WorldEnvironment::glow_bloom);
    c.property("glow_hdr_threshold", &WorldEnvironment::glow_hdr_threshold);
    c.property("glow_strength", &WorldEnvironment::glow_strength);
    c.property("canvas_max_layer", &WorldEnvironment::canvas_max_layer);
}

}  // namespace mir
