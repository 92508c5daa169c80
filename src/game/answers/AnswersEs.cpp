/*
 * Holds the Spanish answers as one constant table, keyed by the picture names that
 * Game::pictureName uses, such as "05lib256". The wordings pass through FoldForGuess before they
 * are compared, so an accent typed or left out makes no difference. Whole wordings are listed
 * because the fold neither strips an article nor knows a plural.
 */
#include "game/answers/AnswerTables.h"

namespace pairlet::answers {

// Regional words stand side by side in this one table, such as COCHE, AUTO and CARRO for the
// racing car. LanguageNames turns "es-MX" into "es_MX" and then "es", the name used here.
const LanguageAnswers& Spanish() {
    // "TUCÁN" folds to "TUCAN", so a second entry without the accent would add nothing.
    // SALTAMONTES is the same in singular and plural, so only its articles EL and LOS differ.
    // 05lib256 and 09lib16 carry the same racing car wordings in separate lists; a change to one
    // does not reach the other.
    static const LanguageAnswers table{"es", {
        {"01lib16", {"TORTUGA", "LA TORTUGA", "TORTUGAS", "LAS TORTUGAS"}},
        {"01lib256", {"TIGRE", "EL TIGRE", "TIGRES", "LOS TIGRES"}},
        {"02lib16", {"CABALLITO DE MAR", "EL CABALLITO DE MAR", "CABALLITOS DE MAR", "LOS CABALLITOS DE MAR",
                     "HIPOCAMPO", "EL HIPOCAMPO"}},
        {"02lib256", {"TUCÁN", "EL TUCÁN", "TUCANES", "LOS TUCANES", "PÁJARO", "EL PÁJARO", "PÁJAROS",
                      "LOS PÁJAROS", "AVE", "EL AVE", "AVES", "LAS AVES"}},
        {"03lib16", {"RATÓN", "EL RATÓN", "RATONES", "LOS RATONES", "RATONCITO", "EL RATONCITO"}},
        {"03lib256", {"SATURNO", "PLANETA", "EL PLANETA", "EL PLANETA SATURNO"}},
        {"04lib16", {"PEZ", "EL PEZ", "PECES", "LOS PECES", "PEZ DORADO", "EL PEZ DORADO", "PEZ DE COLORES",
                     "EL PEZ DE COLORES", "PECECITO", "EL PECECITO"}},
        {"04lib256", {"MARIPOSA", "LA MARIPOSA", "MARIPOSAS", "LAS MARIPOSAS"}},
        {"05lib16", {"AVIÓN", "EL AVIÓN", "AVIONES", "LOS AVIONES", "AVIONETA", "LA AVIONETA"}},
        {"05lib256", {"COCHE DE CARRERAS", "EL COCHE DE CARRERAS", "COCHES DE CARRERAS", "AUTO DE CARRERAS",
                      "EL AUTO DE CARRERAS", "CARRO DE CARRERAS", "EL CARRO DE CARRERAS", "BÓLIDO", "EL BÓLIDO"}},
        {"06lib16", {"SOL", "EL SOL"}},
        {"06lib256", {"JET", "EL JET", "AVIÓN DE COMBATE", "EL AVIÓN DE COMBATE", "AVIÓN DE CAZA", "CAZA",
                      "EL CAZA", "REACTOR", "EL REACTOR"}},
        {"07lib16", {"PIRÁMIDES", "LAS PIRÁMIDES", "PIRÁMIDE", "LA PIRÁMIDE", "TRES PIRÁMIDES",
                     "LAS TRES PIRÁMIDES"}},
        {"07lib256", {"CASTILLO", "EL CASTILLO", "PALACIO", "EL PALACIO", "TAJ MAHAL", "EL TAJ MAHAL"}},
        {"08lib16", {"FARO", "EL FARO", "FAROS", "LOS FAROS"}},
        {"08lib256", {"PEZ", "EL PEZ", "PECES", "LOS PECES", "PEZ ÁNGEL", "EL PEZ ÁNGEL"}},
        {"09lib16", {"COCHE DE CARRERAS", "EL COCHE DE CARRERAS", "COCHES DE CARRERAS", "AUTO DE CARRERAS",
                     "EL AUTO DE CARRERAS", "CARRO DE CARRERAS", "EL CARRO DE CARRERAS", "BÓLIDO", "EL BÓLIDO"}},
        {"09lib256", {"LOBO", "EL LOBO", "LOBOS", "LOS LOBOS"}},
        {"10lib16", {"PATO", "EL PATO", "PATOS", "LOS PATOS"}},
        {"10lib256", {"RANA", "LA RANA", "RANAS", "LAS RANAS"}},
        {"11lib16", {"CABALLO", "EL CABALLO", "CABALLOS", "LOS CABALLOS"}},
        {"11lib256", {"GRANERO", "EL GRANERO", "GRANEROS", "LOS GRANEROS", "GRANERO ROJO", "EL GRANERO ROJO",
                      "ESTABLO", "EL ESTABLO"}},
        {"12lib16", {"ESCARABAJO", "EL ESCARABAJO", "ESCARABAJOS", "LOS ESCARABAJOS"}},
        {"12lib256", {"SALTAMONTES", "EL SALTAMONTES", "LOS SALTAMONTES", "CHAPULÍN", "EL CHAPULÍN"}},
    }};
    // This is the one shared table, const so that no caller can alter the answers for the others.
    return table;
}

}  // namespace pairlet::answers
