/*
 * Holds the text and running order of every TV programme as compile-time tables. Text pairs feed
 * S, which builds slides; the kScreen arrays put slides in order; kProgrammes ties each array to a
 * script name and its two flags. The screens fetch their entry through programme() and step
 * through its slides by index, so the order in an array is the order on screen.
 */
#include "game/Objects/Tele/programmes.h"

#include <string_view>

namespace mir::game::tv {

namespace {

// The slides' texts, each written once ("{}": the fugitive's name; U+202F: the narrow space inside
// guillemets).
// clang-format off
constexpr const char* k_f1_base[2] = {"ATTENTION : FUGITIF RECHERCHÉ\n{} !!!",
    "WARNING: WANTED FUGITIVE\n{} !!!"};
// In every pair the French text comes first and the English second; S relies on that order.
constexpr const char* k_f2_base[2] = {"{} :\nINDIVIDU TRÈS DANGEREUX",
    "{}:\nVERY DANGEROUS INDIVIDUAL"};
// A text may hold the placeholder once at most, because only its first occurrence is replaced. The
// narrow space is written as an escape since it could not be told from a plain space in the
// source.
constexpr const char* k_f1_2[2] = {"ALERTE SÉCURITÉ : FUGITIF RECHERCHÉ\n«\u202F{}\u202F»\nNIVEAU DE DANGER : ÉLEVÉ",
    "SECURITY ALERT: WANTED FUGITIVE\n«\u202F{} »\nDANGER LEVEL: HIGH"};
// Shared by the third and fourth programmes, so an edit here changes both.
constexpr const char* k_f1_3[2] = {"AVEZ-VOUS VU CETTE PERSONNE ?\n{}",
    "HAVE YOU SEEN THIS PERSON?\n{}"};
// Has no placeholder, yet it is still shown only while a fugitive is at large: that depends on the
// builder name, not on the text.
constexpr const char* k_f2_3[2] = {"PERSONNE EXTRÊMEMENT DANGEREUSE ARMÉE D'UN ARROSOIR",
    "EXTREMELY DANGEROUS PERSON ARMED WITH A WATERING CAN"};
constexpr const char* k_f3_3[2] = {"DÉNONCEZ {} ANONYMEMENT AUX AUTORITÉS",
    "REPORT {} ANONYMOUSLY TO THE AUTHORITIES"};
// Used by the third, fifth and sixth programmes.
constexpr const char* k_f4_3[2] = {"COLLABORATION = SÉCURITÉ",
    "COLLABORATION = SECURITY"};
constexpr const char* k_f2_4[2] = {"IDENTITÉ {} :\nFUGITIF HAUTEMENT DANGEREUX",
    "IDENTITY {}:\nHIGHLY DANGEROUS FUGITIVE"};
// Used by the fourth and fifth programmes.
constexpr const char* k_f3_4[2] = {"SIGNALEMENT OBLIGATOIRE ET ANONYME PAR VOTRE PUCE",
    "REPORTING IS MANDATORY AND ANONYMOUS VIA YOUR CHIP"};
constexpr const char* k_f4_4[2] = {"COLLABOREZ POUR LA SÉCURITÉ DE TOUS",
    "COLLABORATE FOR EVERYONE'S SAFETY"};
constexpr const char* k_f1_5[2] = {"PERSONNE ANTI-PUCE SANS IDENTITÉ SÉCURISÉE DÉTECTÉE",
    "ANTI-CHIP PERSON WITHOUT SECURE IDENTITY DETECTED"};
constexpr const char* k_f2_5[2] = {"SIGNALEZ TOUTE PERSONNE DU NOM DE\n«\u202F{}\u202F»",
    "REPORT ANY PERSON NAMED\n«\u202F{}\u202F»"};
constexpr const char* k_f1_6[2] = {"ALERTE SÉCURITÉ !\nALERTE SÉCURITÉ !",
    "SECURITY ALERT!\nSECURITY ALERT!"};
constexpr const char* k_f2_6[2] = {"TERRORISTE RECHERCHÉ\n«\u202F{}\u202F»",
    "WANTED: TERRORIST\n«\u202F{}\u202F»"};
constexpr const char* k_f3_6[2] = {"NIVEAU DE DANGER : TERREUR EXTRÊME",
    "DANGER LEVEL: EXTREME TERROR"};
// Each of the six slide arrays has its own weather text.
constexpr const char* k_meteo_1[2] = {"MÉTÉO DU JOUR : GRIS\nPRÉVISIONS : GRIS",
    "TODAY'S WEATHER: GREY\nFORECAST: GREY"};
constexpr const char* k_meteo_2[2] = {"MÉTÉO DU JOUR : PLUIE\nPRÉVISIONS : BROUILLARD",
    "TODAY'S WEATHER: RAIN\nFORECAST: FOG"};
constexpr const char* k_meteo_3[2] = {"MÉTÉO DU JOUR : COUVERT\nPRÉVISIONS : PLUIES ACIDES",
    "TODAY'S WEATHER: OVERCAST\nFORECAST: ACID RAIN"};
constexpr const char* k_meteo_4[2] = {"MÉTÉO DU JOUR : BRUMEUX\nPRÉVISIONS : AVERSES ACIDES ÉPARSES",
    "TODAY'S WEATHER: FOGGY\nFORECAST: SCATTERED ACID SHOWERS"};
constexpr const char* k_meteo_5[2] = {"MÉTÉO DU JOUR : BRUMEUX\nPRÉVISIONS : BRUMEUX",
    "TODAY'S WEATHER: FOGGY\nFORECAST: FOGGY"};
constexpr const char* k_meteo_6[2] = {"MÉTÉO DU JOUR : NUIT\nPRÉVISIONS : BROUILLARD",
    "TODAY'S WEATHER: NIGHT\nFORECAST: FOG"};
constexpr const char* k_pol_1[2] = {"TAUX DE CO2 ÉLEVÉ\nMOINS EXPIRER = MOINS POLLUER",
    "HIGH CO2 LEVEL\nBREATHE OUT LESS, POLLUTE LESS"};
// Shared by the third and fourth programmes, which both follow it with k_pol2.
constexpr const char* k_pol_3[2] = {"ALERTE POLLUTION\nTROP DE CITOYENS ÉMETTENT DU CO2",
    "POLLUTION ALERT\nTOO MANY CITIZENS GIVE OFF CO2"};
// Shared by the fifth and sixth programmes.
constexpr const char* k_pol_5[2] = {"ALERTE POLLUTION\nTROP D'HUMAINS",
    "POLLUTION ALERT\nTOO MANY HUMANS"};
constexpr const char* k_pol2[2] = {"N'EXPIREZ QU'EN CAS D'EXTRÊME NÉCESSITÉ",
    "BREATHE OUT ONLY IN EXTREME NEED"};
// The one advert found in all six slide arrays; the third shows it twice per loop.
constexpr const char* k_tv[2] = {"RESTEZ INFORMÉS\nREGARDEZ LA CHAÎNE TÉLÉPUCÉ",
    "STAY INFORMED\nWATCH THE TÉLÉPUCÉ CHANNEL"};
constexpr const char* k_tv2_3[2] = {"CITOYEN PUCÉ = CITOYEN IDENTIFIÉ EN SÉCURITÉ",
    "A CHIPPED CITIZEN IS A SECURELY IDENTIFIED ONE"};
constexpr const char* k_tv2_4[2] = {"ACHETEZ LA PUCE PROPUCE : HUMAINS CONFORMES ET OPTIMISÉS",
    "BUY THE PROPUCE CHIP: COMPLIANT, OPTIMISED HUMANS"};
constexpr const char* k_tv2_5[2] = {"UN EMPLOI CHEZ PROPUCE FACTORY DONNE UN SENS À VOTRE VIE",
    "A JOB AT PROPUCE FACTORY GIVES YOUR LIFE MEANING"};
constexpr const char* k_tv2_6[2] = {"POSTULEZ CHEZ FORCE TRAVAIL : L'EMPLOI C'EST LA LIBERTÉ",
    "APPLY AT FORCE TRAVAIL: A JOB IS FREEDOM"};
constexpr const char* k_tv3_4[2] = {"UNE PUCE ACHETÉE = UN ABONNEMENT TÉLÉPUCÉ OFFERT",
    "ONE CHIP BOUGHT = A FREE TÉLÉPUCÉ SUBSCRIPTION"};
// Shared by the fifth and sixth programmes.
constexpr const char* k_tv3_5[2] = {"STOP AUX FAUSSES NOUVELLES : TÉLÉPUCÉ, L'INFO VÉRIFIÉE",
    "STOP FAKE NEWS: TÉLÉPUCÉ IS VERIFIED INFORMATION"};
// Shared by the fourth, fifth and sixth programmes.
constexpr const char* k_tv4[2] = {"ARRÊTEZ D'ÊTRE INUTILE AVEC FORCE TRAVAIL",
    "STOP BEING USELESS WITH FORCE TRAVAIL"};
constexpr const char* k_tv5[2] = {"FORCE TRAVAIL : UN EMPLOI POUR TOUS, BILAN DE COMPÉTENCES OFFERT",
    "FORCE TRAVAIL: A JOB FOR EVERYONE, FREE SKILLS ASSESSMENT"};
constexpr const char* k_tv6[2] = {"PUCE ACHETÉE = TRAVAIL, TRAVAIL = PIÈCES, PIÈCES = PUCE RECHARGÉE",
    "CHIP BOUGHT = WORK, WORK = COINS, COINS = CHIP RECHARGED"};
constexpr const char* k_lapi_1[2] = {"ACHETEZ LAPIWIFI\nLAPIWIFI, VOTRE MEILLEUR AMI",
    "BUY LAPIWIFI\nLAPIWIFI, YOUR BEST FRIEND"};
constexpr const char* k_lapi_6[2] = {"L'USINE LAPIWIFI\nFABRIQUE VOS VRAIS AMIS",
    "THE LAPIWIFI FACTORY\nMAKES YOUR TRUE FRIENDS"};
constexpr const char* k_lapi2[2] = {"ACHETEZ UN LAPIWIFI ET GAGNEZ UN AMI POUR LA VIE",
    "BUY A LAPIWIFI AND WIN A FRIEND FOR LIFE"};
// Shared by the first and fifth programmes.
constexpr const char* k_actu_1[2] = {"ACTU : INTERNET PERTURBÉ PAR UNE TEMPÊTE SOLAIRE",
    "NEWS: THE INTERNET DISTURBED BY A SOLAR STORM"};
// Used by the fourth programme and twice by the sixth.
constexpr const char* k_actu_4[2] = {"LES MAGASINS OUVRENT POUR LES CITOYENS STANDARDISÉS",
    "SHOPS OPEN FOR STANDARDISED CITIZENS"};
// Typing time grows with length: the 27 characters of the French text take about 1.35 s at 0.05 s
// each.
constexpr const char* k_actu2[2] = {"RURIZIZERIZU, VOTRE MAGASIN",
    "RURIZIZERIZU, YOUR SHOP"};
constexpr const char* k_actu3[2] = {"APRÈS LE TRAVAIL, L'ESSENTIEL C'EST DE CONSOMMER",
    "AFTER WORK, WHAT MATTERS IS TO CONSUME"};
constexpr const char* k_elec_4[2] = {"ACTU\nAUJOURD'HUI, JOUR D'ÉLECTION",
    "NEWS\nTODAY IS ELECTION DAY"};
constexpr const char* k_elec_5[2] = {"BIENVENUE CHEZ PROPUCE FACTORY\nLEADER DE L'INDUSTRIE",
    "WELCOME TO PROPUCE FACTORY\nLEADER OF THE INDUSTRY"};
constexpr const char* k_elec2_4[2] = {"UN BON CITOYEN VOTE M. PLUS OU M. MOINS",
    "A GOOD CITIZEN VOTES MR PLUS OR MR MINUS"};
// Shared by the fifth and sixth programmes; the sixth shows it without the slide that precedes it
// in the fifth.
constexpr const char* k_elec2_5[2] = {"ACCÈS RESTREINT À L'USINE : QR CODE EXIGÉ",
    "RESTRICTED FACTORY ACCESS: QR CODE REQUIRED"};
// The second programme uses all eight virus texts in numeric order, with other slides between the
// first and the second.
constexpr const char* k_v1[2] = {"FLASH SPÉCIAL : UN VIRUS EXTRÊMEMENT DANGEREUX SE PROPAGE",
    "BREAKING NEWS: AN EXTREMELY DANGEROUS VIRUS IS SPREADING"};
// Also used alone by the third programme, so it has to make sense without its neighbours.
constexpr const char* k_v2[2] = {"SAUVEZ DES VIES : RESTEZ SEUL CHEZ VOUS, TOUT DÉPLACEMENT INTERDIT",
    "SAVE LIVES: STAY HOME ALONE, ALL MOVEMENT IS FORBIDDEN"};
// The sentence runs on into k_v4, so the two slides must stay next to each other. The languages
// break it at different points: French ends this slide with the words for "by day", while English
// opens the next one with them.
constexpr const char* k_v3[2] = {"FLASH SPÉCIAL\nLE VIRUS GROVID 19 TUE LE JOUR",
    "BREAKING NEWS\nTHE GROVID 19 VIRUS KILLS"};
constexpr const char* k_v4[2] = {"CEUX QUI NE SONT PAS ASSIS, NI AU TRAVAIL, NI EN TRAIN DE CONSOMMER",
    "BY DAY THOSE WHO ARE NOT SEATED, WORKING OR CONSUMING"};
// The night counterpart of the daytime sentence in the two slides before it.
constexpr const char* k_v5[2] = {"LA NUIT, LE VIRUS GROVID 19 TUE TOUTE PERSONNE DEHORS",
    "AT NIGHT THE GROVID 19 VIRUS KILLS ANYONE WHO IS OUT"};
// Also closes the third programme, away from the other distancing and mask texts.
constexpr const char* k_v6[2] = {"GARDEZ LA DISTANCE DE SÉCURITÉ : LA SOCIABILITÉ EST UN DANGER",
    "KEEP THE SAFETY DISTANCE: SOCIABILITY MEANS HIGHER MORTALITY"};
constexpr const char* k_v7[2] = {"BOUCHES NUES ET BISOUS INTERDITS",
    "BARE MOUTHS AND KISSING ARE FORBIDDEN"};
constexpr const char* k_v8[2] = {"PORTEZ LE MASQUE CONTRE LE VIRUS : RESPIRER, C'EST TUER",
    "WEAR A MASK TO STOP THE VIRUS: BREATHING KILLS"};
// clang-format on

constexpr Slide kTime{kTimeBuilder, false, nullptr, nullptr};
// The null texts are never shown: slide_text recognises this builder and composes the date itself.
constexpr Slide kDate{kDateBuilder, false, nullptr, nullptr};

// A slide of builder `b` showing the texts `t`; the fugitive's slides are the wanted ones.
constexpr Slide S(const char* b, const char* const (&t)[2]) {
    // The wanted flag comes from the prefix alone: "afficher_fugitif_3" gives true,
    // "afficher_meteo" gives false. A new slide about the fugitive needs that prefix, or it would
    // also be shown with nobody at large. The parameter type accepts only arrays of exactly two
    // texts, so a pair with a missing language does not go unnoticed as a shorter array.
    return {b, std::string_view(b).starts_with("afficher_fugitif"), t[0], t[1]};
}

// Eleven slides, four of them wanted, at indices 2, 3, 7 and 8. With nobody at large the loop runs
// 0, 1, 4, 5, 6, 9, 10. The fugitive pair is repeated so that it returns in the middle of the
// loop. The last entry of kProgrammes uses this array too.
constexpr Slide kScreen[] = {
    kTime,
    kDate,
    S("afficher_fugitif", k_f1_base),
    S("afficher_fugitif_2", k_f2_base),
    S("afficher_meteo", k_meteo_1),
    S("afficher_pollution", k_pol_1),
    S("afficher_pub_tv", k_tv),
    S("afficher_fugitif", k_f1_base),
    S("afficher_fugitif_2", k_f2_base),
    S("afficher_pub_lapiwif", k_lapi_1),
    S("afficher_actu", k_actu_1),
};
// Sixteen slides, four of them wanted. Indices 9 to 15 run from the second virus text to the
// eighth and must keep that order for the split sentence to read correctly.
constexpr Slide kScreen_2[] = {
    kTime,
    kDate,
    S("afficher_fugitif", k_f1_2),
    S("afficher_fugitif_2", k_f2_base),
    S("afficher_meteo", k_meteo_2),
    S("afficher_virus_1", k_v1),
    S("afficher_pub_tv", k_tv),
    S("afficher_fugitif", k_f1_2),
    S("afficher_fugitif_2", k_f2_base),
    S("afficher_virus_2", k_v2),
    S("afficher_virus_3", k_v3),
    S("afficher_virus_4", k_v4),
    S("afficher_virus_5", k_v5),
    S("afficher_virus_6", k_v6),
    S("afficher_virus_7", k_v7),
    S("afficher_virus_8", k_v8),
};
// Sixteen slides, six of them wanted. Indices 7 to 10 are four wanted slides in a row, so with
// nobody at large the screen goes from 6 straight to 11.
constexpr Slide kScreen_3[] = {
    kTime,
    kDate,
    S("afficher_fugitif", k_f1_3),
    S("afficher_fugitif_2", k_f2_3),
    S("afficher_meteo", k_meteo_3),
    S("afficher_virus_2", k_v2),
    S("afficher_pub_tv", k_tv),
    S("afficher_fugitif", k_f1_3),
    S("afficher_fugitif_2", k_f2_3),
    S("afficher_fugitif_3", k_f3_3),
    S("afficher_fugitif_4", k_f4_3),
    S("afficher_pollution", k_pol_3),
    S("afficher_pollution_2", k_pol2),
    S("afficher_pub_tv", k_tv),
    S("afficher_pub_tv_2", k_tv2_3),
    S("afficher_virus_6", k_v6),
};
// Twenty-two slides, six of them wanted. With nobody at large 16 remain, so the 10 s holds alone
// make a loop last 160 s, plus the typing.
constexpr Slide kScreen_4[] = {
    kTime,
    kDate,
    S("afficher_fugitif", k_f1_3),
    S("afficher_fugitif_2", k_f2_4),
    S("afficher_meteo", k_meteo_4),
    S("afficher_election", k_elec_4),
    S("afficher_election_2", k_elec2_4),
    S("afficher_fugitif", k_f1_3),
    S("afficher_fugitif_2", k_f2_4),
    S("afficher_fugitif_3", k_f3_4),
    S("afficher_fugitif_4", k_f4_4),
    S("afficher_pollution", k_pol_3),
    S("afficher_pollution_2", k_pol2),
    S("afficher_pub_tv", k_tv),
    S("afficher_pub_tv_2", k_tv2_4),
    S("afficher_pub_tv_3", k_tv3_4),
    S("afficher_pub_tv_4", k_tv4),
    S("afficher_pub_tv_5", k_tv5),
    S("afficher_pub_tv_6", k_tv6),
    S("afficher_actu", k_actu_4),
    S("afficher_actu_2", k_actu2),
    S("afficher_actu_3", k_actu3),
};
// Nineteen slides, six of them wanted. The third and fourth fugitive slides borrow k_f3_4 and
// k_f4_3 from other programmes.
constexpr Slide kScreen_5[] = {
    kTime,
    kDate,
    S("afficher_fugitif", k_f1_5),
    S("afficher_fugitif_2", k_f2_5),
    S("afficher_meteo", k_meteo_5),
    S("afficher_election", k_elec_5),
    S("afficher_election_2", k_elec2_5),
    S("afficher_fugitif", k_f1_5),
    S("afficher_fugitif_2", k_f2_5),
    S("afficher_fugitif_3", k_f3_4),
    S("afficher_fugitif_4", k_f4_3),
    S("afficher_pollution", k_pol_5),
    S("afficher_actu", k_actu_1),
    S("afficher_pub_tv", k_tv),
    S("afficher_pub_tv_2", k_tv2_5),
    S("afficher_pub_tv_3", k_tv3_5),
    S("afficher_pub_tv_4", k_tv4),
    S("afficher_pub_tv_5", k_tv5),
    S("afficher_pub_lapiwif", k_lapi_1),
};
// Twenty-two slides, six of them wanted. k_lapi_6 and k_actu_4 each appear twice, at indices 6 and
// 18, and 12 and 19.
constexpr Slide kScreen_6[] = {
    kTime,
    kDate,
    S("afficher_fugitif", k_f1_6),
    S("afficher_fugitif_2", k_f2_6),
    S("afficher_meteo", k_meteo_6),
    S("afficher_election_2", k_elec2_5),
    S("afficher_pub_lapiwif", k_lapi_6),
    S("afficher_fugitif", k_f1_6),
    S("afficher_fugitif_2", k_f2_6),
    S("afficher_fugitif_3", k_f3_6),
    S("afficher_fugitif_4", k_f4_3),
    S("afficher_pollution", k_pol_5),
    S("afficher_actu", k_actu_4),
    S("afficher_pub_lapiwif_2", k_lapi2),
    S("afficher_pub_tv", k_tv),
    S("afficher_pub_tv_2", k_tv2_6),
    S("afficher_pub_tv_3", k_tv3_5),
    S("afficher_pub_tv_4", k_tv4),
    S("afficher_pub_lapiwif", k_lapi_6),
    S("afficher_actu", k_actu_4),
    S("afficher_actu_2", k_actu2),
    S("afficher_actu_3", k_actu3),
};

// After the script name come the name check flag and the New Year flag. Only the fourth screen
// skips the name check, so it shows whatever at-large state is already stored. The first entry
// must stay first, because programme() returns it for an unknown name.
constexpr Programme kProgrammes[] = {
    {"Objects/Tele/Ecran_Fugitif", true, false, kScreen},     {"Objects/Tele/Ecran_Fugitif_2", true, false, kScreen_2},
    {"Objects/Tele/Ecran_Fugitif_3", true, false, kScreen_3}, {"Objects/Tele/Ecran_Fugitif_4", false, false, kScreen_4},
    {"Objects/Tele/Ecran_Fugitif_5", true, false, kScreen_5}, {"Objects/Tele/Ecran_Fugitif_6", true, false, kScreen_6},
    {"Objects/Tele/Ecran_Fugitif_Pub", true, true, kScreen}  // the first programme, greeting the New Year,
};

}  // namespace

// The span views a static array, so it stays valid for the whole run and callers need not copy it.
std::span<const Programme> programmes() { return kProgrammes; }

// Compares the full script name, case included, in a linear search over the seven entries. The
// reference points into the static table, so callers may keep it.
const Programme& programme(const std::string& screen) {
    for (const Programme& p : kProgrammes)
        if (screen == p.screen) return p;
    // An unknown name gets the first programme, so the caller always receives one with slides.
    return kProgrammes[0];
}

}  // namespace mir::game::tv
