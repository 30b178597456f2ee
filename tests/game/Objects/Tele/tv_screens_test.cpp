// The TV news screens: a programme's skipped wanted slides and its timing, the name check, leaving
// and entering view, the hold running through pauses, the New Year screen, and the programmes'
// content in both languages.
#include <gtest/gtest.h>

#include <set>

#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "engine/render/text.h"
#include "engine/scene/scene_file.h"
#include "game/Objects/Tele/Ecran_Fugitif.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

constexpr int kStep = 3;    // ticks of one letter step (0.05 s at 60 Hz)
constexpr int kHold = 600;  // ticks of the 10 s hold
constexpr Vector2 kInView{320, 180};
constexpr Vector2 kOutOfView{5000, 180};

// The code points of a UTF-8 text.
std::u32string decode(const std::string& utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + size_t(k) < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += size_t(n);
    }
    return out;
}

size_t characters(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

class TvTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        load_level("Test/Niveau");
    }
    void TearDown() override {
        OS::get().set_locale("fr_FR");
        GameTest::TearDown();
    }
    game::Ecran_Fugitif* place(const std::string& name, Vector2 at = kInView) {
        std::string err;
        auto n = SceneLibrary::get().instance("Objects/Tele/" + name, &err);
        EXPECT_NE(n, nullptr) << err;
        auto* s = dynamic_cast<game::Ecran_Fugitif*>(n.get());
        s->set_position(at);
        tree->current_scene()->add_child(std::move(n));
        step();
        return s;
    }
    void name(const std::string& typed, const char* recorded) {
        for (int k = 1; k <= 9; ++k)
            dialog().set_variable("P" + std::to_string(k),
                                  k <= int(typed.size()) ? std::string(1, typed[size_t(k - 1)]) : std::string());
        if (recorded) dialog().set_variable("Nom_du_Fugitif", std::string(recorded));
    }
    int64_t at_large() { return dialog().get_variable("En_fuite").as_int(); }
};

TEST_F(TvTest, WithoutAFugitiveSevenOfElevenSlidesShowEachForItsTypingAndTenSeconds) {
    auto* s = place("Ecran_Fugitif");
    EXPECT_EQ(at_large(), 0);  // no recorded name
    std::vector<int64_t> shown{s->affichage_index};
    int64_t last = s->affichage_index;
    for (int t = 0; t < 11 * (75 * kStep + kHold) && shown.size() < 8; ++t) {
        step();
        if (s->affichage_index != last) shown.push_back(last = s->affichage_index);
    }
    EXPECT_EQ(shown, (std::vector<int64_t>{0, 1, 4, 5, 6, 9, 10, 0}));
    // The date slide starts when the time slide's hold ends: (65 + 1) steps and the hold.
    auto* fresh = place("Ecran_Fugitif");
    const size_t length = characters(fresh->slide_text(0));
    EXPECT_EQ(length, 65u);
    const int ticks = step_until([&] { return fresh->affichage_index == 1; }, 2000);
    EXPECT_NEAR(ticks, int(length + 1) * kStep + kHold, 2);
}

TEST_F(TvTest, TheNameCheckFollowsTheLettersTypedNow) {
    name("TOM", "TOM");
    auto* out_of_view = place("Ecran_Fugitif", kOutOfView);
    EXPECT_EQ(at_large(), 1);  // written once when created, even out of view
    EXPECT_EQ(out_of_view->shown_text(), "TÉLÉPUCÉ");
    auto* s = place("Ecran_Fugitif_2");
    s->affichage_index = 2;
    s->Mise_a_jour_ecran();
    EXPECT_EQ(s->fugitif_nom, "TOM");
    EXPECT_NE(s->slide_text(2).find("«\u202FTOM\u202F»"), std::string::npos);
    // Other letters: the next slide start stops the wanted slides; the screen without a check
    // leaves "En_fuite" as it was.
    name("ZOE", nullptr);
    auto* no_check = place("Ecran_Fugitif_4");
    no_check->Mise_a_jour_ecran();
    EXPECT_EQ(at_large(), 1);
    s->Mise_a_jour_ecran();
    EXPECT_EQ(at_large(), 0);
    // Empty letters and an empty recorded name are equal.
    name("", "");
    s->Verifie_nom();
    EXPECT_EQ(at_large(), 1);
}

TEST_F(TvTest, LeavingViewKeepsThePartialTextAndComingBackRetypesTheSlide) {
    auto* s = place("Ecran_Fugitif");
    step(10 * kStep);
    const std::string partial = s->shown_text();
    EXPECT_EQ(characters(partial), 10u);
    s->set_position(kOutOfView);
    step(60 * kStep);
    EXPECT_EQ(s->shown_text(), partial);
    EXPECT_EQ(s->affichage_index, 0);
    // In and out and in again within one step: one sequence, typing from the first character.
    s->set_position(kInView);
    step();
    s->set_position(kOutOfView);
    step();
    s->set_position(kInView);
    ASSERT_GE(step_until([&] { return characters(s->shown_text()) == 1; }, 20), 0);
    EXPECT_EQ(s->shown_text(), "I");
    step(kStep);
    EXPECT_EQ(characters(s->shown_text()), 2u);
    step(kStep);
    EXPECT_EQ(characters(s->shown_text()), 3u);
}

TEST_F(TvTest, TheHoldRunsThroughAPauseAndTheNextSlideWaitsForItsEnd) {
    auto* s = place("Ecran_Fugitif");
    step_until([&] { return characters(s->shown_text()) == characters(s->slide_text(0)); }, 1000);
    step(kStep);
    tree->set_pause(true);
    step(kHold + 2);
    EXPECT_EQ(s->affichage_index, 1);
    EXPECT_EQ(s->shown_text(), "");
    tree->set_pause(false);
    step(kStep + 1);
    EXPECT_EQ(characters(s->shown_text()), 1u);
}

TEST_F(TvTest, TheNewYearScreenGreetsInFrenchAndTellsTheTimeInEnglish) {
    auto* s = place("Ecran_Fugitif_Pub");
    EXPECT_EQ(s->slide_text(0), "HAPPY NEW YEAR 2025");
    EXPECT_EQ(s->slide_text(1), "BONNE ANNÉE 2025 !!!");
    OS::get().set_locale("en_US");
    auto* english = place("Ecran_Fugitif_Pub");
    EXPECT_EQ(characters(english->slide_text(0)), 48u);
    EXPECT_EQ(characters(english->slide_text(1)), 19u);
}

TEST(TvProgrammes, SizesWantedPositionsAndTexts) {
    struct Want {
        size_t n;
        std::vector<size_t> wanted;
    };
    const std::vector<size_t> four = {2, 3, 7, 8}, six = {2, 3, 7, 8, 9, 10};
    const std::map<std::string, Want> want = {
        {"Objects/Tele/Ecran_Fugitif", {11, four}},     {"Objects/Tele/Ecran_Fugitif_2", {16, four}},
        {"Objects/Tele/Ecran_Fugitif_3", {16, six}},    {"Objects/Tele/Ecran_Fugitif_4", {22, six}},
        {"Objects/Tele/Ecran_Fugitif_5", {19, six}},    {"Objects/Tele/Ecran_Fugitif_6", {22, six}},
        {"Objects/Tele/Ecran_Fugitif_Pub", {11, four}},
    };
    ASSERT_EQ(game::tv::programmes().size(), want.size());
    for (const game::tv::Programme& p : game::tv::programmes()) {
        SCOPED_TRACE(p.screen);
        const Want& w = want.at(p.screen);
        EXPECT_EQ(p.slides.size(), w.n);
        std::vector<size_t> wanted;
        for (size_t i = 0; i < p.slides.size(); ++i) {
            const game::tv::Slide& s = p.slides[i];
            if (s.wanted) wanted.push_back(i);
            if (i < 2) continue;  // the clock's slides
            for (const char* text : {s.fr, s.en}) {
                ASSERT_NE(text, nullptr) << s.builder;
                std::string t = text;
                const bool has_name = t.find("{}") != std::string::npos;
                if (has_name) t.erase(t.find("{}"), 2);
                const size_t n = characters(t);
                EXPECT_GE(n, s.wanted ? 22u : 19u) << text;
                EXPECT_LE(n, s.wanted ? 68u : 71u) << text;
                EXPECT_LE(std::count(t.begin(), t.end(), '\n'), 2) << text;
                EXPECT_TRUE(!has_name || s.wanted) << text;
            }
        }
        EXPECT_EQ(wanted, w.wanted);
        EXPECT_EQ(p.name_check, std::string(p.screen) != "Objects/Tele/Ecran_Fugitif_4");
    }
}

// Every character of every slide, in both languages, has a glyph of its own in the game's font
// (accented capitals, guillemets, the narrow no-break space).
TEST(TvProgrammes, EveryCharacterIsInTheFont) {
    const FontPtr font = Font::get_default();
    ASSERT_FALSE(font->is_placeholder());
    std::set<char32_t> missing;
    for (const game::tv::Programme& p : game::tv::programmes())
        for (const game::tv::Slide& s : p.slides)
            for (const char* text : {s.fr, s.en, game::tv::kNewYearTime, game::tv::kNewYearDate})
                for (char32_t c : decode(text ? text : ""))
                    if (c != '\n' && !font->has_glyph(c)) missing.insert(c);
    for (char32_t c : {U'É', U'«', U'»', U'\u202F', U'©'}) EXPECT_TRUE(font->has_glyph(c)) << uint32_t(c);
    EXPECT_TRUE(missing.empty()) << "first missing: U+" << std::hex << uint32_t(*missing.begin());
}

}  // namespace
}  // namespace mir::test
