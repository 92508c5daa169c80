/*
 * Builds the Brazilian Portuguese answer table, under the language code "pt_BR", as 24 keys with a
 * list of words for each. Nouns are listed bare and with their article, mostly in singular and
 * plural. One function gives access to the table, which is constant once built.
 */
#include "game/answers/AnswerTables.h"

namespace pairlet::answers {

// Hyphens fold to blanks, so "CAVALO MARINHO" needs no row of its own.
const LanguageAnswers& BrazilianPortuguese() {
    // Built on the first call and shared by later ones. The article follows the gender of each
    // word, not of the row: 01lib16 has "A TARTARUGA" beside "O JABUTI". A new synonym therefore
    // needs its own article form. Rows may overlap: 05lib256 and 09lib16 hold the same four race
    // car entries, and "PEIXE" stands under both 04lib16 and 08lib256, so a word alone does not
    // identify a key.
    static const LanguageAnswers table{"pt_BR", {
        {"01lib16", {"TARTARUGA", "A TARTARUGA", "TARTARUGAS", "AS TARTARUGAS", "JABUTI", "O JABUTI"}},
        {"01lib256", {"TIGRE", "O TIGRE", "TIGRES", "OS TIGRES"}},
        {"02lib16", {"CAVALO-MARINHO", "O CAVALO-MARINHO", "CAVALOS-MARINHOS", "OS CAVALOS-MARINHOS"}},
        {"02lib256", {"TUCANO", "O TUCANO", "TUCANOS", "OS TUCANOS", "PÁSSARO", "O PÁSSARO", "PÁSSAROS",
                      "OS PÁSSAROS", "AVE", "A AVE"}},
        {"03lib16", {"RATO", "O RATO", "RATOS", "OS RATOS", "RATINHO", "O RATINHO", "CAMUNDONGO", "O CAMUNDONGO",
                     "CAMUNDONGOS", "OS CAMUNDONGOS"}},
        {"03lib256", {"SATURNO", "PLANETA", "O PLANETA", "O PLANETA SATURNO"}},
        {"04lib16", {"PEIXE", "O PEIXE", "PEIXES", "OS PEIXES", "PEIXINHO", "O PEIXINHO", "PEIXE DOURADO",
                     "O PEIXE DOURADO", "PEIXINHO DOURADO", "O PEIXINHO DOURADO"}},
        {"04lib256", {"BORBOLETA", "A BORBOLETA", "BORBOLETAS", "AS BORBOLETAS"}},
        {"05lib16", {"AVIÃO", "O AVIÃO", "AVIÕES", "OS AVIÕES"}},
        {"05lib256", {"CARRO DE CORRIDA", "O CARRO DE CORRIDA", "CARROS DE CORRIDA", "OS CARROS DE CORRIDA"}},
        {"06lib16", {"SOL", "O SOL"}},
        {"06lib256", {"JATO", "O JATO", "JATOS", "OS JATOS", "CAÇA", "O CAÇA", "AVIÃO DE CAÇA", "O AVIÃO DE CAÇA",
                      "AVIÃO A JATO", "O AVIÃO A JATO"}},
        {"07lib16", {"PIRÂMIDES", "AS PIRÂMIDES", "PIRÂMIDE", "A PIRÂMIDE", "TRÊS PIRÂMIDES",
                     "AS TRÊS PIRÂMIDES"}},
        {"07lib256", {"CASTELO", "O CASTELO", "PALÁCIO", "O PALÁCIO", "TAJ MAHAL", "O TAJ MAHAL"}},
        {"08lib16", {"FAROL", "O FAROL", "FARÓIS", "OS FARÓIS"}},
        {"08lib256", {"PEIXE", "O PEIXE", "PEIXES", "OS PEIXES", "PEIXE-ANJO", "O PEIXE-ANJO"}},
        {"09lib16", {"CARRO DE CORRIDA", "O CARRO DE CORRIDA", "CARROS DE CORRIDA", "OS CARROS DE CORRIDA"}},
        {"09lib256", {"LOBO", "O LOBO", "LOBOS", "OS LOBOS"}},
        {"10lib16", {"PATO", "O PATO", "PATOS", "OS PATOS", "MARRECO", "O MARRECO"}},
        {"10lib256", {"SAPO", "O SAPO", "SAPOS", "OS SAPOS", "RÃ", "A RÃ", "RÃS", "AS RÃS"}},
        {"11lib16", {"CAVALO", "O CAVALO", "CAVALOS", "OS CAVALOS"}},
        {"11lib256", {"CELEIRO", "O CELEIRO", "CELEIROS", "OS CELEIROS", "CELEIRO VERMELHO", "O CELEIRO VERMELHO",
                      "ESTÁBULO", "O ESTÁBULO", "PAIOL", "O PAIOL"}},
        {"12lib16", {"BESOURO", "O BESOURO", "BESOUROS", "OS BESOUROS"}},
        {"12lib256", {"GAFANHOTO", "O GAFANHOTO", "GAFANHOTOS", "OS GAFANHOTOS"}},
    }};
    // Callers share this one object and can't change it through the const reference, so it needs
    // no lock after it is built.
    return table;
}

}  // namespace pairlet::answers
