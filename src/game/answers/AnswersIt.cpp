/*
 * Builds the Italian answer table: the language code "it" and 24 rows, each pairing a key with the
 * words listed for it. The keys run from 01 to 12, each number once with lib16 and once with
 * lib256. The table is constant and is reached through one function, which hands out the same
 * object on each call.
 */
#include "game/answers/AnswerTables.h"

namespace pairlet::answers {

// The table is built on the first call and lasts until the program ends, so callers may keep the
// reference. C++ guards the first construction if two threads arrive together.
const LanguageAnswers& Italian() {
    // A form with an article is a separate entry, and elided articles join the noun without a
    // blank, as in "L'AEREO". Words need to be unique only in meaning within a row, not across the
    // table: "PESCE" stands under both 04lib16 and 08lib256, and the race car words under 05lib256
    // and 09lib16.
    static const LanguageAnswers table{"it", {
        {"01lib16", {"TARTARUGA", "LA TARTARUGA", "TARTARUGHE", "LE TARTARUGHE", "TESTUGGINE", "LA TESTUGGINE"}},
        {"01lib256", {"TIGRE", "LA TIGRE", "TIGRI", "LE TIGRI"}},
        {"02lib16", {"CAVALLUCCIO MARINO", "IL CAVALLUCCIO MARINO", "CAVALLUCCI MARINI", "I CAVALLUCCI MARINI",
                     "IPPOCAMPO", "L'IPPOCAMPO"}},
        {"02lib256", {"TUCANO", "IL TUCANO", "TUCANI", "I TUCANI", "UCCELLO", "L'UCCELLO", "UCCELLI",
                      "GLI UCCELLI"}},
        {"03lib16", {"TOPO", "IL TOPO", "TOPI", "I TOPI", "TOPOLINO", "IL TOPOLINO"}},
        {"03lib256", {"SATURNO", "PIANETA", "IL PIANETA", "IL PIANETA SATURNO"}},
        {"04lib16", {"PESCE", "IL PESCE", "PESCI", "I PESCI", "PESCE ROSSO", "IL PESCE ROSSO", "PESCI ROSSI",
                     "I PESCI ROSSI"}},
        {"04lib256", {"FARFALLA", "LA FARFALLA", "FARFALLE", "LE FARFALLE"}},
        {"05lib16", {"AEREO", "L'AEREO", "AEREI", "GLI AEREI", "AEROPLANO", "L'AEROPLANO"}},
        {"05lib256", {"AUTO DA CORSA", "L'AUTO DA CORSA", "MACCHINA DA CORSA", "LA MACCHINA DA CORSA",
                      "MACCHINE DA CORSA", "LE MACCHINE DA CORSA", "BOLIDE", "IL BOLIDE"}},
        {"06lib16", {"SOLE", "IL SOLE"}},
        {"06lib256", {"JET", "IL JET", "CACCIA", "IL CACCIA", "AEREO DA CACCIA", "L'AEREO DA CACCIA",
                      "AVIOGETTO", "L'AVIOGETTO"}},
        {"07lib16", {"PIRAMIDI", "LE PIRAMIDI", "PIRAMIDE", "LA PIRAMIDE", "TRE PIRAMIDI", "LE TRE PIRAMIDI"}},
        {"07lib256", {"CASTELLO", "IL CASTELLO", "PALAZZO", "IL PALAZZO", "TAJ MAHAL", "IL TAJ MAHAL"}},
        {"08lib16", {"FARO", "IL FARO", "FARI", "I FARI"}},
        {"08lib256", {"PESCE", "IL PESCE", "PESCI", "I PESCI", "PESCE ANGELO", "IL PESCE ANGELO"}},
        {"09lib16", {"AUTO DA CORSA", "L'AUTO DA CORSA", "MACCHINA DA CORSA", "LA MACCHINA DA CORSA",
                     "MACCHINE DA CORSA", "LE MACCHINE DA CORSA", "BOLIDE", "IL BOLIDE"}},
        {"09lib256", {"LUPO", "IL LUPO", "LUPI", "I LUPI"}},
        {"10lib16", {"ANATRA", "L'ANATRA", "ANATRE", "LE ANATRE", "PAPERA", "LA PAPERA", "PAPERO", "IL PAPERO",
                     "GERMANO REALE", "IL GERMANO REALE"}},
        {"10lib256", {"RANA", "LA RANA", "RANE", "LE RANE"}},
        {"11lib16", {"CAVALLO", "IL CAVALLO", "CAVALLI", "I CAVALLI"}},
        {"11lib256", {"FIENILE", "IL FIENILE", "FIENILI", "I FIENILI", "FIENILE ROSSO", "IL FIENILE ROSSO",
                      "GRANAIO", "IL GRANAIO", "STALLA", "LA STALLA"}},
        {"12lib16", {"SCARABEO", "LO SCARABEO", "SCARABEI", "GLI SCARABEI", "COLEOTTERO", "IL COLEOTTERO"}},
        {"12lib256", {"CAVALLETTA", "LA CAVALLETTA", "CAVALLETTE", "LE CAVALLETTE", "LOCUSTA", "LA LOCUSTA"}},
    }};
    // Returns a reference to the static object, so no strings are copied per call.
    return table;
}

}  // namespace pairlet::answers
