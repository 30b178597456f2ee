/*
 * Builds a graph of buses from a JSON layout and mixes the playing voices through it, one block
 * per tick. In mix() the voices come first; then the buses run from last to first, each applying
 * its effects and volume and adding its buffer to an earlier bus, until Master holds the output.
 * on_audio() queues that block to SDL and only then emits the finished signals, so their handlers
 * run outside the mix. The lists voices_ and playing_ run in parallel and are kept in step through
 * each voice's slot_. Mixing goes on whether or not a device is open.
 */
#include "engine/audio/audio_server.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/audio_files.h"
#include "engine/audio/audio_voice.h"
#include "engine/core/log.h"

namespace mir {

using json = nlohmann::json;

namespace {

// Twenty decibels make a factor of ten: 0 gives 1, -6 about 0.501, -20 gives 0.1. Even -80 gives
// 0.0001 and not zero, so true silence needs the mute flag.
float db_to_linear(float db) { return std::pow(10.0f, db / 20.0f); }

// The game's layout, used when content/audio/bus_layout.json cannot be: the same buses and
// effects as that file. A recording is capped at five minutes (13230000 frames, 53 MB).
const char* const kDefaultLayout = R"({"buses": [
  {"name": "Master", "effects": [{"type": "record", "max_frames": 13230000}, {"type": "spectrum_analyzer"}]},
  {"name": "Distortion", "send": "Master", "effects": [
    {"type": "distortion", "mode": "overdrive", "drive": 0.55, "pre_gain_db": 3, "post_gain_db": -6, "keep_hf_hz": 12000}]},
  {"name": "Reverb", "send": "Master", "effects": [
    {"type": "reverb", "room_size": 0.6, "damping": 0.5, "wet": 0.35, "dry": 0.85, "spread": 1.0, "predelay_ms": 20}]},
  {"name": "Reverb+", "send": "Master", "effects": [
    {"type": "reverb", "room_size": 0.92, "damping": 0.3, "wet": 0.55, "dry": 0.6, "spread": 1.0, "predelay_ms": 60}]},
  {"name": "Delay", "send": "Master", "effects": [
    {"type": "delay", "tap1_delay_ms": 250, "tap1_level_db": -6, "tap1_pan": 0.3, "tap2_delay_ms": 500,
     "tap2_level_db": -12, "tap2_pan": -0.3, "feedback_delay_ms": 340, "feedback_level_db": -8, "feedback_lowpass_hz": 9000}]},
  {"name": "Panner", "send": "Master", "effects": [{"type": "panner", "pan": 0.8}]},
  {"name": "Delay+", "send": "Master", "effects": [
    {"type": "delay", "tap1_delay_ms": 375, "tap1_level_db": -4, "tap1_pan": -0.5, "tap2_delay_ms": 750,
     "tap2_level_db": -8, "tap2_pan": 0.5, "feedback_delay_ms": 600, "feedback_level_db": -4, "feedback_lowpass_hz": 6000}]}
]})";

// One effect parameter: a number (or a flag, for `boolean`) written through `set`.
struct Param {
    const char* name;
    std::function<void(double)> set;
    // A flag reaches `set` as 1.0 or 0.0, which lets both kinds of parameter share one setter
    // signature.
    bool boolean = false;
};

// Walks the keys of the JSON, not the table: a misspelt key is an error, while an absent one
// leaves the effect's default. Parameters set before a failure stay set, so the caller has to
// discard the effect. `error` must not be null.
bool apply_params(const json& j, const std::vector<Param>& params, std::string* error,
                  const std::function<bool(const std::string&, const json&)>& extra = {}) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type" || key == "enabled") continue;
        // `extra` sees each key first and returns true to claim it, even when the value is bad; it
        // has to remember that failure itself.
        if (extra && extra(key, it.value())) continue;
        auto p = std::find_if(params.begin(), params.end(), [&](const Param& q) { return key == q.name; });
        if (p == params.end()) {
            *error = "unknown parameter \"" + key + "\" of effect \"" + j.value("type", "") + "\"";
            return false;
        }
        const json& v = it.value();
        // The kinds do not mix: 1 is refused for a flag, and true is refused for a number.
        if (p->boolean ? !v.is_boolean() : !v.is_number()) {
            *error = "parameter \"" + key + "\" must be " + (p->boolean ? "true or false" : "a number");
            return false;
        }
        double d = p->boolean ? (v.get<bool>() ? 1.0 : 0.0) : v.get<double>();
        if (!std::isfinite(d)) {
            *error = "parameter \"" + key + "\" is not finite";
            return false;
        }
        p->set(d);
    }
    return true;
}

// Returns null with `error` filled in on failure, and writes to `error` without testing it, so it
// must point to a string.
std::shared_ptr<AudioEffect> make_effect(const json& j, std::string* error) {
    const std::string type = j.value("type", "");
    // These setters hold a reference to a field of the effect being built. They are used up inside
    // apply_params, while the local shared_ptr still keeps the effect alive.
    auto f = [](float& x) { return [&x](double v) { x = float(v); }; };
    auto b = [](bool& x) { return [&x](double v) { x = v != 0; }; };
    if (type == "record") {
        auto e = std::make_shared<AudioEffectRecord>();
        // Zero or a negative number is accepted and selects the default bound, by the rule of
        // set_max_frames.
        if (!apply_params(j, {{"max_frames", [e](double v) { e->set_max_frames(int64_t(v)); }}}, error)) return nullptr;
        return e;
    }
    if (type == "spectrum_analyzer") {
        auto e = std::make_shared<AudioEffectSpectrumAnalyzer>();
        // With an empty table, any key besides "type" and "enabled" is refused.
        if (!apply_params(j, {}, error)) return nullptr;
        return e;
    }
    if (type == "distortion") {
        auto e = std::make_shared<AudioEffectDistortion>();
        bool bad_mode = false;
        auto mode = [e, &bad_mode](const std::string& key, const json& v) {
            if (key != "mode") return false;
            static const std::pair<const char*, AudioEffectDistortion::Mode> modes[] = {
                {"clip", AudioEffectDistortion::MODE_CLIP},
                {"atan", AudioEffectDistortion::MODE_ATAN},
                {"lofi", AudioEffectDistortion::MODE_LOFI},
                {"overdrive", AudioEffectDistortion::MODE_OVERDRIVE}};
            // Assumed bad until a name matches, which covers values that are not strings as well.
            // The key is claimed either way, so apply_params does not call it unknown.
            bad_mode = true;
            for (auto& [name, m] : modes)
                if (v.is_string() && v.get<std::string>() == name) {
                    e->mode = m;
                    bad_mode = false;
                }
            return true;
        };
        bool ok = apply_params(j,
                               {{"pre_gain_db", f(e->pre_gain_db)},
                                {"drive", f(e->drive)},
                                {"post_gain_db", f(e->post_gain_db)},
                                {"keep_hf_hz", f(e->keep_hf_hz)}},
                               error, mode);
        // Looked at only when the other parameters went through, so that an earlier message from
        // apply_params is not overwritten.
        if (ok && bad_mode) {
            *error = "distortion mode must be \"clip\", \"atan\", \"lofi\" or \"overdrive\"";
            ok = false;
        }
        if (!ok) return nullptr;
        return e;
    }
    if (type == "reverb") {
        auto e = std::make_shared<AudioEffectReverb>();
        // The reverb is set through its clamping setters, so a room_size of 1.5 becomes 1 without
        // an error; the fields written through `f` take their number as it is.
        AudioEffectReverb* r = e.get();
        bool ok = apply_params(j,
                               {{"room_size", [r](double v) { r->set_room_size(float(v)); }},
                                {"damping", [r](double v) { r->set_damping(float(v)); }},
                                {"wet", [r](double v) { r->set_wet(float(v)); }},
                                {"dry", [r](double v) { r->set_dry(float(v)); }},
                                {"spread", [r](double v) { r->set_spread(float(v)); }},
                                {"predelay_ms", [r](double v) { r->set_predelay_ms(float(v)); }}},
                               error);
        return ok ? e : nullptr;
    }
    if (type == "delay") {
        auto e = std::make_shared<AudioEffectDelay>();
        bool ok = apply_params(j,
                               {{"dry", f(e->dry)},
                                {"tap1_active", b(e->tap1.active), true},
                                {"tap1_delay_ms", f(e->tap1.delay_ms)},
                                {"tap1_level_db", f(e->tap1.level_db)},
                                {"tap1_pan", f(e->tap1.pan)},
                                {"tap2_active", b(e->tap2.active), true},
                                {"tap2_delay_ms", f(e->tap2.delay_ms)},
                                {"tap2_level_db", f(e->tap2.level_db)},
                                {"tap2_pan", f(e->tap2.pan)},
                                {"feedback_active", b(e->feedback_active), true},
                                {"feedback_delay_ms", f(e->feedback_delay_ms)},
                                {"feedback_level_db", f(e->feedback_level_db)},
                                {"feedback_lowpass_hz", f(e->feedback_lowpass_hz)}},
                               error);
        return ok ? e : nullptr;
    }
    if (type == "panner") {
        auto e = std::make_shared<AudioEffectPanner>();
        return apply_params(j, {{"pan", f(e->pan)}}, error) ? e : nullptr;
    }
    *error = "unknown effect type \"" + type + "\"";
    return nullptr;
}

}  // namespace

// ---- layout ---------------------------------------------------------------------------------

bool parse_audio_bus_layout(const std::string& text, AudioBusLayout& out, std::string* error) {
    // Everything is built in a local layout and moved to `out` at the very end, so a failure
    // leaves the caller's layout untouched. `error` may be null here, since make_effect writes
    // into the local `err`.
    std::string err;
    AudioBusLayout layout;
    auto bad = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // With exceptions switched off, bad JSON comes back as a discarded value to be tested for.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) return bad("not valid JSON");
    if (!root.is_object() || !root.contains("buses") || !root["buses"].is_array() || root["buses"].empty())
        return bad("needs a non-empty \"buses\" list");
    if (root["buses"].size() > 64) return bad("more than 64 buses");
    for (const json& jb : root["buses"]) {
        if (!jb.is_object()) return bad("a bus is not an object");
        AudioBusDesc d;
        if (!jb.contains("name") || !jb["name"].is_string() || jb["name"].get<std::string>().empty())
            return bad("a bus has no name");
        d.name = jb["name"].get<std::string>();
        // Names must be unique because sends and lookups go by name and find_bus stops at the
        // first match.
        for (const AudioBusDesc& o : layout)
            if (o.name == d.name) return bad("bus \"" + d.name + "\" appears twice");
        if (layout.empty() && d.name != "Master") return bad("the first bus must be \"Master\"");
        if (jb.contains("volume_db")) {
            if (!jb["volume_db"].is_number()) return bad("volume_db of \"" + d.name + "\" must be a number");
            // An out-of-range volume is no error: 30 dB becomes 24 and -100 becomes -80.
            d.volume_db = std::clamp(jb["volume_db"].get<float>(), -80.0f, 24.0f);
        }
        if (jb.contains("mute")) {
            if (!jb["mute"].is_boolean()) return bad("mute of \"" + d.name + "\" must be true or false");
            d.mute = jb["mute"].get<bool>();
        }
        // A "send" given for Master is ignored; any other bus without one goes to Master.
        if (!layout.empty()) {
            d.send = "Master";
            if (jb.contains("send")) {
                if (!jb["send"].is_string()) return bad("send of \"" + d.name + "\" must be a bus name");
                d.send = jb["send"].get<std::string>();
                // Sending only to earlier buses rules out loops and lets mix() finish in a single
                // backward pass. The bus itself is not in the list yet, so sending to itself is
                // refused too.
                bool earlier =
                    std::any_of(layout.begin(), layout.end(), [&](const AudioBusDesc& o) { return o.name == d.send; });
                if (!earlier)
                    return bad("bus \"" + d.name + "\" sends to \"" + d.send + "\", which is not an earlier bus");
            }
        }
        if (jb.contains("effects")) {
            if (!jb["effects"].is_array()) return bad("effects of \"" + d.name + "\" must be a list");
            if (jb["effects"].size() > 16) return bad("more than 16 effects on \"" + d.name + "\"");
            for (const json& je : jb["effects"]) {
                if (!je.is_object() || !je.contains("type") || !je["type"].is_string())
                    return bad("an effect of \"" + d.name + "\" has no type");
                AudioBusEffectSlot slot;
                slot.effect = make_effect(je, &err);
                if (!slot.effect) return bad("bus \"" + d.name + "\": " + err);
                // Read here because apply_params skips this key: it belongs to the slot, not to
                // the effect.
                if (je.contains("enabled")) {
                    if (!je["enabled"].is_boolean()) return bad("enabled must be true or false");
                    slot.enabled = je["enabled"].get<bool>();
                }
                d.effects.push_back(std::move(slot));
            }
        }
        layout.push_back(std::move(d));
    }
    out = std::move(layout);
    return true;
}

AudioBusLayout default_audio_bus_layout() {
    AudioBusLayout layout;
    // If the built-in text does not parse, a lone Master without effects still gives the mixer a
    // valid layout.
    if (!parse_audio_bus_layout(kDefaultLayout, layout, nullptr)) layout = {AudioBusDesc{"Master", 0, false, "", {}}};
    return layout;
}

// ---- server ---------------------------------------------------------------------------------

AudioServer::AudioServer() { load_bus_layout(audio_content_dir() + "/audio/bus_layout.json"); }

AudioServer::~AudioServer() {
    close_device();
    // A voice may outlive the server and must not keep a pointer to it.
    for (AudioVoice* v : voices_) v->server_ = nullptr;
}

AudioServer* AudioServer::current() {
    SceneTree* t = SceneTree::current();
    return t ? &t->service<AudioServer>() : nullptr;
}

// False means only that the file was not used: the server has a complete layout either way, so the
// result can be ignored.
bool AudioServer::load_bus_layout(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string error;
    AudioBusLayout layout;
    if (!in) {
        error = "cannot open the file";
    } else {
        std::stringstream ss;
        ss << in.rdbuf();
        if (parse_audio_bus_layout(ss.str(), layout, &error)) {
            set_bus_layout(std::move(layout));
            return true;
        }
    }
    print_line("Audio bus layout " + path + " not used (" + error + "); using the built-in layout");
    set_bus_layout(default_audio_bus_layout());
    return false;
}

void AudioServer::set_bus_layout(AudioBusLayout layout) {
    // Bus 0 has to be Master, because mix() takes its output from there and failed lookups fall
    // back to it.
    if (layout.empty() || layout[0].name != "Master")
        layout.insert(layout.begin(), AudioBusDesc{"Master", 0, false, "", {}});
    buses_.clear();
    for (AudioBusDesc& d : layout) {
        Bus b;
        b.desc = std::move(d);
        // The gain starts at its target, so the first block after a layout change does not fade in
        // from another level.
        b.gain = b.desc.mute ? 0.0f : db_to_linear(b.desc.volume_db);
        buses_.push_back(std::move(b));
    }
    buses_[0].desc.send.clear();
    resolve_sends();
    // A name that was missing in the old layout is reported once more if the new one lacks it too.
    warned_buses_.clear();
    // Bus indices taken before this call may now name other buses; the counter changes with each
    // layout.
    ++layout_gen_;
}

void AudioServer::resolve_sends() {
    for (size_t i = 1; i < buses_.size(); ++i) {
        int t = find_bus(buses_[i].desc.send);
        // mix() indexes buses_ with this value unchecked and relies on it being lower than the
        // bus's own index. An unknown or later target in a layout built by code therefore becomes
        // 0, Master.
        buses_[i].send = t >= 0 && t < int(i) ? t : 0;
    }
}

int AudioServer::find_bus(const std::string& name) const {
    for (size_t i = 0; i < buses_.size(); ++i)
        if (buses_[i].desc.name == name) return int(i);
    return -1;
}

int AudioServer::get_bus_index(const std::string& name) {
    int i = find_bus(name);
    if (i >= 0) return i;
    // insert() reports a new entry only the first time, so a missing name asked for at every tick
    // prints one line per layout.
    if (warned_buses_.insert(name).second) print_line("Audio bus \"" + name + "\" not found, using \"Master\"");
    return 0;
}

std::string AudioServer::get_bus_name(int bus) const {
    return valid_bus(bus) ? buses_[size_t(bus)].desc.name : std::string();
}

void AudioServer::set_bus_volume_db(int bus, float db) {
    // Only the description changes; the next mix() reads it and ramps to the new level over one
    // block. Muting works the same way.
    if (valid_bus(bus)) buses_[size_t(bus)].desc.volume_db = db;
}
float AudioServer::get_bus_volume_db(int bus) const {
    return valid_bus(bus) ? buses_[size_t(bus)].desc.volume_db : 0.0f;
}
void AudioServer::set_bus_mute(int bus, bool mute) {
    if (valid_bus(bus)) buses_[size_t(bus)].desc.mute = mute;
}
bool AudioServer::is_bus_mute(int bus) const { return valid_bus(bus) && buses_[size_t(bus)].desc.mute; }

void AudioServer::set_bus_send(int bus, const std::string& target) {
    if (!valid_bus(bus) || bus == 0) return;
    int t = find_bus(target);
    // Bus 3 may send to 0, 1 or 2; itself and anything later are refused, to keep the order mix()
    // depends on.
    if (t < 0 || t >= bus) {
        print_line("Audio bus \"" + get_bus_name(bus) + "\" cannot send to \"" + target + "\", sending to \"Master\"");
        t = 0;
    }
    buses_[size_t(bus)].desc.send = buses_[size_t(t)].desc.name;
    buses_[size_t(bus)].send = t;
}
std::string AudioServer::get_bus_send(int bus) const {
    return valid_bus(bus) ? buses_[size_t(bus)].desc.send : std::string();
}

int AudioServer::get_bus_effect_count(int bus) const {
    return valid_bus(bus) ? int(buses_[size_t(bus)].desc.effects.size()) : 0;
}

AudioEffect* AudioServer::get_bus_effect(int bus, int slot) const {
    // An invalid bus counts zero effects, so this one test covers both indices. The pointer
    // returned does not own the effect.
    if (slot < 0 || slot >= get_bus_effect_count(bus)) return nullptr;
    return buses_[size_t(bus)].desc.effects[size_t(slot)].effect.get();
}

void AudioServer::set_bus_effect_enabled(int bus, int slot, bool on) {
    if (slot >= 0 && slot < get_bus_effect_count(bus)) buses_[size_t(bus)].desc.effects[size_t(slot)].enabled = on;
}

bool AudioServer::is_bus_effect_enabled(int bus, int slot) const {
    return slot >= 0 && slot < get_bus_effect_count(bus) && buses_[size_t(bus)].desc.effects[size_t(slot)].enabled;
}

void AudioServer::add_bus_effect(int bus, std::shared_ptr<AudioEffect> effect, int at) {
    if (!valid_bus(bus) || !effect) return;
    auto& fx = buses_[size_t(bus)].desc.effects;
    // With two effects in place, 1 inserts between them, while -1 or 5 appends.
    if (at < 0 || at > int(fx.size())) at = int(fx.size());
    fx.insert(fx.begin() + at, AudioBusEffectSlot{std::move(effect), true});
}

void AudioServer::remove_bus_effect(int bus, int slot) {
    if (slot < 0 || slot >= get_bus_effect_count(bus)) return;
    auto& fx = buses_[size_t(bus)].desc.effects;
    fx.erase(fx.begin() + slot);
}

// ---- listener -------------------------------------------------------------------------------

Vector2 AudioServer::get_listener_position() const {
    if (listener_override_ || !tree) return listener_;
    return tree->view().camera_center;
}

double AudioServer::get_listener_half_width() const {
    if (!tree) return 320.0;
    const ViewInfo& v = tree->view();
    // Zoom widens the view: 640 pixels give 320 at zoom 1 and 640 at zoom 2. A zoom of zero or
    // less counts as 1, so the width does not collapse.
    return v.viewport_size.x * 0.5 * (v.zoom.x > 0 ? v.zoom.x : 1.0);
}

// ---- voices ---------------------------------------------------------------------------------

bool AudioServer::has_voice(const AudioVoice* v) const { return v->slot_ < voices_.size() && voices_[v->slot_] == v; }

void AudioServer::add_voice(AudioVoice* v) {
    // The slot test is quick but fails for a voice whose slot_ was overwritten by another server,
    // so the list is searched as well to avoid a second entry.
    if (has_voice(v) || std::find(voices_.begin(), voices_.end(), v) != voices_.end()) return;
    v->slot_ = voices_.size();
    voices_.push_back(v);
    playing_.push_back(v->playing_ ? 1 : 0);
}

void AudioServer::remove_voice(AudioVoice* v) {
    // Its slot, or wherever it is (a voice added to two servers keeps the slot of the last one).
    size_t at = v->slot_;
    if (!has_voice(v)) {
        at = size_t(std::find(voices_.begin(), voices_.end(), v) - voices_.begin());
        if (at == voices_.size()) return;
    }
    // Erased in place, not swapped with the last: the order of the voices settles ties in
    // cull_voices(). Removing slot 1 of 4 moves the old 2 and 3 to 1 and 2, hence the renumbering.
    voices_.erase(voices_.begin() + ptrdiff_t(at));
    playing_.erase(playing_.begin() + ptrdiff_t(at));
    for (size_t i = at; i < voices_.size(); ++i) voices_[i]->slot_ = i;
}

void AudioServer::voice_playing_changed(const AudioVoice* v) {
    // A voice that is not registered is ignored, since add_voice() reads its state on entry.
    if (has_voice(v)) playing_[v->slot_] = v->playing_ ? 1 : 0;
}

size_t AudioServer::playing_voice_count() const {
    return size_t(std::count(playing_.begin(), playing_.end(), uint8_t(1)));
}

void AudioServer::on_node_exiting(Node* n) {
    auto* v = dynamic_cast<AudioVoice*>(n);
    if (!v || v->server_ != this) return;
    // Stopped while still registered and tied to this server; the tie is cut last.
    v->stop();
    remove_voice(v);
    v->server_ = nullptr;
}

// ---- mixing ---------------------------------------------------------------------------------

bool AudioServer::effects_quiet(Bus& b) {
    // Switched-off effects do not count, as mix() never runs them. A bus with no effects is quiet.
    for (AudioBusEffectSlot& slot : b.desc.effects)
        if (slot.enabled && !slot.effect->is_quiet()) return false;
    return true;
}

void AudioServer::mix(int frames) {
    if (frames <= 0) return;
    const size_t len = size_t(frames) * 2;
    mixing_ = true;
    // Only a buffer written last block needs clearing: the others are still all zero.
    for (Bus& b : buses_) {
        // The first case covers a new block length, and Master when the swap at the end of the
        // last block handed it a buffer of another size.
        if (b.buf.size() != len) b.buf.assign(len, 0.0f);
        else if (b.dirty) std::fill(b.buf.begin(), b.buf.end(), 0.0f);
        b.fed = false;
        b.dirty = false;
    }
    scratch_.resize(len);
    if (ramp_t2_.size() != len) {
        ramp_t2_.resize(len);
        const float inv = 1.0f / float(frames);
        // Rises from 0 towards 1, with each value stored twice to match interleaved stereo: four
        // frames give 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75.
        for (size_t f = 0; f < size_t(frames); ++f) ramp_t2_[2 * f] = ramp_t2_[2 * f + 1] = float(f) * inv;
    }
    cull_voices();
    for (size_t k = 0; k < live_.size(); ++k) {
        AudioVoice* v = voices_[live_[k]];
        // culled_ runs parallel to live_, so it is indexed by k and not by the voice's slot.
        // Culled voices are called as well, with the flag set, and can end like the others. Their
        // nodes are only noted here and signalled after the mix.
        if (!v->mix_voice(*this, frames, culled_[k] != 0)) finished_.emplace_back(v->voice_node());
    }
    // Later buses first: every send goes to an earlier bus.
    const float inv = 1.0f / float(frames);
    for (size_t i = buses_.size(); i-- > 0;) {
        Bus& b = buses_[i];
        if (!(b.desc.volume_db == b.linear_of)) {  // worked out again only when the volume moves
            b.linear_of = b.desc.volume_db;
            b.linear = db_to_linear(b.desc.volume_db);
        }
        const float target = b.desc.mute ? 0.0f : b.linear;
        // Silence into quiet effects comes out as silence: nothing to run, ramp or send.
        if ((!b.fed || silent_tail_frames(b.buf.data(), frames) == frames) && effects_quiet(b)) {
            b.dirty = b.fed;  // fed with zeros (maybe negative ones): cleared all the same
            // Silence has no step to smooth, so the gain jumps, and the next audible block starts
            // at the right level.
            b.gain = target;
            continue;
        }
        // Reached without any input too, when an effect such as a reverb still rings and writes
        // its tail into the buffer.
        b.dirty = true;
        for (AudioBusEffectSlot& slot : b.desc.effects)
            if (slot.enabled) slot.effect->process(b.buf.data(), frames);
        if (target != 1.0f || b.gain != 1.0f)
            for (int f = 0; f < frames; ++f) {
                // The ramp stops one step short of the target, which the next block starts from.
                // Going from 1 to 0 over four frames gives 1, 0.75, 0.5 and 0.25, so the volume
                // has no jump at the block's edge.
                const float g = b.gain + (target - b.gain) * float(f) * inv;
                b.buf[2 * size_t(f)] *= g;
                b.buf[2 * size_t(f) + 1] *= g;
            }
        b.gain = target;
        if (i > 0) {
            // Marks the target as fed, or it could be taken for silent and skipped. Its index is
            // lower than i, so it has not run yet in this block.
            buses_[size_t(b.send)].fed = true;
            float* dst = buses_[size_t(b.send)].buf.data();
            for (size_t k = 0; k < len; ++k) dst[k] += b.buf[k];
        }
    }
    // The output takes Master's buffer; Master gets the last output's, to be cleared next block.
    out_.swap(buses_[0].buf);
    buses_[0].dirty = true;
    mixed_frames_ += uint64_t(frames);
    mixing_ = false;
}

void AudioServer::cull_voices() {
    // A stopped voice adds nothing and is not looked at (most players of a level wait stopped).
    live_.clear();
    for (size_t i = 0; i < playing_.size(); ++i)
        if (playing_[i]) live_.push_back(i);
    const size_t n = live_.size();
    loudness_.resize(n);
    culled_.assign(n, 0);
    size_t heard = 0;
    for (size_t i = 0; i < n; ++i) {
        // Run for each playing voice before any is mixed, since the choice needs all the loudness
        // values. Voices at zero neither use up a place nor get marked as culled.
        loudness_[i] = voices_[live_[i]]->prepare_block(*this);
        if (loudness_[i] > 0.0f) ++heard;
    }
    if (heard <= kMaxMixedVoices) return;
    // The loudest are kept; between equals the earlier voice, so a run stays deterministic.
    std::vector<size_t> order;
    order.reserve(heard);
    for (size_t i = 0; i < n; ++i)
        if (loudness_[i] > 0.0f) order.push_back(i);
    // Splits the list without sorting it fully: the first kMaxMixedVoices entries are the loudest,
    // in no set order. With room for two and loudness 0.5, 0.8, 0.5, voices 1 and 0 stay and 2 is
    // culled. The early return above guarantees more entries than places.
    std::nth_element(order.begin(), order.begin() + long(kMaxMixedVoices), order.end(), [&](size_t a, size_t b) {
        return loudness_[a] != loudness_[b] ? loudness_[a] > loudness_[b] : a < b;
    });
    for (size_t k = kMaxMixedVoices; k < order.size(); ++k) culled_[order[k]] = 1;
}

void AudioServer::emit_finished() {
    // Moved out first, so a handler that leads to new entries does not change the list being
    // walked. A handler may also free a node that comes later, hence the test on each reference.
    auto done = std::move(finished_);
    finished_.clear();
    for (NodeRef& r : done)
        if (Node* n = r.get()) n->emit_signal("finished");
}

// The elapsed time is ignored: each tick makes the same number of frames, so the mix does not
// depend on how fast the loop runs.
void AudioServer::on_audio(double) {
    mix(kAudioFramesPerTick);
    queue_to_device();
    emit_finished();
}

// ---- device ---------------------------------------------------------------------------------

bool AudioServer::open_device() {
    if (device_) return true;
    if (device_failed_) return false;  // said once; the mixer keeps running headless
    auto no_device = [this] {
        print_line(std::string("No audio device (") + SDL_GetError() + "); running without sound");
        device_failed_ = true;
        return false;
    };
    // The audio subsystem is started only if nobody else did, and the flag remembers that, so
    // closing shuts down only what was started here.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return no_device();
        sdl_audio_inited_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = kAudioMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if the device differs
    if (!device_) {
        // Prints before the subsystem is shut down, while SDL's error text still describes the
        // failed open.
        no_device();
        if (sdl_audio_inited_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdl_audio_inited_ = false;
        return false;
    }
    // Start a little ahead so the first ticks never starve the device.
    std::vector<float> silence(size_t(kAudioFramesPerTick) * 2 * (kDeviceTicksAhead - 1), 0.0f);
    // One tick less than the target is queued; the first mixed block makes up the rest.
    SDL_QueueAudio(device_, silence.data(), uint32_t(silence.size() * sizeof(float)));
    // SDL opens a device paused, so without this call the queue would fill and nothing would play.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioServer::close_device() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        // Zeroed so that a second close does nothing and open_device() can open a device again.
        device_ = 0;
    }
    if (sdl_audio_inited_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdl_audio_inited_ = false;
    }
}

void AudioServer::queue_to_device() {
    if (!device_) return;
    const uint32_t tick_bytes = uint32_t(kAudioFramesPerTick) * 2 * sizeof(float);
    // Bytes the device has not taken yet. The block is queued plainly while this lies between one
    // tick and twice kDeviceTicksAhead.
    const uint32_t queued = SDL_GetQueuedAudioSize(device_);
    // Far ahead (the loop ran fast): drop this block rather than let latency grow.
    if (queued > tick_bytes * kDeviceTicksAhead * 2) return;
    if (queued < tick_bytes) {  // starved (a slow frame): pad back to the target
        std::vector<float> silence(size_t(kAudioFramesPerTick) * 2 * (kDeviceTicksAhead - 1), 0.0f);
        SDL_QueueAudio(device_, silence.data(), uint32_t(silence.size() * sizeof(float)));
    }
    std::vector<float> block(out_.size());
    // Summed buses can pass full scale, so the copy for the device is limited to -1 .. 1; out_
    // itself keeps the unclipped mix.
    for (size_t i = 0; i < out_.size(); ++i) block[i] = std::clamp(out_[i], -1.0f, 1.0f);
    SDL_QueueAudio(device_, block.data(), uint32_t(block.size() * sizeof(float)));
}

}  // namespace mir
