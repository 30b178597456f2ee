/*
 * Registers each coin with the run state on entering the level, and on pickup sets the sound's
 * pitch before adding a life.
 */
#include "game/Objects/Coin/Assets/Coin.h"

#include "game/Global/Global.h"
#include "game/common/names.h"

namespace mir::game {

void Coin::ready() {
    Pickup::ready();
    if (Global* g = Global::of(this)) g->init_coin();
}

bool Coin::takes(Node* body) const { return body && body->has_method("is_player"); }

void Coin::give(Node*) {
    Global* g = Global::of(this);
    if (!g) return;
    // A maximum of 1 would divide by zero. With 3 of 5, the pitch is 3 / 4 + 1 = 1.75.
    if (g->max_coins != 1)
        if (Node* son = get_node_or_null(kSound))
            son->set("pitch_scale", double(g->current_coins) / double(g->max_coins - 1) + 1.0);
    g->donne_vie();
}

MIR_REGISTER_SCRIPT(Coin, names::kCoin) { c.method("collect", &Coin::collect); }

}  // namespace mir::game
