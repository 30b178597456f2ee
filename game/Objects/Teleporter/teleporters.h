// The teleporter forms beyond the paired one:
// - `TeleporterArea_activable` listens only once switched on by `activation()` (its partner's
//   sending, or the war drone's brain), switches its partner on when it sends, moves the body
//   to the partner's position within the partner's parent, and opens and closes its door while
//   a body with `teleport` is in its larger area "ZonePorte";
// - `Teleporter_global` sends behind the circle wipe;
// - `Teleporter_supermache` does the same towards a door picked at random among the group
//   `random_destination`, itself left out.
#pragma once

#include "game/Objects/Teleporter/teleporter_core.h"

namespace mir::game {

class TeleporterArea_activable : public TeleporterCore {
    MIR_CLASS(TeleporterArea_activable, TeleporterCore)
public:
    bool activated = false;

    void ready() override;
    void activation() { activated = true; }

protected:
    bool listening() const override { return activated; }
    void send(Node* body, bool by_use) override;
};

class Teleporter_global : public TeleporterCore {
    MIR_CLASS(Teleporter_global, TeleporterCore)
protected:
    const Form& form() const override;
    void send(Node* body, bool by_use) override;
};

class Teleporter_supermache : public TeleporterCore {
    MIR_CLASS(Teleporter_supermache, TeleporterCore)
public:
    std::string random_destination = "porte_supermarche";  // exported

    void ouvre_porte() override;
    // Picks the partner among the group's other members; none when the door is alone.
    Node* pick();

protected:
    const Form& form() const override;
    void send(Node* body, bool by_use) override;

private:
    NodeRef picked_;
};

}  // namespace mir::game
