/*
 * Holds the German answers as one constant table, from picture name to accepted wordings. It has a
 * row for each number from 01 to 12 in both lib16 and lib256. The wordings are compared after
 * FoldForGuess, which evens out case and accents but leaves words alone, so articles, plurals and
 * synonyms are each written out.
 */
#include "game/answers/AnswerTables.h"

namespace pairlet::answers {

// The table is built on the first call, and later calls return the same object. "de" is the name
// LanguageNames gives last for a tag such as "de-DE", after "de_DE".
const LanguageAnswers& German() {
    // The literals must be UTF-8, because FoldForGuess decodes them so: a Latin-1 Ö would turn
    // into U+FFFD and its row would match no proper guess. Ö folds to O, making "SCHILDKRÖTE" into
    // "SCHILDKROTE"; a spelling with OE is a different word to the fold and would need its own
    // entry.
    static const LanguageAnswers table{"de", {
        {"01lib16", {"SCHILDKRÖTE", "DIE SCHILDKRÖTE", "SCHILDKRÖTEN", "DIE SCHILDKRÖTEN", "LANDSCHILDKRÖTE",
                     "DIE LANDSCHILDKRÖTE"}},
        {"01lib256", {"TIGER", "DER TIGER", "DIE TIGER", "TIGERIN", "DIE TIGERIN"}},
        {"02lib16", {"SEEPFERDCHEN", "DAS SEEPFERDCHEN", "SEEPFERD", "DAS SEEPFERD"}},
        {"02lib256", {"TUKAN", "DER TUKAN", "TUKANE", "DIE TUKANE", "VOGEL", "DER VOGEL", "VÖGEL", "DIE VÖGEL"}},
        {"03lib16", {"MAUS", "DIE MAUS", "MÄUSE", "DIE MÄUSE", "MÄUSCHEN", "DAS MÄUSCHEN"}},
        {"03lib256", {"SATURN", "DER SATURN", "PLANET", "DER PLANET"}},
        {"04lib16", {"FISCH", "DER FISCH", "FISCHE", "DIE FISCHE", "GOLDFISCH", "DER GOLDFISCH", "GOLDFISCHE",
                     "DIE GOLDFISCHE"}},
        {"04lib256", {"SCHMETTERLING", "DER SCHMETTERLING", "SCHMETTERLINGE", "DIE SCHMETTERLINGE", "FALTER",
                      "DER FALTER"}},
        {"05lib16", {"FLUGZEUG", "DAS FLUGZEUG", "FLUGZEUGE", "DIE FLUGZEUGE", "FLIEGER", "DER FLIEGER"}},
        {"05lib256", {"RENNWAGEN", "DER RENNWAGEN", "DIE RENNWAGEN", "RENNAUTO", "DAS RENNAUTO", "RENNAUTOS",
                      "DIE RENNAUTOS"}},
        {"06lib16", {"SONNE", "DIE SONNE", "SONNENSCHEIN", "DER SONNENSCHEIN"}},
        {"06lib256", {"JET", "DER JET", "KAMPFJET", "DER KAMPFJET", "DÜSENJET", "DER DÜSENJET", "DÜSENJÄGER",
                      "DER DÜSENJÄGER", "KAMPFFLUGZEUG", "DAS KAMPFFLUGZEUG"}},
        {"07lib16", {"PYRAMIDEN", "DIE PYRAMIDEN", "PYRAMIDE", "DIE PYRAMIDE", "DREI PYRAMIDEN"}},
        {"07lib256", {"SCHLOSS", "DAS SCHLOSS", "PALAST", "DER PALAST", "BURG", "DIE BURG", "TAJ MAHAL",
                      "DER TAJ MAHAL", "TADSCH MAHAL", "DER TADSCH MAHAL"}},
        {"08lib16", {"LEUCHTTURM", "DER LEUCHTTURM", "LEUCHTTÜRME", "DIE LEUCHTTÜRME"}},
        {"08lib256", {"FISCH", "DER FISCH", "FISCHE", "DIE FISCHE", "KAISERFISCH", "DER KAISERFISCH"}},
        {"09lib16", {"RENNWAGEN", "DER RENNWAGEN", "DIE RENNWAGEN", "RENNAUTO", "DAS RENNAUTO", "RENNAUTOS",
                     "DIE RENNAUTOS"}},
        {"09lib256", {"WOLF", "DER WOLF", "WÖLFE", "DIE WÖLFE"}},
        {"10lib16", {"ENTE", "DIE ENTE", "ENTEN", "DIE ENTEN", "STOCKENTE", "DIE STOCKENTE", "ERPEL", "DER ERPEL"}},
        {"10lib256", {"FROSCH", "DER FROSCH", "FRÖSCHE", "DIE FRÖSCHE"}},
        {"11lib16", {"PFERD", "DAS PFERD", "PFERDE", "DIE PFERDE"}},
        {"11lib256", {"SCHEUNE", "DIE SCHEUNE", "SCHEUNEN", "DIE SCHEUNEN", "ROTE SCHEUNE", "DIE ROTE SCHEUNE",
                      "STALL", "DER STALL"}},
        {"12lib16", {"KÄFER", "DER KÄFER", "DIE KÄFER"}},
        {"12lib256", {"GRASHÜPFER", "DER GRASHÜPFER", "DIE GRASHÜPFER", "HEUSCHRECKE", "DIE HEUSCHRECKE",
                      "HEUSCHRECKEN", "DIE HEUSCHRECKEN"}},
    }};
    // The reference stays good until the program's static objects are destroyed, so callers need
    // not copy the table.
    return table;
}

}  // namespace pairlet::answers
