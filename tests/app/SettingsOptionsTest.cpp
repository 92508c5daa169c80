#include <gtest/gtest.h>

#include <string>

#include "app/SettingsOptions.h"

namespace pairlet {
namespace {

// The settings file's option lines as the game plays them, and the lines a
// save writes back: the game's own names, or an odd line as it was read.
TEST(SettingsOptions, EachLineAsTheGamePlaysItAndAsItIsWrittenBack) {
    using L = PictureLibrary;
    struct LibraryCase {
        const char* line;
        PictureLibrary library;
        bool named;
    };
    for (const LibraryCase& c : {LibraryCase{"lib16", L::Cartoons, true}, LibraryCase{"lib256", L::Photographs, true},
                                 LibraryCase{"liball", L::Both, true}, LibraryCase{"photos", L::Photographs, false},
                                 LibraryCase{"", L::Photographs, false}, LibraryCase{"LIB16", L::Photographs, false},
                                 LibraryCase{"lib16\t", L::Photographs, false},
                                 LibraryCase{"\xEF\xBB\xBFlib16", L::Photographs, false}}) {
        SCOPED_TRACE(c.line);
        const Options o = OptionsOf(c.line, "beginner");
        EXPECT_EQ(o.library, c.library);
        EXPECT_EQ(o.libraryNamed, c.named);
        EXPECT_EQ(LibraryLine(o, c.line), c.line);
    }
    struct SizeCase {
        const char* line;
        BoardSize size;
        bool named;
    };
    for (const SizeCase& c : {SizeCase{"beginner", BoardSize::Beginner, true},
                              SizeCase{"intermediate", BoardSize::Intermediate, true},
                              SizeCase{"Beginner", BoardSize::Intermediate, false},
                              SizeCase{"beginner ", BoardSize::Intermediate, false},
                              SizeCase{"\tbeginner", BoardSize::Intermediate, false},
                              SizeCase{"", BoardSize::Intermediate, false},
                              SizeCase{"expert", BoardSize::Intermediate, false}}) {
        SCOPED_TRACE(c.line);
        const Options o = OptionsOf("lib256", c.line);
        EXPECT_EQ(o.size, c.size);
        EXPECT_EQ(o.sizeNamed, c.named);
        EXPECT_EQ(SizeLine(o, c.line), c.line);
        // An odd line is the 48-button board in every way: its block of
        // champions, its icons.
        EXPECT_EQ(BoardLayout::of(o.size).firstChampionRow, c.size == BoardSize::Beginner ? 0 : 10);
        EXPECT_EQ(BoardLayout::of(o.size).iconOffset, c.size == BoardSize::Beginner ? 24 : 4);
    }

    // Once the game has named an option, its own name is written.
    Options chosen = OptionsOf("photos", "expert");
    chosen.libraryNamed = chosen.sizeNamed = true;
    EXPECT_EQ(LibraryLine(chosen, "photos"), "lib256");
    EXPECT_EQ(SizeLine(chosen, "expert"), "intermediate");
    chosen.library = PictureLibrary::Both;
    chosen.size = BoardSize::Beginner;
    EXPECT_EQ(LibraryLine(chosen, "photos"), "liball");
    EXPECT_EQ(SizeLine(chosen, "expert"), "beginner");
    chosen.library = PictureLibrary::Cartoons;
    EXPECT_EQ(LibraryLine(chosen, "photos"), "lib16");
}

}  // namespace
}  // namespace pairlet
