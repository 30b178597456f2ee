/*
 * Pulls the chain's end link towards a target and feeds one side of an election while a body is
 * being pumped. player_reference holds the target: the zones set it to an entering body, and
 * go_home() sets it back to the rest point "Point_retour". physics_process() closes the distance,
 * and draw() fills the gap with links. Separately, the pump zone drives pump_start() and
 * pump_end(), which switch the lines, sounds, light and vote timer for the side chosen by
 * `vote_plus`. Groups, stopping distance and sound count come from kind().
 */
#include "game/Objects/Cordes/EnergyChain.h"

#include <cmath>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"
#include "game/common/names.h"

namespace mir::game {

namespace {

Node* arg_node(const Args& a) { return a.empty() ? nullptr : a[0].as_noderef().get(); }

double length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

// Variants override this to change whom the chain serves. The object is static, so the returned
// reference outlives the call and is shared by the instances.
const ChainKind& EnergyChain::kind() const {
    static const ChainKind k{
        {names::kPlayer, names::kEnemies}, {names::kPlayer, names::kHoming}, {names::kPlayer, names::kEnemies}, 120, 2};
    return k;
}

Node2D* EnergyChain::final_link() const { return get_node_as<Node2D>("chaine_maillon_fixe2"); }

void EnergyChain::ready() {
    auto connect_zone = [this](const std::string& path) {
        Node* z = get_node_or_null(path);
        if (!z) return;
        z->connect("body_entered", Callable::bound(this, [this](const Args& a) { _on_zone_entered(arg_node(a)); }));
        z->connect("body_exited", Callable::bound(this, [this](const Args& a) { _on_zone_exited(arg_node(a)); }));
    };
    // The zone on the end link travels with it and the other belongs to the chain itself, yet both
    // feed the same handlers, so entering either one sets the target.
    connect_zone("chaine_maillon_fixe2/zone_colle");
    connect_zone("zone_action");
    if (Node* z = get_node_or_null("chaine_maillon_fixe2/zone_pompe")) {
        z->connect("body_entered",
                   Callable::bound(this, [this](const Args& a) { _on_zone_pompe_body_entered(arg_node(a)); }));
        z->connect("body_exited",
                   Callable::bound(this, [this](const Args& a) { _on_zone_pompe_body_exited(arg_node(a)); }));
    }
    if (Node* t = get_node_or_null("TimerVote")) t->connect("timeout", Callable(this, "_on_TimerVote_timeout"));
    // All three sounds are wired whatever kind().sounds says. One that was never played does not
    // finish, so the extra connection stays idle.
    for (int i = 1; i <= 3; ++i)
        if (Node* s = get_node_or_null("chaine_maillon_fixe2/Casques/Son" + std::to_string(i)))
            s->connect("finished", Callable::bound(this, [this, i](const Args&) { _on_sound_finished(i); }));
    setup();
}

void EnergyChain::setup() {
    if (Node2D* l = final_link()) l->set_position({l->get_position().x, double(position_depart)});
    player_reference = NodeRef(get_node_or_null("Point_retour"));
    // Following starts switched on with the rest point as target, so the link moves there from
    // position_depart by itself.
    is_following_player = true;
    light(false);
}

// is_following_player is left alone, because the way back uses the same movement code. Clearing
// followed_body_ marks that the target is no longer a body whose loss needs handling.
void EnergyChain::go_home() {
    player_reference = NodeRef(get_node_or_null("Point_retour"));
    followed_body_ = false;
}

bool EnergyChain::in_any(Node* body, const std::vector<std::string>& groups) {
    if (!body) return false;
    for (const auto& g : groups)
        if (body->is_in_group(g)) return true;
    return false;
}

void EnergyChain::physics_process(double dt) {
    if (!is_following_player) return;
    Node2D* link = final_link();
    if (!link) return;
    auto* t = dynamic_cast<Node2D*>(player_reference.get());
    if (!t) {
        // The followed body was freed: cut the side once and go home.
        if (!target_lost_ && followed_body_) {
            target_lost_ = true;
            stop_pompage();
            go_home();
        }
        return;
    }
    const Vector2 from = link->get_global_position(), to = t->get_global_position();
    const Vector2 d = to - from;
    const double dist = length(d);
    // Guards the division below when the link already sits on its target.
    if (dist < 1e-9) return;
    const Vector2 dir = d * (1.0 / dist);
    // The rest point is reached; a followed body is closed in on to the stopping distance.
    const bool home = t == get_node_or_null("Point_retour");
    // On the way home the link stops once a single step would reach or pass the point, which keeps
    // it from swinging back and forth around it. Behind a body with a stopping distance of 120, it
    // moves at 121 and halts at 120.
    if (home ? dist <= kSpeed * dt : dist <= kind().stop_distance) return;
    link->set_global_position(from + dir * (kSpeed * dt));
    after_move(link, dir);
    update();
}

void EnergyChain::draw(Canvas& c) {
    auto* fixed = get_node_as<Node2D>("chaine_maillon_fixe");
    Node2D* end = final_link();
    if (!draws_links() || !fixed || !end) return;
    const Vector2 a = fixed->get_position(), b = end->get_position();
    const double len = length(b - a);
    // One link per 8 units, ends excluded: a length of 80 gives n = 10 and draws links 1 to 9, odd
    // ones steel and even ones shine. Below 16 the loop does not run, so n = 0 is never divided
    // by.
    const int n = int(len / 8.0);
    const Color steel{0.36f, 0.36f, 0.48f, 1.f}, shine{0.79f, 0.76f, 0.71f, 1.f};
    for (int i = 1; i < n; ++i) {
        const Vector2 p = a + (b - a) * (double(i) / double(n));
        c.draw_rect(Rect2{{p.x - 3, p.y - 3}, {6, 6}}, i % 2 ? steel : shine, false, 2.0);
    }
}

// The latest matching body takes over the target, even if another one was being followed.
void EnergyChain::_on_zone_entered(Node* body) {
    if (!in_any(body, kind().follow)) return;
    player_reference = NodeRef(body);
    followed_body_ = true;
    target_lost_ = false;
    is_following_player = true;
}

// Release has its own group list, so being followed does not by itself mean that leaving sends the
// link home.
void EnergyChain::_on_zone_exited(Node* body) {
    if (in_any(body, kind().release)) zone_left(body);
}

void EnergyChain::zone_left(Node*) { go_home(); }

// Members of the group without the method are skipped, so mixed groups are fine.
void EnergyChain::call_group(const std::string& group, const char* method) {
    if (!get_tree()) return;
    for (Node* n : get_tree()->get_nodes_in_group(group))
        if (n->has_method(method)) n->call(method);
}

void EnergyChain::light(bool on) { util::set_shown(this, "chaine_maillon_fixe2/Lumiere", on); }

void EnergyChain::_on_zone_pompe_body_entered(Node* body) {
    if (in_any(body, kind().pump)) pump_start(body);
    // This call is outside the group test: a body that has "stop" receives it even when it is not
    // pumped. The exit handler treats "fin_controle_de_q" the same way.
    if (body && body->has_method("stop")) body->call("stop");
}

void EnergyChain::_on_zone_pompe_body_exited(Node* body) {
    if (in_any(body, kind().pump)) pump_end();
    if (body && body->has_method("fin_controle_de_q")) body->call("fin_controle_de_q");
}

void EnergyChain::pump_start(Node* body) {
    // The flag must be up while the sounds play, since _on_sound_finished() restarts them only
    // then.
    pompage_en_cours = true;
    light(true);
    util::play_animation(this, "chaine_maillon_fixe2/Casques/AnimationPlayer", "pompe");
    for (int i = 1; i <= kind().sounds; ++i)
        util::play_sound(this, "chaine_maillon_fixe2/Casques/Son" + std::to_string(i));
    if (body && body->has_method("suce_cerveau")) body->call("suce_cerveau");
    if (get_tree())
        for (Node* n : get_tree()->get_nodes_in_group(side_group()))
            if (n->has_method("start")) {
                n->call("start");
                if (!vote_plus) util::play_sound(this, "chaine_maillon_fixe2/Casques/Son1");
            }
    call_group(names::kTwoFedLines, vote_plus ? "start_plus" : "start_moins");
    // A timer already running is left alone, so a second body entering does not push back the next
    // vote.
    if (auto* t = get_node_as<Timer>("TimerVote"); t && t->is_stopped()) t->start();
}

// Son3 is not stopped here: it plays to its end and, with the flag down, is not restarted.
void EnergyChain::pump_end() {
    auto stop_sound = [this](int i) {
        if (auto* s = get_node_as<AudioVoice>("chaine_maillon_fixe2/Casques/Son" + std::to_string(i))) s->stop();
    };
    stop_sound(2);
    stop_sound(1);
    pompage_en_cours = false;
    if (auto* t = get_node_as<Timer>("TimerVote")) t->stop();
    light(false);
    util::play_animation(this, "chaine_maillon_fixe2/Casques/AnimationPlayer", "stop");
    cut_side();
    stop_sound(1);
}

// Mirrors the start calls of pump_start(), so `vote_plus` must not change during pumping, or the
// side cut would not be the side started.
void EnergyChain::cut_side() {
    call_group(side_group(), "stop");
    call_group(names::kTwoFedLines, vote_plus ? "coupe_plus" : "coupe_moins");
}

// Cuts the side without needing a body, which is why physics_process() can use it once the
// followed one has been freed.
void EnergyChain::stop_pompage() {
    ++stop_pompage_calls_;
    if (auto* t = get_node_as<Timer>("TimerVote")) t->stop();
    light(false);
    cut_side();
    if (auto* s = get_node_as<AudioVoice>("chaine_maillon_fixe2/Casques/Son1")) s->stop();
}

// The timer starts with the pumping, so the first vote comes only after a full interval.
void EnergyChain::_on_TimerVote_timeout() {
    call_group(names::kElection, vote_plus ? "nouveau_vote_plus" : "nouveau_vote_moins");
}

// Looping is done by hand: the sound is restarted first, then on_loop() tells the variant which
// one came round.
void EnergyChain::_on_sound_finished(int index) {
    if (!pompage_en_cours) return;
    util::play_sound(this, "chaine_maillon_fixe2/Casques/Son" + std::to_string(index));
    on_loop(index);
}

// `_on_TimerVote_timeout` has to stay registered because ready() connects it by name. The zone and
// sound handlers are bound as lambdas and need no entry.
MIR_REGISTER_SCRIPT(EnergyChain, "Objects/Cordes/EnergyChain") {
    c.property("vote_plus", &EnergyChain::vote_plus).exported();
    c.property("position_depart", &EnergyChain::position_depart).exported();
    c.property("is_following_player", &EnergyChain::is_following_player);
    c.property("pompage_en_cours", &EnergyChain::pompage_en_cours);
    c.method("stop_pompage", &EnergyChain::stop_pompage);
    c.method("_on_TimerVote_timeout", &EnergyChain::_on_TimerVote_timeout);
}

}  // namespace mir::game
