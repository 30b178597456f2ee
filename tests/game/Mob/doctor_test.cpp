// The robot doctors and the owl they are freed into, and the blue men at work on the chip line:
// the mask doctor's talks and masks, the PCR test one patient at a time, the liberations (single
// and double), the owl's fall and re-chipping, a ledge, and the work areas.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/dialog/dialog_system.h"
#include "engine/dialog/timeline.h"
#include "game/Mob/Zeruzudod/Doctors.h"
#include "game/Mob/Zeruzudod/FreeHuman.h"
#include "game/Mob/Zeruzudod/MaskedRobots.h"
#include "game/common/names.h"
#include "robot_fixture.h"

namespace mir {
namespace {

using game::Hu_Libre_Hibou;
using game::Hur_Medecin;
using game::Hur_Medecin_pcr;
namespace names = game::names;

class DoctorTest : public test::RobotTest {
protected:
    static std::string body(const std::string& name, const std::string& groups, Vector2 p = {0, -100}) {
        return R"({"type": "Node2D", "name": ")" + name + R"(", "groups": [)" + groups + R"(], "properties":
            {"position": [)" +
               std::to_string(p.x) + ", " + std::to_string(p.y) + "]}}";
    }
};

TEST_F(DoctorTest, TheMaskDoctorMasksTheSickAtEveryTalkAndTheHeroOnceAsked) {
    level(at(names::kMaskDoctor, "Docteur", {-100, -12}) + ",\n" + at(names::kMaskedRobotMan, "Malade", {-200, -12}) +
          ",\n" + at(names::kRobotMan, "Robot", {-250, -12}));
    get("Malade")->add_to_group("malade");
    get("Robot")->add_to_group("malade");  // answers no Attrape_Masque: left where it is
    auto* sick = get<game::Zeruzudod_v2_masque>("Malade");
    auto* doctor = get<Hur_Medecin>("Docteur");
    sick->set_physics_process(false);
    sick->porte_un_masque = false;
    const double robot_x = get<Node2D>("Robot")->get_position().x;
    // A talk without "masque": the sick man gets a mask and moves, the hero nothing.
    doctor->Dialogue();
    EXPECT_TRUE(tree->is_paused());
    doctor->dialog_listener("quit");
    EXPECT_FALSE(tree->is_paused());
    step();
    EXPECT_TRUE(sick->porte_un_masque);
    EXPECT_DOUBLE_EQ(sick->get_position().x, -264);
    EXPECT_DOUBLE_EQ(get<Node2D>("Robot")->get_position().x, robot_x);
    EXPECT_EQ(robot_hero()->masks, 0);
    // "masque": the hero's mask now and at the end of the frame, and again after every later talk.
    for (int talk = 1; talk <= 2; ++talk) {
        SCOPED_TRACE(talk);
        doctor->Dialogue();
        if (talk == 1) doctor->dialog_listener("masque");
        doctor->dialog_listener("quit");
        EXPECT_EQ(robot_hero()->masks, 2 * talk - 1);
        step();
        EXPECT_EQ(robot_hero()->masks, 2 * talk);
        EXPECT_DOUBLE_EQ(sick->get_position().x, -264 - 64.0 * talk);
    }
    // Once the timelines set "Zeruzudod/Medecin", he talks no more.
    dialog().set_variable("Zeruzudod/Medecin", "1");
    doctor->Dialogue();
    EXPECT_FALSE(tree->is_paused());
}

TEST_F(DoctorTest, TheMaskDoctorsTalkAndItsTwinPrescribeAMaskAndEnd) {
    for (const std::string& name :
         {std::string(names::kDoctorTimeline), english_timeline_name(names::kDoctorTimeline)}) {
        SCOPED_TRACE(name);
        const DialogLoadResult r = load_dialog_timeline(name);
        ASSERT_NE(r.timeline, nullptr) << r.error;
        const std::vector<std::string> b = r.timeline->behaviour();
        EXPECT_NE(std::find(b.begin(), b.end(), "emit:masque"), b.end());
        EXPECT_EQ(b.back(), "emit:quit");
    }
    // The scene gives the doctor his own talk.
    level(at(names::kMaskDoctor, "Docteur", {-100, -12}));
    EXPECT_EQ(get<Hur_Medecin>("Docteur")->talker.timeline, names::kDoctorTimeline);
}

TEST_F(DoctorTest, ThePcrDoctorTestsOnePatientAtATimeAndReturnsHimMasked) {
    level(at(names::kPcrDoctor, "Docteur", {-100, -12}) + ",\n" + body("Patient", R"("pcr")") + ",\n" +
          body("Autre", R"("pcr")") + ",\n" + body("Passant", R"("ennemis")"));
    auto* doctor = get<Hur_Medecin_pcr>("Docteur");
    doctor->_on_Zone_pcr_body_entered(get("Passant"));
    EXPECT_FALSE(doctor->test_pcr_en_cours);
    doctor->_on_Zone_pcr_body_entered(get("Patient"));
    doctor->_on_Zone_pcr_body_entered(get("Autre"));
    EXPECT_TRUE(doctor->test_pcr_en_cours);
    EXPECT_FALSE(doctor->bougeable);
    step();
    EXPECT_EQ(get("Patient"), nullptr);
    EXPECT_NE(get("Autre"), nullptr);  // came during the test: left alone
    const Vector2 at_test = doctor->get_global_position();
    // Nothing cuts the test short, not even a lost floor, or the patient would never come back.
    doctor->activity_draw();
    ASSERT_GE(step_until([&] { return !doctor->test_pcr_en_cours; }, 300), 0);
    auto back = made_from(names::kMaskedRobotMan);
    ASSERT_EQ(back.size(), 1u);
    auto* patient = dynamic_cast<game::Zeruzudod_v2_masque*>(back[0]);
    EXPECT_EQ(patient->get_global_position(), at_test + Hur_Medecin_pcr::PATIENT_OFFSET);
    EXPECT_TRUE(patient->porte_un_masque);
    EXPECT_FALSE(patient->deja_parle);
}

TEST_F(DoctorTest, WavesFreeDoctorsIntoTheOwlAndATestedPatientToo) {
    constexpr const char* kEntries[] = {"desimplantation",          "desimplantation_jaune", "desimplantation_bleue",
                                        "desimplantation_verte",    "desimplantation_rouge", "desimplantation_blanche",
                                        "desimplantation_violette", "desimplantation_orange"};
    struct Row {
        const char* doctor;
        bool testing;
    };
    for (const Row row :
         {Row{names::kMaskDoctor, false}, Row{names::kPcrDoctor, false}, Row{names::kPcrDoctor, true}}) {
        for (size_t e = 0; e < std::size(kEntries); ++e) {
            SCOPED_TRACE(std::string(row.doctor) + (row.testing ? " testing " : " ") + kEntries[e]);
            level(at(row.doctor, "Docteur", {-100, -12}));
            auto* doctor = get<game::Doctor>("Docteur");
            doctor->set_physics_process(false);
            if (row.testing) doctor->call("Test_PCR");
            const Vector2 where = doctor->get_global_position();
            const bool answers = e < 4;
            EXPECT_EQ(doctor->has_method(kEntries[e]), answers);
            if (!answers) continue;
            doctor->call(kEntries[e]);
            doctor->call(kEntries[(e + 1) % 4]);  // a second wave in the same frame changes nothing
            step();
            EXPECT_EQ(get("Docteur"), nullptr);
            EXPECT_EQ(robot_hero()->shakes, 1);
            auto owls = made_from(names::kOwl);
            ASSERT_EQ(owls.size(), 1u);
            EXPECT_EQ(owls[0]->get_position(), where);
            auto chips = made_from(names::kChip);
            ASSERT_EQ(chips.size(), 1u);
            EXPECT_EQ(chips[0]->get_position(), where + Vector2(100, -100));
            auto men = made_from(names::kFreeMen[0]);
            ASSERT_EQ(men.size(), row.testing ? 1u : 0u);
            if (row.testing) {
                EXPECT_EQ(men[0]->get_position(), where + Hur_Medecin_pcr::FREED_PATIENT_OFFSET);
            }
        }
    }
}

TEST_F(DoctorTest, TheOwlFallsToTheFloorAndARechippedOwlIsAMaskDoctorWhereTheChipTouched) {
    level(at(names::kOwl, "Hibou", {-100, -80}));
    auto* owl = get<Hu_Libre_Hibou>("Hibou");
    step(30);
    // Gravity 50 px/s2 from rest: 0.5 s gives 25 px/s.
    EXPECT_NEAR(owl->velocity.y, 25, 1);
    EXPECT_GE(step_until([&] { return owl->is_on_floor(); }, 600), 0);
    const Vector2 landed = owl->get_position();
    EXPECT_NEAR(landed.y, -7, 1.5);
    step(30);
    EXPECT_EQ(owl->get_position(), landed);
    owl->implantation();
    owl->implantation();                         // a second chip in the frame: still one doctor
    owl->set_position(landed + Vector2{40, 0});  // moved after the touch: the touch's spot holds
    step();
    auto doctors = made_from(names::kMaskDoctor);
    ASSERT_EQ(doctors.size(), 1u);
    EXPECT_EQ(doctors[0]->get_position(), landed);
    EXPECT_EQ(get("Hibou"), nullptr);
}

TEST_F(DoctorTest, ThePcrDoctorTurnsBackAtALedge) {
    level(at(names::kPcrDoctor, "Docteur", {100, -12}, R"(, "speed": 50)"));
    auto* doctor = get<Hur_Medecin_pcr>("Docteur");
    step(5);
    doctor->bougeable = true;
    doctor->direction = 1;
    doctor->velocity = {50, 0};
    // Walks on toward the gap at 120 until the rays lose the floor, then turns and steps back.
    const int frames = step_until([&] { return doctor->direction == -1; }, 120);
    ASSERT_GE(frames, 0);
    EXPECT_LT(doctor->get_position().x, 120);
    step(60);
    EXPECT_LT(doctor->get_position().x, 116);
}

TEST_F(DoctorTest, BlueMenTakeChipComponentsOneAtATime) {
    struct Row {
        const char* man;
        int taken;  // of three components entering one after another, each after the last animation
    };
    for (const Row& row : {Row{names::kFreeMen[2], 1}, Row{"Mob/Zeruzudod/Humain_libre_bleu_usie", 3}}) {
        SCOPED_TRACE(row.man);
        level(at(row.man, "Ouvrier", {-100, -12}) + ",\n" + body("C1", R"("puce_c1")") + ",\n" +
              body("C2", R"("puce_c2")") + ",\n" + body("C3", R"("puce_c1")") + ",\n" + body("Caisse", R"("objets")"));
        auto* man = get<game::FreeHuman>("Ouvrier");
        man->_on_ZoneTravail_body_entered(get("Caisse"));
        EXPECT_FALSE(man->working);
        int taken = 0;
        for (const char* c : {"C1", "C2", "C3"}) {
            man->_on_ZoneTravail_body_entered(get(c));
            step();
            taken += get(c) == nullptr;
            run(1.5);  // the work animation ends
        }
        EXPECT_EQ(taken, row.taken);
    }
}

}  // namespace
}  // namespace mir
