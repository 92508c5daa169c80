/*
 * Builds the Polish answer table, under the language code "pl", with one list of words per key.
 * The lists hold singulars, plurals and diminutives, and the single function here returns the one
 * constant table that they make up.
 */
#include "game/answers/AnswerTables.h"

namespace pairlet::answers {

// Polish has no articles; a child writes the word as it is named.
const LanguageAnswers& Polish() {
    // Built on the first call and kept until the program ends. Related phrases belong to different
    // keys: "KONIK" stands under 11lib16, "KONIK MORSKI" under 02lib16 and "KONIK POLNY" under
    // 12lib256, so shortening a phrase can turn it into another row's answer. The Polish letters
    // sit in narrow literals, so the file's encoding must match what the compiler expects.
    static const LanguageAnswers table{"pl", {
        {"01lib16", {"ŻÓŁW", "ŻÓŁWIE", "ŻÓŁWIK", "ŻÓŁW LĄDOWY"}},
        {"01lib256", {"TYGRYS", "TYGRYSY", "TYGRYSEK"}},
        {"02lib16", {"KONIK MORSKI", "KONIKI MORSKIE"}},
        {"02lib256", {"TUKAN", "TUKANY", "PTAK", "PTAKI", "PTASZEK"}},
        {"03lib16", {"MYSZ", "MYSZY", "MYSZKA", "MYSZKI"}},
        {"03lib256", {"SATURN", "PLANETA", "PLANETA SATURN"}},
        {"04lib16", {"RYBA", "RYBY", "RYBKA", "RYBKI", "ZŁOTA RYBKA", "ZŁOTE RYBKI"}},
        {"04lib256", {"MOTYL", "MOTYLE", "MOTYLEK"}},
        {"05lib16", {"SAMOLOT", "SAMOLOTY", "SAMOLOCIK"}},
        {"05lib256", {"BOLID", "BOLIDY", "WYŚCIGÓWKA", "WYŚCIGÓWKI", "SAMOCHÓD WYŚCIGOWY", "SAMOCHODY WYŚCIGOWE",
                      "AUTO WYŚCIGOWE"}},
        {"06lib16", {"SŁOŃCE", "SŁONECZKO"}},
        {"06lib256", {"JET", "ODRZUTOWIEC", "ODRZUTOWCE", "MYŚLIWIEC", "MYŚLIWCE", "SAMOLOT ODRZUTOWY",
                      "SAMOLOT MYŚLIWSKI"}},
        {"07lib16", {"PIRAMIDY", "PIRAMIDA", "TRZY PIRAMIDY"}},
        {"07lib256", {"ZAMEK", "PAŁAC", "TADŻ MAHAL", "TAJ MAHAL"}},
        {"08lib16", {"LATARNIA MORSKA", "LATARNIE MORSKIE", "LATARNIA"}},
        {"08lib256", {"RYBA", "RYBY", "RYBKA", "RYBKI", "SKALAR", "USTNIK"}},
        {"09lib16", {"BOLID", "BOLIDY", "WYŚCIGÓWKA", "WYŚCIGÓWKI", "SAMOCHÓD WYŚCIGOWY", "SAMOCHODY WYŚCIGOWE",
                     "AUTO WYŚCIGOWE"}},
        {"09lib256", {"WILK", "WILKI"}},
        {"10lib16", {"KACZKA", "KACZKI", "KACZOR", "KRZYŻÓWKA"}},
        {"10lib256", {"ŻABA", "ŻABY", "ŻABKA"}},
        {"11lib16", {"KOŃ", "KONIE", "KONIK"}},
        {"11lib256", {"STODOŁA", "STODOŁY", "CZERWONA STODOŁA", "OBORA"}},
        {"12lib16", {"CHRZĄSZCZ", "CHRZĄSZCZE", "ŻUK", "ŻUKI"}},
        {"12lib256", {"KONIK POLNY", "KONIKI POLNE", "PASIKONIK", "PASIKONIKI", "SZARAŃCZA"}},
    }};
    // The reference stays valid after the return because the table is static, not a local on the
    // stack.
    return table;
}

}  // namespace pairlet::answers
