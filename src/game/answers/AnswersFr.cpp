/*
 * Holds the French answers as one constant table, from picture name to accepted wordings.
 * FoldForGuess evens out case, accents, hyphens and curly apostrophes before the comparison, so
 * one entry covers those variants. Articles, plurals and synonyms are outside the fold and have
 * entries of their own.
 */
#include "game/answers/AnswerTables.h"

namespace pairlet::answers {

// The static table is built once, on the first call, and the language rules guarantee this even
// when threads call together.
const LanguageAnswers& French() {
    // "POISSON-ANGE" folds to "POISSON ANGE", so a guess matches with the hyphen or a blank. In
    // "L'OISEAU" the apostrophe stays: a curly one becomes straight, but "LOISEAU" without it does
    // not match. "AVION À RÉACTION" folds to "AVION A REACTION". The fish of 04lib16 and 08lib256
    // share the plain POISSON wordings, and only the longer names tell them apart.
    static const LanguageAnswers table{"fr", {
        {"01lib16", {"TORTUE", "LA TORTUE", "TORTUES", "LES TORTUES"}},
        {"01lib256", {"TIGRE", "LE TIGRE", "TIGRES", "LES TIGRES"}},
        {"02lib16", {"HIPPOCAMPE", "L'HIPPOCAMPE", "HIPPOCAMPES", "LES HIPPOCAMPES", "CHEVAL MARIN",
                     "LE CHEVAL MARIN"}},
        {"02lib256", {"TOUCAN", "LE TOUCAN", "TOUCANS", "LES TOUCANS", "OISEAU", "L'OISEAU", "OISEAUX",
                      "LES OISEAUX"}},
        {"03lib16", {"SOURIS", "LA SOURIS", "LES SOURIS"}},
        {"03lib256", {"SATURNE", "PLANÈTE", "LA PLANÈTE", "LA PLANÈTE SATURNE"}},
        {"04lib16", {"POISSON", "LE POISSON", "POISSONS", "LES POISSONS", "POISSON ROUGE", "LE POISSON ROUGE",
                     "POISSONS ROUGES", "LES POISSONS ROUGES"}},
        {"04lib256", {"PAPILLON", "LE PAPILLON", "PAPILLONS", "LES PAPILLONS"}},
        {"05lib16", {"AVION", "L'AVION", "AVIONS", "LES AVIONS"}},
        {"05lib256", {"VOITURE DE COURSE", "LA VOITURE DE COURSE", "VOITURES DE COURSE", "LES VOITURES DE COURSE",
                      "BOLIDE", "LE BOLIDE"}},
        {"06lib16", {"SOLEIL", "LE SOLEIL"}},
        {"06lib256", {"JET", "LE JET", "AVION DE CHASSE", "L'AVION DE CHASSE", "AVIONS DE CHASSE",
                      "LES AVIONS DE CHASSE", "CHASSEUR", "LE CHASSEUR", "AVION À RÉACTION", "L'AVION À RÉACTION"}},
        {"07lib16", {"PYRAMIDES", "LES PYRAMIDES", "PYRAMIDE", "LA PYRAMIDE", "TROIS PYRAMIDES",
                     "LES TROIS PYRAMIDES"}},
        {"07lib256", {"CHÂTEAU", "LE CHÂTEAU", "PALAIS", "LE PALAIS", "TAJ MAHAL", "LE TAJ MAHAL"}},
        {"08lib16", {"PHARE", "LE PHARE", "PHARES", "LES PHARES"}},
        {"08lib256", {"POISSON", "LE POISSON", "POISSONS", "LES POISSONS", "POISSON-ANGE", "LE POISSON-ANGE"}},
        {"09lib16", {"VOITURE DE COURSE", "LA VOITURE DE COURSE", "VOITURES DE COURSE", "LES VOITURES DE COURSE",
                     "BOLIDE", "LE BOLIDE"}},
        {"09lib256", {"LOUP", "LE LOUP", "LOUPS", "LES LOUPS"}},
        {"10lib16", {"CANARD", "LE CANARD", "CANARDS", "LES CANARDS", "COLVERT", "LE COLVERT"}},
        {"10lib256", {"GRENOUILLE", "LA GRENOUILLE", "GRENOUILLES", "LES GRENOUILLES"}},
        {"11lib16", {"CHEVAL", "LE CHEVAL", "CHEVAUX", "LES CHEVAUX"}},
        {"11lib256", {"GRANGE", "LA GRANGE", "GRANGES", "LES GRANGES", "GRANGE ROUGE", "LA GRANGE ROUGE", "ÉTABLE",
                      "L'ÉTABLE"}},
        {"12lib16", {"SCARABÉE", "LE SCARABÉE", "SCARABÉES", "LES SCARABÉES"}},
        {"12lib256", {"SAUTERELLE", "LA SAUTERELLE", "SAUTERELLES", "LES SAUTERELLES", "CRIQUET", "LE CRIQUET",
                      "CRIQUETS", "LES CRIQUETS"}},
    }};
    // Returned by reference, so asking for the table again copies no strings.
    return table;
}

}  // namespace pairlet::answers
