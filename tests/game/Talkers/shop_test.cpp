// The grocer's van: opening and closing as the hero comes and goes (a turn back mid-way waits
// for the next trip), purchases laid 32 px apart and paid from the seed bag in its order, no goods
// for a bag that cannot pay, the seed count given again after each purchase, and the English sign.
#include <gtest/gtest.h>

#include "engine/anim/animation_player.h"
#include "engine/os/os.h"
#include "engine/render/sprite.h"
#include "game/Mob/Tatarou/Tatarou.h"
#include "game/Mob/talk_character.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "talker_fixture.h"

namespace mir::test {
namespace {

class Shop : public TalkerTest {
protected:
    void SetUp() override {
        TalkerTest::SetUp();
        shop = add<game::Tatarou>("Mob/Tatarou/Tatarou", {0, 14});
        ASSERT_NE(shop, nullptr);
    }
    std::string van() { return game::util::current_animation(shop, "AnimationPlayer"); }
    bool playing() { return shop->get_node_as<AnimationPlayer>("AnimationPlayer")->is_playing(); }
    void until_still() {
        step_until([&] { return !playing(); });
        step();
    }
    std::vector<Vector2> goods() {
        std::vector<Vector2> at;
        for (Node* c : shop->get_children())
            for (const auto& g : game::Tatarou::goods())
                if (c->scene_file_path() == g.scene) at.push_back(dynamic_cast<Node2D*>(c)->get_position());
        return at;
    }
    game::Tatarou* shop = nullptr;
};

TEST_F(Shop, TheVanOpensAndClosesOneTripAtATime) {
    shop->Dialogue();
    EXPECT_EQ(dialog_under(shop), nullptr) << "a closed shop says nothing";
    hero_to({20, 14});
    EXPECT_EQ(van(), "ouvre");
    hero_to({-1500, 14});  // he turns back while it opens
    until_still();
    EXPECT_TRUE(shop->epicerie_ouverte);
    EXPECT_TRUE(game::talk::bubble_shown(shop));
    hero_to({20, 14});  // back inside: already open
    EXPECT_FALSE(playing()) << "already open";
    hero_to({-1500, 14});
    EXPECT_EQ(van(), "ferme");
    hero_to({20, 14});  // back while it closes
    until_still();
    EXPECT_FALSE(shop->epicerie_ouverte) << "closed until he leaves and comes again";
    hero_to({-1500, 14});
    hero_to({20, 14});
    until_still();
    EXPECT_TRUE(shop->epicerie_ouverte);
    shop->Dialogue();
    EXPECT_NE(dialog_under(shop), nullptr);
}

TEST_F(Shop, PurchasesPayInBagOrderAndABagThatCannotPayGetsNothing) {
    for (int i = 0; i < 3; ++i) global->add_item_graine("fleur");
    global->add_item_graine("ronce");
    shop->epicerie_ouverte = true;
    shop->Dialogue();
    EXPECT_EQ(var("Inventaire/Graine"), "4");
    shop->dialog_listener("carotte_graine");  // 2 seeds: flowers go first
    EXPECT_EQ(global->get_item_graine_count("fleur"), 1);
    EXPECT_EQ(global->get_item_graine_count("ronce"), 1);
    EXPECT_EQ(var("Inventaire/Graine"), "2") << "the count the timeline reads is the bag's";
    shop->dialog_listener("tomate");  // 2 more: the last flower, then the bramble
    EXPECT_EQ(global->get_item_count("graine"), 0);
    shop->dialog_listener("arrosoir");  // 3 seeds from an empty bag
    shop->dialog_listener("fleur_graine");
    EXPECT_EQ(goods(), (std::vector<Vector2>{{160, 74}, {192, 74}})) << "nothing for nothing";
    global->add_item_graine("tomate");
    shop->dialog_listener("fleur_graine");
    EXPECT_EQ(goods(), (std::vector<Vector2>{{160, 74}, {192, 74}, {224, 74}}));
    EXPECT_EQ(global->get_item_count("graine"), 0);
    EXPECT_EQ(made(game::names::kCarrotSeedPickup).size(), 1u);
    EXPECT_EQ(made(game::names::kTomatoFruit).size(), 1u);
    // Goods that cannot be made take no place in the row.
    EXPECT_EQ(shop->load_and_position_node("Objects/Graine/Graine_Introuvable"), nullptr);
    EXPECT_EQ(shop->next_position, Vector2(256, 74));
}

TEST_F(Shop, PricesFollowTheTable) {
    struct Price {
        const char* string;
        int price;
    };
    for (const Price& p : {Price{"tomate", 2}, Price{"arrosoir", 3}, Price{"parapluie", 7}, Price{"carotte_graine", 2},
                           Price{"ronce_graine", 3}, Price{"fleur_graine", 1}, Price{"tomate_graine", 1}}) {
        SCOPED_TRACE(p.string);
        for (int i = 0; i < 8; ++i) global->add_item_graine("carotte");
        shop->dialog_listener(p.string);
        EXPECT_EQ(global->get_item_count("graine"), 8 - p.price);
        global->reset_items();
    }
}

TEST_F(Shop, TheEnglishDoorSign) {
    EXPECT_NE(shop->get_node_as<Sprite>("CitroenHyPorte")->texture_path(), game::names::kGrocerDoorEnglish);
    OS::get().set_locale("en_US");
    auto* english = add<game::Tatarou>("Mob/Tatarou/Tatarou", {600, 14});
    EXPECT_EQ(english->get_node_as<Sprite>("CitroenHyPorte")->texture_path(), game::names::kGrocerDoorEnglish);
    EXPECT_EQ(english->talker.timeline, "TRAD/ENG/Shop/Tatarou");
    OS::get().set_locale("fr_FR");
}

}  // namespace
}  // namespace mir::test
