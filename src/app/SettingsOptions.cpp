/*
 * Maps the two option lines to enum values, each with a flag for whether the text matched exactly,
 * and maps them back using that flag to keep unmatched text.
 */
#include "app/SettingsOptions.h"

namespace pairlet {

namespace {

const char* nameOf(PictureLibrary library) {
    switch (library) {
    case PictureLibrary::Cartoons: return "lib16";
    case PictureLibrary::Both: return "liball";
    case PictureLibrary::Photographs: break;
    }
    return "lib256";
}

const char* nameOf(BoardSize size) { return size == BoardSize::Beginner ? "beginner" : "intermediate"; }

}  // namespace

Options OptionsOf(const std::string& libraryLine, const std::string& sizeLine) {
    Options o;
    o.library = libraryLine == "lib16"    ? PictureLibrary::Cartoons
                : libraryLine == "liball" ? PictureLibrary::Both
                                          : PictureLibrary::Photographs;
    // Comparing back separates a written "lib256" from the fallback: "lib99" also becomes
    // Photographs, but differs from "lib256", so the flag stays false.
    o.libraryNamed = libraryLine == nameOf(o.library);
    o.size = sizeLine == "beginner" ? BoardSize::Beginner : BoardSize::Intermediate;
    o.sizeNamed = sizeLine == nameOf(o.size);
    return o;
}

std::string LibraryLine(const Options& options, const std::string& asRead) {
    return options.libraryNamed ? nameOf(options.library) : asRead;
}

// With "huge" read, size is Intermediate but sizeNamed is false, so "huge" comes back.
std::string SizeLine(const Options& options, const std::string& asRead) {
    return options.sizeNamed ? nameOf(options.size) : asRead;
}

}  // namespace pairlet
