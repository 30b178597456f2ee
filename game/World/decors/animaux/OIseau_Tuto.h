// The tutorial bird ("World/decors/animaux/OIseau_Tuto"; world 1 shows one by language): while it
// is visible, the hero entering `zonepancarte` makes it sing "coucou" (with its `Son`), show its
// `text` in `text_box` and open the level's speech label `UI/Label` (`Ouvre_le_texte()`), and his
// leaving makes it sing "idle" and close the label. Its animation ending clears its own text; the
// hero leaving the outer zone `zonepancarte2` clears `text_box` and closes the label, visible or
// not. A level without `UI/Label` only misses the label.
#pragma once

#include "game/World/decors/animaux/OIseau_Pancarte.h"

namespace mir::game {

class OIseau_Tuto : public OIseau_Pancarte {
    MIR_CLASS(OIseau_Tuto, OIseau_Pancarte)
public:
    void _on_zonepancarte2_body_exited(Node* body);
    void ready() override;

protected:
    void greet() override;
    void farewell() override;
    void animation_ended() override;

private:
    void call_label(const char* method);
};

}  // namespace mir::game
