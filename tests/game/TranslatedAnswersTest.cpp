/*
 * Checks how a typed guess is judged in the player's languages, from single characters up to a
 * guess made in a running game. FoldForGuess brings guesses and answers to one plain form, so
 * case, accents and script variants do not count. The languages reported by the system are turned
 * into names, and these decide which clue file is read; the answer tests pass such languages to
 * pick the accepted words. English answers are accepted alongside each translated table. Some
 * tests go through all pictures and languages, so a new answer is checked against the same rules
 * without a case of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/Answers.h"
#include "game/Clues.h"
#include "game/Game.h"
#include "game/Languages.h"
#include "game/TextFold.h"
#include "support/GameTable.h"

namespace pairlet {
namespace {

// Lists the 24 picture names, both libraries for each number, with numbers below 10 padded to two
// digits as in "01lib16".
std::vector<std::string> allPictures() {
    std::vector<std::string> pictures;
    for (int n = 1; n <= 12; ++n)
        for (const char* library : {"lib16", "lib256"})
            pictures.push_back(std::string(n < 10 ? "0" : "") + std::to_string(n) + library);
    return pictures;
}

TEST(GuessFolding, FoldsCaseAccentsAndScriptsOfTheGamesLanguages) {
    struct Case {
        const char* typed;
        const char* folded;
    };
    // Some literals are split in two because a hex escape takes in all the hex digits that follow
    // it: in "\xA8" "bre" the b would otherwise become part of the escape. One letter can fold to
    // two, as ß does to SS, so the lengths may differ. A hyphen becomes a blank, but blanks inside
    // the text are neither merged nor dropped, so "race  car" stays different from "race car".
    const Case cases[] = {
        {"  zebra ", "ZEBRA"},
        {"Z\xC3\xA8" "bre", "ZEBRE"},                                  // Zèbre
        {"\xC3\x81rvore", "ARVORE"},                                   // Árvore
        {"\xC5\xBB\xC3\xB3\xC5\x82w", "ZOLW"},                         // Żółw
        {"\xC5\xBC\xC3\xB3\xC5\x82w", "ZOLW"},                         // żółw
        {"Stra\xC3\x9F" "e", "STRASSE"},                               // Straße
        {"STRA\xE1\xBA\x9E" "E", "STRASSE"},                           // STRAẞE
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "LODZ"},                      // Łódź
        {"\xC3\x86sop \xC5\x92uvre", "AESOP OEUVRE"},                  // Æ, Œ
        {"M\xC3\xA4" "use \xC3\xBC" "ber", "MAUSE UBER"},              // Mäuse über
        {"\xC3\xB1" "and\xC3\xBA", "NANDU"},                           // ñandú
        {"Cha\xCC\x82teau", "CHATEAU"},                                // a + combining circumflex
        {"h\xC7\x8Eim\xC7\x8E", "HAIMA"},                              // pinyin tone marks
        {"l\xC7\x9A", "LU"},                                           // ǚ
        {"\xEF\xBC\xB4\xEF\xBD\x89\xEF\xBD\x87\xEF\xBD\x85\xEF\xBD\x92", "TIGER"},  // full-width
        {"\xE3\x80\x80tiger\xE3\x80\x80", "TIGER"},                    // ideographic spaces
        {"L\xE2\x80\x99" "avion", "L'AVION"},                          // curly apostrophe
        {"poisson-ange", "POISSON ANGE"},
        {"race  car", "RACE  CAR"},                                    // blanks inside kept
        {"\ttiger", "\tTIGER"},                                        // only blanks trimmed
        {"\xC3\x97\xC3\xB7", "\xC3\x97\xC3\xB7"},                      // × ÷ are no letters
        {"\xE4\xB9\x8C\xE9\xBE\x9F", "\xE4\xB9\x8C\xE9\xBE\x9F"},      // 乌龟 as typed
        // Arabic: vowel marks and tatweel go, one alef, ة/ى at a word's end.
        {"\xD8\xB3\xD9\x8E\xD9\x85\xD9\x8E\xD9\x83\xD9\x8E\xD8\xA9\xD9\x8C",
         "\xD8\xB3\xD9\x85\xD9\x83\xD9\x87"},                          // سَمَكَةٌ → سمكه
        {"\xD8\xA3\xD8\xB3\xD9\x85\xD8\xA7\xD9\x83", "\xD8\xA7\xD8\xB3\xD9\x85\xD8\xA7\xD9\x83"},  // أسماك
        {"\xD8\xA5\xD8\xB3\xD8\xB7\xD8\xA8\xD9\x84", "\xD8\xA7\xD8\xB3\xD8\xB7\xD8\xA8\xD9\x84"},  // إسطبل
        {"\xD8\xA2", "\xD8\xA7"},                                      // آ
        {"\xD8\xB7\xD9\x80\xD9\x80\xD8\xA7\xD8\xA6\xD8\xB1",
         "\xD8\xB7\xD8\xA7\xD8\xA6\xD8\xB1"},                          // ط ـ ـ ائر
        {"\xD9\x85\xD8\xB5\xD9\x84\xD9\x89", "\xD9\x85\xD8\xB5\xD9\x84\xD9\x8A"},  // ى at the end → ي
        {"\xD9\x89\xD8\xA8", "\xD9\x89\xD8\xA8"},                      // ى inside a word stays
        {"\xD8\xA9\xD8\xA8", "\xD8\xA9\xD8\xA8"},                      // ة inside a word stays
        {"\xDA\xA9\xDB\x8C", "\xD9\x83\xD9\x8A"},                      // Persian کی as كي
        {"\xD8\xB3\xD9\x85\xD9\x83\xD8\xA9 \xD8\xB0\xD9\x87\xD8\xA8\xD9\x8A\xD8\xA9",
         "\xD8\xB3\xD9\x85\xD9\x83\xD9\x87 \xD8\xB0\xD9\x87\xD8\xA8\xD9\x8A\xD9\x87"},  // each word's end
        {"", ""},
        {"   ", ""},
        // Broken UTF-8: each bad byte or sequence is U+FFFD, the rest read on.
        {"tiger\xFF", "TIGER\xEF\xBF\xBD"},
        {"\x80" "a", "\xEF\xBF\xBD" "A"},
        {"\xC3", "\xEF\xBF\xBD"},                                      // cut short at the end
        {"\xC3" "a", "\xEF\xBF\xBD" "A"},                              // cut short by a letter
        {"\xE4\xB9", "\xEF\xBF\xBD"},                                  // one U+FFFD for the whole stub
        {"\xE4\xB9" "a", "\xEF\xBF\xBD" "A"},
        {"\xC1\x81", "\xEF\xBF\xBD"},                                  // an overlong A
        {"\xE0\x80\x81", "\xEF\xBF\xBD"},                              // an overlong control
        {"\xED\xA0\x80", "\xEF\xBF\xBD"},                              // a surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD"},                          // past U+10FFFF
        {"\xF0\x9F\x90\xA2", "\xF0\x9F\x90\xA2"},                      // 🐢 is well formed
    };
    for (const Case& c : cases) EXPECT_EQ(FoldForGuess(c.typed), c.folded) << "'" << c.typed << "'";
}

// Damaged text must be refused even when the rest of it is a right answer. Each answer is broken
// in front, behind and in its last letter, for all pictures and languages.
TEST(GuessFolding, BrokenTextNeverMatches) {
    std::string every;
    for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
    EXPECT_FALSE(FoldForGuess(every).empty());
    for (const std::string& picture : allPictures()) {
        for (const std::string& language : AnswerLanguages()) {
            for (const std::string& answer : AnswersIn(picture, language)) {
                // Cut inside its last letter, where that letter is more than a byte.
                const bool wide = static_cast<unsigned char>(answer.back()) >= 0x80;
                for (const std::string& broken : {answer + "\xFF", "\xC3" + answer, answer + "\xE4\xB9",
                                                  "\xED\xA0\x80" + answer,
                                                  wide ? answer.substr(0, answer.size() - 1) : answer + "\x80"}) {
                    EXPECT_FALSE(IsRightGuess(picture, broken, {language})) << picture << " " << language;
                }
            }
        }
    }
    // Bad bytes all fold to U+FFFD, so here both sides have the same folded text. Equality is
    // therefore not enough: a guess containing that character has to fail, whether it was typed as
    // such or came from a broken byte.
    EXPECT_FALSE(GuessMatches("\xEF\xBF\xBD", {"\xFF"}));
    EXPECT_FALSE(GuessMatches("\xFF", {"\xFE"}));
}

// Any bytes at all: folding reads them safely, gives well-formed UTF-8 with
// no outer blanks, and folding that again changes nothing.
TEST(GuessFolding, AnyBytesFoldToStableWellFormedText) {
    // Whole letters, special cases and fragments are mixed so that joining them can also create
    // new letters: "\xC3" followed by "\x80" is À, which neither piece is alone. The NUL byte
    // needs a counted string, because a plain literal would end at it and add nothing.
    const std::string pieces[] = {"a", "Z", " ", "-", "\xC3\xA9", "\xC3\x9F", "\xC5\x81", "\xCC\x81", "\xD8\xA9",
                                  "\xD9\x89", "\xD8\xA3", "\xD9\x8E", "\xD9\x80", "\xE3\x80\x80", "\xEF\xBC\xA1",
                                  "\xE4\xB9\x8C", "\xF0\x9F\x90\xA2", "\xC3", "\xE4", "\xF0\x9F", "\x80", "\xFF",
                                  "\xED\xA0\x80", "\xC0\x80", std::string(1, '\0')};
    // The fixed seed makes every run use the same texts, so a failure can be repeated. The
    // generator relies on unsigned arithmetic wrapping at 32 bits, which the language defines.
    std::uint32_t seed = 12345;
    const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // Joins 0 to 7 pieces. The shift drops the low bits before choosing a piece, because in
        // this kind of generator they repeat after short cycles.
        for (std::uint32_t n = next() % 8; n > 0; --n) text += pieces[(next() >> 8) % std::size(pieces)];
        const std::string folded = FoldForGuess(text);
        // Folding twice must equal folding once. One pass that left something to fold, such as a
        // blank exposed by removing a mark next to it, would show up here.
        EXPECT_EQ(FoldForGuess(folded), folded) << text;
        if (!folded.empty()) {
            EXPECT_NE(folded.front(), ' ') << text;
            EXPECT_NE(folded.back(), ' ') << text;
        }
    }
}

TEST(LanguageNaming, UiLanguagesGiveTheNamesToLookFor) {
    struct Case {
        std::vector<std::string> ui;
        std::vector<std::string> names;
    };
    // A full name comes before its bare language, and a name already listed is not repeated:
    // "de-DE", "de", "en-US" give de_DE, de, en_US, en. For Chinese the script stands in for a
    // missing country, so zh-Hans becomes zh_CN; for sr-Latn it is just dropped. Encoding and
    // variant endings are cut off, and entries that are not language tags give no name at all.
    const Case cases[] = {
        {{"de-DE", "de", "en-US"}, {"de_DE", "de", "en_US", "en"}},
        {{"pt-BR"}, {"pt_BR", "pt"}},
        {{"pt_br"}, {"pt_BR", "pt"}},
        {{"zh-Hans-CN", "zh-CN", "zh"}, {"zh_CN", "zh"}},
        {{"zh-Hans"}, {"zh_CN", "zh"}},
        {{"zh-Hant-TW"}, {"zh_TW", "zh"}},
        {{"es-419"}, {"es_419", "es"}},
        {{"de_AT.UTF-8@euro"}, {"de_AT", "de"}},
        {{"sr-Latn"}, {"sr"}},
        {{"C", "", "-", "1de", "de/../x", "verylong"}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageNames(c.ui), c.names) << (c.ui.empty() ? "" : c.ui.front());
    EXPECT_EQ(LanguageOf("pt_BR"), "pt");
    EXPECT_EQ(LanguageOf("de"), "de");
}

TEST(ClueFiles, TheFirstOfThePlayersLanguagesWithAFileIsRead) {
    const std::set<std::string> present = {"clues.txt", "clues_de.txt", "clues_pt.txt", "clues_pt_BR.txt",
                                           "clues_zh_CN.txt", "clues_fr.txt"};
    // Answers from the set above instead of the disk, so the choice of file is tested without any
    // files being there.
    const auto exists = [&](const std::string& file) { return present.count(file) > 0; };
    struct Case {
        std::vector<std::string> ui;
        const char* file;
    };
    // Languages are tried in the player's order, each with its country first: de-CH looks for
    // clues_de_CH.txt and then finds clues_de.txt. The plain clues.txt is the English file, so
    // en-GB stops there although German comes next and has a file. It is also the last resort, as
    // for zh-TW, which does not take the zh_CN file.
    const Case cases[] = {
        {{"de-DE", "de", "en"}, "clues_de.txt"},
        {{"de-CH"}, "clues_de.txt"},
        {{"pt-BR"}, "clues_pt_BR.txt"},
        {{"pt-PT"}, "clues_pt.txt"},
        {{"zh-Hans-CN", "zh"}, "clues_zh_CN.txt"},
        {{"zh-TW"}, "clues.txt"},
        {{"it-IT", "fr-FR"}, "clues_fr.txt"},     // no Italian file: the next language
        {{"en-GB", "de"}, "clues.txt"},           // English first
        {{"pl"}, "clues.txt"},
        {{"C"}, "clues.txt"},
        {{}, "clues.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureClues::fileFor(c.ui, exists), c.file) << (c.ui.empty() ? "" : c.ui.front());
}

TEST(ClueFiles, LoadedFromTheFolderForTheLanguages) {
    // The folder and the "/" are joined as adjacent literals, so the macro has to expand to a
    // string literal.
    const PictureClues german = PictureClues::loadFor(PAIRLET_SOURCE_DATA_DIR "/", {"de-DE", "de"});
    // No clue file exists for this language, so the English one is loaded.
    const PictureClues english = PictureClues::loadFor(PAIRLET_SOURCE_DATA_DIR "/", {"xx"});
    // Has to stop the test on failure, because calling front() on an empty list is undefined.
    ASSERT_FALSE(german.of("01lib16").empty());
    EXPECT_EQ(german.of("01lib16").front(), "ein Tier");
    EXPECT_EQ(english.of("01lib16").front(), "an animal");
    // A folder that is not there gives an empty set of clues instead of an error.
    EXPECT_TRUE(PictureClues::loadFor("/nonexistent/", {"de"}).pictures().empty());
}

// Per language, what a child types: other case, no accents, blanks around.
TEST(TranslatedAnswers, RightAndWrongGuessesPerLanguage) {
    struct Case {
        const char* ui;
        const char* picture;
        const char* typed;
        bool right;
    };
    // Beyond folding, a word counts only if the picture's list has it, article and plural
    // included: "die Schildkröten" is right, but "chateaux" and "koniec" are not. The country does
    // not matter, so fr-CA uses the French words and pt-PT those of pt_BR. English words are
    // judged more strictly, without dropping accents: "FÍSH" is wrong for a French player although
    // "fish" would be right.
    const Case cases[] = {
        {"de-DE", "01lib16", " schildkr\xC3\xB6te ", true},
        {"de-DE", "01lib16", "Schildkrote", true},
        {"de-DE", "01lib16", "die Schildkr\xC3\xB6ten", true},
        {"de-DE", "01lib16", "Schildkr\xC3\xB6tee", false},
        {"de-DE", "12lib256", "GRASH\xC3\x9C" "PFER", true},
        {"de-DE", "07lib256", "das schloss", true},
        {"de-DE", "07lib256", "das schlo\xC3\x9F", true},
        {"de-DE", "09lib256", "W\xC3\xB6lfe", true},
        {"de-DE", "09lib16", "rennauto", true},
        {"de-DE", "09lib16", "sonne", false},                 // another picture's answer
        {"de", "03lib16", "M\xC3\x84USE", true},
        {"fr-FR", "01lib16", "tortue", true},
        {"fr-FR", "12lib16", "SCARABEE", true},
        {"fr-FR", "05lib16", "l\xE2\x80\x99" "avion", true},
        {"fr-FR", "05lib16", "L'AVION", true},
        {"fr-FR", "08lib256", "poisson ange", true},
        {"fr-FR", "07lib256", "chateau", true},
        {"fr-CA", "07lib256", "Ch\xC3\xA2teau", true},        // any country's French
        {"fr-FR", "07lib256", "chateaux", false},
        {"es-ES", "02lib256", "tucan", true},
        {"es-MX", "12lib256", "chapulin", true},
        {"es", "04lib16", "el pez", true},
        {"es", "04lib16", "pes", false},
        {"it-IT", "10lib16", "l'anatra", true},
        {"it-IT", "02lib16", "Cavalluccio Marino", true},
        {"it", "02lib16", "cavalluccio", false},
        {"pt-BR", "05lib16", "aviao", true},
        {"pt-BR", "02lib16", "cavalo marinho", true},
        {"pt-BR", "10lib256", "RA", true},
        {"pt-PT", "07lib16", "piramides", true},              // Brazil's table serves Portugal
        {"pt-BR", "05lib16", "avioes", true},
        {"pt-BR", "05lib16", "aviaozinho", false},
        {"pl-PL", "01lib16", "zolw", true},
        {"pl-PL", "01lib16", "\xC5\xBB\xC3\x93\xC5\x81W", true},
        {"pl", "12lib16", "chrzaszcz", true},
        {"pl", "11lib16", "kon", true},
        {"pl", "11lib16", "koniec", false},
        {"ar-EG", "09lib256", "\xD8\xB0\xD8\xA6\xD8\xA8", true},                       // ذئب
        {"ar-EG", "09lib256", "\xD8\xA7\xD9\x84\xD8\xB0\xD8\xA6\xD8\xA8", true},       // الذئب
        {"ar", "09lib256", "\xD8\xB0\xD9\x90\xD8\xA6\xD9\x92\xD8\xA8", true},          // ذِئْب
        {"ar", "10lib16", "\xD8\xA8\xD8\xB7\xD9\x87", true},                           // بطه for بطة
        {"ar", "07lib16", "\xD8\xA7\xD9\x84\xD8\xA7\xD9\x87\xD8\xB1\xD8\xA7\xD9\x85\xD8\xA7\xD8\xAA", true},  // الاهرامات
        {"ar", "09lib256", "\xD9\x86\xD9\x85\xD8\xB1", false},                         // نمر, the tiger
        {"zh-CN", "01lib256", "\xE8\x80\x81\xE8\x99\x8E", true},                       // 老虎
        {"zh-Hans-CN", "01lib256", "laohu", true},
        {"zh-CN", "01lib256", "l\xC7\x8Eoh\xC7\x94", true},                            // lǎohǔ
        {"zh", "01lib256", "\xEF\xBC\xAC\xEF\xBC\xA1\xEF\xBC\xAF\xEF\xBC\xA8\xEF\xBC\xB5", true},  // ＬＡＯＨＵ
        {"zh-CN", "01lib256", "\xE8\x99\x8E\xE8\x80\x81", false},                      // 虎老
        {"zh-CN", "11lib16", "\xE9\xA9\xAC", true},                                    // 马
        // English is taken in every language, and judged as ever.
        {"de-DE", "01lib256", "tiger", true},
        {"ar", "04lib16", "fish", true},
        {"zh-CN", "05lib256", "Race Car", true},
        {"pl", "05lib256", "RACE  CAR", false},
        {"fr", "04lib16", "F\xC3\x8DSH", false},
        // A language the player does not speak: its words are not taken.
        {"en-US", "01lib16", "schildkr\xC3\xB6te", false},
        {"fr-FR", "01lib16", "schildkr\xC3\xB6te", false},
        {"de", "01lib16", "", false},
        {"de", "01lib16", "   ", false},
        {"de", "13lib16", "schildkr\xC3\xB6te", false},
    };
    // Each case passes its language as a one-item list, so no second language can supply the
    // answer.
    for (const Case& c : cases)
        EXPECT_EQ(IsRightGuess(c.picture, c.typed, {c.ui}), c.right) << c.ui << " " << c.picture << " '" << c.typed << "'";
}

TEST(TranslatedAnswers, EveryLanguageNamesEveryPictureAndTakesItsOwnWords) {
    // The order is part of the check, not just the members.
    EXPECT_EQ(AnswerLanguages(), (std::vector<std::string>{"de", "fr", "es", "it", "pt_BR", "pl", "ar", "zh_CN"}));
    for (const std::string& language : AnswerLanguages()) {
        for (const std::string& picture : allPictures()) {
            const std::vector<std::string>& own = AnswersIn(picture, language);
            EXPECT_GE(own.size(), 2u) << language << " " << picture;
            for (const std::string& answer : own) {
                // Answers go through the same folding as guesses, so each must have a stable
                // folded form; otherwise typing the answer in its folded form might not match it.
                EXPECT_EQ(FoldForGuess(answer), FoldForGuess(FoldForGuess(answer))) << answer;
                // The answer is typed as listed with blanks around it, then matched directly
                // against the combined list, so both ways of judging have to agree.
                EXPECT_TRUE(IsRightGuess(picture, "  " + answer + " ", {language})) << language << " " << answer;
                EXPECT_TRUE(GuessMatches(answer, AcceptedAnswersFor(picture, {language})));
            }
            for (const std::string& english : AcceptedAnswers(picture))
                EXPECT_TRUE(IsRightGuess(picture, english, {language})) << language << " " << english;
        }
    }
    // "en" gives the same list as AcceptedAnswers. An unknown language or picture gives an empty
    // list, so a guess there has no translated words to match.
    EXPECT_EQ(AnswersIn("01lib256", "en"), AcceptedAnswers("01lib256"));
    EXPECT_TRUE(AnswersIn("01lib256", "xx").empty());
    EXPECT_TRUE(AnswersIn("13lib16", "de").empty());
}

// A word taken for one picture is taken for no other, but where both show
// the same thing: the two fish and the two race cars.
TEST(TranslatedAnswers, NoWordNamesTwoDifferentPictures) {
    // Each entry points one picture at its twin, so both get the same kind: 08lib256 counts as
    // 04lib16. Pictures not listed are their own kind.
    const std::map<std::string, std::string> sameThing = {{"08lib256", "04lib16"}, {"09lib16", "05lib256"}};
    const auto kind = [&](const std::string& picture) {
        auto it = sameThing.find(picture);
        return it == sameThing.end() ? picture : it->second;
    };
    for (const std::string& language : AnswerLanguages()) {
        // Started afresh for each language, since the same spelling may name different things in
        // two languages.
        std::map<std::string, std::string> kindOf;  // folded answer → kind of picture
        for (const std::string& picture : allPictures()) {
            for (const std::string& answer : AcceptedAnswersFor(picture, {language})) {
                // emplace keeps an existing entry, so when a folded word comes up again,
                // it->second is the kind that claimed it first. A repeat within one picture or its
                // twin passes; the same word under another kind fails. Folding first also catches
                // words that differ only in accents or case.
                auto [it, added] = kindOf.emplace(FoldForGuess(answer), kind(picture));
                EXPECT_EQ(it->second, kind(picture)) << language << ": " << answer << " in " << picture;
            }
        }
    }
}

TEST(TranslatedAnswers, TheGameJudgesInThePlayersLanguages) {
    test::GameTable t;
    t.game.layOutOnePlayer();
    t.game.dealBoard();
    t.game.clickTwoPlayer();
    // Read after the change to two players, because that deals again and can change the picture.
    const std::string picture = t.game.pictureName();
    const std::vector<std::string>& german = AnswersIn(picture, "de");
    // Some German words are also right in English, "Tiger" for example, and would prove nothing
    // here. Without a language list IsRightGuess takes English alone, so this finds a German
    // answer that English refuses.
    const auto notEnglish = std::find_if(german.begin(), german.end(),
                                         [&](const std::string& a) { return !IsRightGuess(picture, a); });
    // Ends the test if there is no such word, since the iterator is dereferenced below.
    ASSERT_NE(notEnglish, german.end()) << picture;

    t.game.guess(*notEnglish);  // no languages yet: English only
    EXPECT_FALSE(t.game.guessWinner().has_value());
    // The languages can be set in the middle of a round: the same word on the same picture is
    // refused before this call and accepted after it, with no new deal between.
    t.game.useGuessLanguages({"de-DE", "de"});
    t.game.guess(" " + *notEnglish + " ");
    EXPECT_TRUE(t.game.guessWinner().has_value());
}

}  // namespace
}  // namespace pairlet
