/*
 * Builds a row of wagons sized to the saved friends, seats them, and lets the hero's place along
 * the train steer one signed speed for the animation, music, dance beat and "generique" blocks.
 * `ready()` does the seating and connects the signals, but `process()` stays idle until
 * `start_rolling()` sets `active_le_son`. From then on a frame applies `current_speed`, turns the
 * hero's x into `target_speed`, eases the first towards the second and hands the result to
 * `handle_audio()`. The end of the music clears the flag. The small intro train shares only the
 * name banner.
 */
#include "game/Objects/Vehicules/ALE_803/Train_ALe_803_Amis.h"

#include <cmath>

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_voice.h"
#include "engine/dialog/dialog_system.h"
#include "engine/dialog/variables.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/SaveManager.h"
#include "game/Global/save_record.h"
#include "game/UI/STOP_Node/suspension.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

constexpr const char* kTail = "Wagon_Fin";
constexpr const char* kBase = "Wagon_des_amis";
constexpr const char* kPilot = "Wagon_Pilote";

// Null when the child is missing or is no AudioVoice, so callers test the result.
AudioVoice* voice(const Node* n, const char* name) { return dynamic_cast<AudioVoice*>(n->get_node_or_null(name)); }

// 0 stands for "length unknown" (no voice or no stream); `handle_audio()` must not wrap around
// such a length.
double music_length(AudioVoice* m) { return m && m->get_stream() ? m->get_stream()->get_length() : 0.0; }

// A seated friend is a prop: no processing, no groups, no collisions, all the way down.
void freeze(Node* n) {
    zones::set_processing(n, false);
    // The group names are copied first because the loop removes the node from the very groups it
    // walks through.
    for (const std::string& g : std::vector<std::string>(n->get_groups())) n->remove_from_group(g);
    if (auto* c = dynamic_cast<CollisionObject2D*>(n)) {
        c->set_collision_layer(0);
        c->set_collision_mask(0);
    }
    for (Node* child : n->get_children()) freeze(child);
}

}  // namespace

// Without a tree the banner is just " !!!". With "P1" = "L", "P2" unset and "P3" = "a" it is "La
// !!!".
std::string train_name_banner(SceneTree* tree) {
    std::string name;
    if (tree)
        for (int k = 1; k <= 9; ++k) {
            Value v = tree->service<DialogSystem>().get_variable("P" + std::to_string(k));
            if (!v.is_nil()) name += DialogVariables::value_text(v);
        }
    return name + " !!!";
}

// ---- set-up ----------------------------------------------------------------------------------

void Train_ALe_803_Amis::ready() {
    util::play_sound(this, "Son2");
    charger_amis_sauvegardes();
    util::set_caption(this, std::string(kPilot) + "/Nom", train_name_banner(get_tree()));
    if (Node* zone = get_node_or_null("ZOne_playing")) {
        auto on_body = Callable::bound(this, [this](const Args& a) {
            if (!a.empty()) _on_ZOne_playing_body(a[0].as_noderef().get());
        });
        zone->connect("body_entered", on_body);
        zone->connect("body_exited", Callable::bound(this, [this](const Args& a) {
                          Node* b = a.empty() ? nullptr : a[0].as_noderef().get();
                          // `_on_Musique_finished()` clears the flag, so a hero still inside the
                          // zone when the music ends sets the train rolling again by walking out.
                          if (b && b->is_in_group("player") && !active_le_son) start_rolling();
                      }));
    }
    util::on_signal(this, "Timer_Danse", "timeout", [this] { _on_Timer_Danse_timeout(); });
    util::on_signal(this, "Timer_Bouge", "timeout", [this] { _on_Timer_Bouge_timeout(); });
    util::on_signal(this, "Musique", "finished", [this] { _on_Musique_finished(); });
}

// Walks the save as worlds, then each world's "amis" array, and skips whatever has another type,
// so a world without friends adds nothing. The order below matters: the count decides how many
// wagons are made, and `seat()` needs the finished `wagons` list.
void Train_ALe_803_Amis::charger_amis_sauvegardes() {
    std::vector<Dictionary> records;
    Value worlds = SaveManager::read(names::kSaveFile).data.get(save_record::kWorlds);
    if (worlds.is_dict())
        for (const auto& [world, entry] : worlds.as_dict()) {
            if (!entry.is_dict()) continue;
            Value amis = entry.as_dict().get("amis");
            if (!amis.is_array()) continue;
            for (const Value& r : amis.as_array())
                if (r.is_dict()) records.push_back(r.as_dict());
        }
    // Counts the records, not the friends that end up seated: a record passed over by `seat()`
    // still counts here, so the last seats may stay empty.
    nombre_d_amis = int64_t(records.size());
    mettre_a_jour_wagons();
    // Seating starts at index 1, as index 0 is the tail. Both counters are passed by reference and
    // carry on from one record to the next.
    size_t wagon = 1;
    int taken = 0;
    for (const Dictionary& r : records) seat(r, wagon, taken);
}

void Train_ALe_803_Amis::mettre_a_jour_wagons() {
    Node* tail = get_node_or_null(kTail);
    Node* base = get_node_or_null(kBase);
    Node* pilot = get_node_or_null(kPilot);
    // Frees the copies of an earlier call and spares the scene's own three wagons, which are used
    // again below.
    for (const NodeRef& w : wagons)
        if (Node* n = w.get(); n && n != tail && n != base && n != pilot) n->queue_free();
    wagons.clear();
    // If one of the three is missing, `wagons` stays empty and `seat()` then turns every record
    // away.
    if (!tail || !base || !pilot) return;
    // At least 1, because it is the divisor below.
    const int64_t per = std::max<int64_t>(amis_par_wagon, 1);
    // Rounds up what the base wagon cannot hold. With 10 seats, 10 friends give 0 copies, 11 give
    // (1 + 9) / 10 = 1, and 25 give (15 + 9) / 10 = 2.
    const int64_t extra = (std::max<int64_t>(0, nombre_d_amis - per) + per - 1) / per;
    std::vector<NodeRef> copies;
    for (int64_t i = 0; i < extra; ++i) {
        std::unique_ptr<Node> copy = base->duplicate();
        copy->set_name(std::string(kBase) + "_" + std::to_string(i + 1));
        copies.emplace_back(add_child(std::move(copy)));
    }
    wagons.emplace_back(tail);
    for (const NodeRef& c : copies) wagons.push_back(c);
    wagons.emplace_back(base);
    wagons.emplace_back(pilot);
    // Position follows from the place in the list. With two copies and a spacing of 395, the tail
    // is at 0, the copies at 395 and 790, the base at 1185 and the pilot at 1580.
    for (size_t i = 0; i < wagons.size(); ++i)
        if (auto* w = wagons[i].as<Node2D>()) w->set_position({double(i) * espace_entre_wagons, 0});
}

// Puts one saved friend on the next free seat. `taken` moves on only at the very end, so an early
// return leaves the seat to the next record. The copies come before the base wagon in the list, so
// they fill up first.
void Train_ALe_803_Amis::seat(const Dictionary& record, size_t& wagon, int& taken) {
    if (taken >= amis_par_wagon) {
        ++wagon;
        taken = 0;
    }
    if (wagon + 1 >= wagons.size()) return;  // the pilot takes nobody
    Value scene = record.get("scene_path");
    auto& lib = SceneLibrary::get();
    if (!scene.is_string() || !lib.exists(scene.str_ref())) return;  // passed over, the seat stays free
    std::unique_ptr<Node> friend_node = lib.instance(scene.str_ref());
    Node* w = wagons[wagon].get();
    if (!friend_node || !w) return;
    // Frozen before it enters the tree as well, so that it does not arrive there with its groups,
    // collisions and processing still on.
    freeze(friend_node.get());
    friend_node->set_meta("id", record.get("id"));
    // This mark is what `seated()` counts, which keeps the wagon's other children out of the
    // number.
    friend_node->set_meta("siege", Value(true));
    if (auto* f2 = dynamic_cast<Node2D*>(friend_node.get())) f2->set_position({kSeatX[taken], kSeatY});
    Node* added = w->add_child(std::move(friend_node));
    freeze(added);  // its own set-up may have joined groups again
    ++taken;
}

int Train_ALe_803_Amis::seated(size_t i) const {
    Node* w = i < wagons.size() ? wagons[i].get() : nullptr;
    int n = 0;
    if (w)
        for (Node* c : w->get_children()) n += c->has_meta("siege");
    return n;
}

// ---- rolling ---------------------------------------------------------------------------------

void Train_ALe_803_Amis::call_generique(const char* method) {
    for (const NodeRef& r : util::group_members(get_tree(), "generique"))
        if (Node* n = r.get()) util::call_if_has(n, method);
}

// `process()` repeats this every rolling frame, so a block that joins the group late picks up the
// speed too. Blocks without an AnimationPlayer of their own are left out.
void Train_ALe_803_Amis::synchro_generique() {
    auto* ap = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (!ap) return;
    for (const NodeRef& r : util::group_members(get_tree(), "generique"))
        if (Node* n = r.get())
            if (auto* gap = n->get_node_as<AnimationPlayer>("AnimationPlayer")) gap->speed_scale = ap->speed_scale;
}

void Train_ALe_803_Amis::start_rolling() {
    active_le_son = true;
    if (auto* t = get_node_as<Timer>("Timer_Danse")) t->start();
    auto* ap = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (ap && !ap->is_playing()) {
        ap->play("roule");
        play_generique();
        synchro_generique();
    }
    play_generique();
}

// Any body sets off the sound, but only a player starts the train, and only when it is not rolling
// yet.
void Train_ALe_803_Amis::_on_ZOne_playing_body(Node* body) {
    if (!body) return;
    if (auto* s = voice(this, "Son2")) s->play();
    if (body->is_in_group("player") && !active_le_son) start_rolling();
}

// Maps x to a speed in two straight pieces that meet at 0 on `pitch_zero`, with the extremes held
// beyond the outer markers. With markers at 0, 1000 and 1200 and limits of -4 and 4, x = 250 gives
// -4 * 750 / 1000 = -3 and x = 1100 gives 4 * 100 / 200 = 2. Markers that coincide cause no
// division by zero, because the earlier branch has then taken that x.
void Train_ALe_803_Amis::update_target_speed(double x) {
    auto* a = get_node_as<Node2D>(std::string(kTail) + "/pitch_min");
    auto* b = get_node_as<Node2D>(std::string(kPilot) + "/pitch_zero");
    auto* c = get_node_as<Node2D>(std::string(kPilot) + "/pitch_max");
    // With a marker missing, the last target stays in force.
    if (!a || !b || !c) return;
    const double w1 = a->get_global_position().x, w2 = b->get_global_position().x, w3 = c->get_global_position().x;
    if (x <= w1) target_speed = max_negative_speed;
    else if (x <= w2) target_speed = max_negative_speed * (w2 - x) / (w2 - w1);
    else if (x <= w3) target_speed = max_positive_speed * (x - w2) / (w3 - w2);
    else target_speed = max_positive_speed;
}

// The animation gets the speed worked out in the previous frame, since the hero is read further
// down. Without a hero in the tree the speed goes on easing towards the last target.
void Train_ALe_803_Amis::process(double dt) {
    if (!active_le_son) return;
    if (auto* ap = get_node_as<AnimationPlayer>("AnimationPlayer")) {
        ap->speed_scale = current_speed;
        if (!ap->is_playing()) {
            ap->play("roule");
            play_generique();
        }
    }
    synchro_generique();
    if (SceneTree* t = get_tree())
        if (auto* hero = dynamic_cast<Node2D*>(t->get_first_node_in_group("player")))
            update_target_speed(hero->get_global_position().x);
    // Closes a share of the gap per frame: with an acceleration of 5 and a frame of 1/60 s that is
    // 1/12, so from 0 towards 4 the first step gives 0.33.
    current_speed += (target_speed - current_speed) * acceleration * dt;
    handle_audio(dt);
}

// Forward, the voice plays by itself with the speed as its pitch. Backward, it cannot run in
// reverse, so its position is counted down here and sought again every frame.
void Train_ALe_803_Amis::handle_audio(double delta) {
    AudioVoice* m = voice(this, "Musique");
    if (!m) return;
    // A band around zero rather than an exact test, because easing approaches 0 without normally
    // landing on it.
    if (std::fabs(current_speed) <= 0.01) {
        current_position = m->get_playback_position();
        m->stop();
        return;
    }
    const double sign = current_speed > 0 ? 1.0 : -1.0;
    if (sign != last_direction) {
        last_direction = sign;
        // Read from the voice only at the turn to backward; after that `reverse_position` is kept
        // by this method alone.
        if (sign < 0) reverse_position = m->get_playback_position();
    }
    if (!m->is_playing()) m->play(current_position);
    m->set_pitch_scale(std::fabs(current_speed));
    // Must follow the pitch change, because the beat is computed from the voice's pitch.
    mettre_a_jour_timer_danse();
    if (current_speed < 0) {
        const double len = music_length(m);
        // Rewinds at twice the speed: at -2 and 1/60 s the position goes back by 0.067 s.
        reverse_position -= 2.0 * std::fabs(current_speed) * delta;
        // Going past the start continues from the end: with a length of 180, -0.05 becomes 179.95.
        // With a length of 0 the loop would never end, hence the clamp in the other branch.
        if (len > 0)
            while (reverse_position < 0) reverse_position += len;
        else reverse_position = std::max(reverse_position, 0.0);
        m->seek(reverse_position);
    }
}

// The beat shortens as the music speeds up: a pitch of 2 gives 0.444 / 2 = 0.222 s. A pitch of 0
// is turned away before the division. A stopped timer is started with a beat at once, so the dance
// does not wait for the first timeout.
void Train_ALe_803_Amis::mettre_a_jour_timer_danse() {
    AudioVoice* m = voice(this, "Musique");
    auto* t = get_node_as<Timer>("Timer_Danse");
    const double v = m ? m->get_pitch_scale() : 0.0;
    if (!t || v <= 0) return;
    t->wait_time = kBeat / v;
    if (t->is_stopped()) {
        t->start();
        boom_danse();
    }
}

void Train_ALe_803_Amis::boom_danse() {
    for (const NodeRef& r : util::group_members(get_tree(), "player"))
        if (Node* n = r.get()) util::call_if_has(n, "mirdolan_danse_boom");
}

void Train_ALe_803_Amis::_on_Timer_Danse_timeout() {
    boom_danse();
    // Started again by hand, so the beat goes on even if the timer is set to fire once.
    if (auto* t = get_node_as<Timer>("Timer_Danse")) t->start();
}

// Flipping the sign before relative moves makes every second timeout undo the one before, so the
// bodies do not drift. From 1 the first timeout gives -1: the base body moves by -1 in y, tail and
// pilot by +1. The copied wagons do not bob.
void Train_ALe_803_Amis::_on_Timer_Bouge_timeout() {
    position_plus = -position_plus;
    auto bob = [this](const char* wagon, double dy) {
        if (auto* body = get_node_as<Node2D>(std::string(wagon) + "/Corps"))
            body->set_position(body->get_position() + Vector2{0, dy});
    };
    bob(kBase, double(position_plus));
    bob(kTail, -double(position_plus));
    bob(kPilot, -double(position_plus));
    if (auto* t = get_node_as<Timer>("Timer_Bouge")) t->start();
}

// Has an effect only when the parent offers "quitter".
void Train_ALe_803_Amis::final_quitte() { util::call_if_has(get_parent(), "quitter"); }

void Train_ALe_803::ready() { util::set_caption(this, std::string(kPilot) + "/Nom", train_name_banner(get_tree())); }

MIR_REGISTER_SCRIPT(Train_ALe_803_Amis, "Objects/Vehicules/ALE_803/Train_ALe_803_Amis") {
    using T = Train_ALe_803_Amis;
    c.property("amis_par_wagon", &T::amis_par_wagon).exported();
    c.property("espace_entre_wagons", &T::espace_entre_wagons).exported();
    c.property("max_negative_speed", &T::max_negative_speed).exported();
    c.property("max_positive_speed", &T::max_positive_speed).exported();
    c.property("acceleration", &T::acceleration).exported();
    c.property("nombre_d_amis", &T::nombre_d_amis);
    c.property("target_speed", &T::target_speed);
    c.property("current_speed", &T::current_speed);
    c.property("active_le_son", &T::active_le_son);
    c.method("final_quitte", &T::final_quitte);
    c.method("play_generique", &T::play_generique);
    c.method("active_generique", &T::active_generique);
    c.method("desactive_generique", &T::desactive_generique);
    c.method("synchro_generique", &T::synchro_generique);
    c.method("charger_amis_sauvegardes", &T::charger_amis_sauvegardes);
    c.method("mettre_a_jour_wagons", &T::mettre_a_jour_wagons);
    c.method("update_target_speed", &T::update_target_speed);
    c.method("handle_audio", &T::handle_audio);
    c.method("mettre_a_jour_timer_danse", &T::mettre_a_jour_timer_danse);
    c.method("boom_danse", &T::boom_danse);
}

MIR_REGISTER_SCRIPT(Train_ALe_803, "Objects/Vehicules/ALE_803/Train_ALe_803") {}

}  // namespace mir::game
