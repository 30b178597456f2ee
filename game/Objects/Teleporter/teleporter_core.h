// What every teleporter shares: the arrival mark `buffer`, the body waiting for a jump (`inside`)
// with its `JumpPrompt`, the last hero that entered (`player`, sent by the hand's `ouvre_porte()`),
// and a fresh "jump" that no other object has consumed. The forms differ by a small table
// (`Form`) and by how they send: `send()`.
//
// The wipe forms run one sequence at a time on the scene's "UI/Transition": a second jump or use
// while one runs is ignored, so the partner is marked once and a later entry is not swallowed.
#pragma once

#include <string>

#include "engine/physics/area_2d.h"

namespace mir {
struct InputEvent;
}

namespace mir::game {

class TeleporterCore : public Area2D {
    MIR_CLASS(TeleporterCore, Area2D)
public:
    bool require_jump = true;  // exported
    std::string destination;   // exported: path to the partner node
    int64_t buffer = 0;        // arrivals still to be ignored
    NodeRef inside;
    NodeRef player;

    void ready() override;
    void unhandled_input(const InputEvent& e) override;

    // The hand's use: sends the remembered hero.
    virtual void ouvre_porte();
    void _on_Teleporter_body_entered(Node* body);
    void _on_Teleporter_body_exited(Node* body);

    // A node that answers the teleporters' entry handler gets its arrival marked.
    static bool is_teleporter(Node* n);
    static void mark_arrival(Node* partner);

    bool is_sending() const { return sequence_running_; }

protected:
    struct Form {
        bool needs_destination_on_entry = true;  // "Error: No destination selected" on entry
        bool wiped = false;                      // sends through the circle wipe
    };
    virtual const Form& form() const;
    // Whether entries, jumps and uses count now (the switched-on form waits for `activation()`).
    virtual bool listening() const { return true; }
    // Sends a body; `by_use` when the hand's use started it.
    virtual void send(Node* body, bool by_use);
    // Called on entry once the arrival mark and the destination are checked.
    virtual void body_accepted(Node* body);

    Node* partner() const;
    void show_prompt(bool shown);
    void wait_for_jump(Node* body);
    // The wipe sequence of a jump (close, move at 1.0, open at 1.8) or of a use (close, close
    // again at 1.0, open at 1.8, move at 2.0, open at 2.8).
    void run_wipe(Node* body, Vector2 to, bool by_use);
    // Calls the overlay's `open` or `close` with the wipe's duration and delay.
    void wipe(const char* how);

private:
    NodeRef transition_;
    bool sequence_running_ = false;
};

}  // namespace mir::game
