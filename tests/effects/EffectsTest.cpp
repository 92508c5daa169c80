#include "effects/Effects.h"

#include "support/EffectFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pairlet::test {
namespace {

constexpr std::uint32_t kBlack = 0xff000000u;

// Every pixel differs from every other pixel of the same icon and of the
// other icons, and none is black: a shifted or misplaced copy cannot pass.
Bitmap gradient(std::uint32_t tag) {
    Bitmap b(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) b.setPixel(x, y, 0xff000000u | (tag << 16) | (y << 8) | x);
    return b;
}
const Bitmap kUp = gradient(0x11);
const Bitmap kDown = gradient(0x22);
const Bitmap kOther = gradient(0x33);
const Bitmap kAllBlack(32, 32, kBlack);

std::uint32_t up(int x, int y) { return kUp.pixel(x, y); }
std::uint32_t down(int x, int y) { return kDown.pixel(x, y); }

struct Board {
    const char* name;
    int side;
    int offset;
};
const Board kTwelve{"Board12", 80, 24};
const Board kFortyEight{"Board48", 40, 4};
const Board kBoards[] = {kTwelve, kFortyEight};

enum class Kind { reveal, cover };

// Readable names in test listings.
void PrintTo(const Board& b, std::ostream* os) { *os << b.name; }
void PrintTo(Kind k, std::ostream* os) { *os << (k == Kind::reveal ? "reveal" : "cover"); }

struct Stage {
    Board board = kTwelve;
    Bitmap up = kUp;      // the face-up icon surface
    Bitmap down = kDown;  // the face-down icon surface
    Bitmap given = kUp;   // the icon a reveal is given
    std::optional<Bitmap> start;  // the icon area before; the face-down icon for a reveal, face-up for a cover
    Bitmap work = kOther;         // whatever an earlier effect left in the work surface
};

struct Recording {
    std::vector<Bitmap> pictures;  // before the first frame, then one per pause
    std::vector<float> pauses;
    std::vector<int> copies;
    Bitmap faceBefore, faceAfter, workAfter;
    int acquires = 0, releases = 0, index = -1, outside = 0, pausesWhileReleased = 0;
    int timelines = 0, pausesOffTimeline = 0;
    bool timelineOpenAfter = false;
    bool surfacesUnchanged = false;
};

Recording play(Kind kind, int effect, const Stage& s = {}) {
    EffectSurfaces surfaces;
    surfaces.work = s.work;
    surfaces.blkNotes = s.down;
    surfaces.redNotes = s.up;
    surfaces.allBlk = kAllBlack;
    RecordingButton button(s.board.side, s.board.offset, 0xff800000u);
    button.showInArea(s.start ? *s.start : kind == Kind::reveal ? s.down : s.up);

    Recording r;
    r.faceBefore = button.face();
    r.pictures.push_back(button.iconArea());
    EffectPlayer player(surfaces, button, button);
    player.setIconOffset(s.board.offset);
    if (kind == Kind::reveal)
        player.playRevealEffect(7, effect, s.given);
    else
        player.playCoverEffect(7, effect);

    for (const Shot& shot : button.shots) {
        r.pictures.push_back(shot.picture);
        r.pauses.push_back(shot.pause);
        r.copies.push_back(shot.copies);
    }
    r.faceAfter = button.face();
    r.workAfter = surfaces.work;
    r.acquires = button.acquires;
    r.releases = button.releases;
    r.index = button.acquiredIndex;
    r.outside = button.copiesOutsideArea;
    r.pausesWhileReleased = button.pausesWhileReleased;
    r.timelines = button.timelines;
    r.pausesOffTimeline = button.pausesOffTimeline;
    r.timelineOpenAfter = button.inTimeline;
    r.surfacesUnchanged =
        surfaces.redNotes == s.up && surfaces.blkNotes == s.down && surfaces.allBlk == kAllBlack;
    return r;
}

::testing::AssertionResult samePicture(const Bitmap& actual, const std::function<std::uint32_t(int, int)>& expected) {
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << actual.pixel(x, y) << ", expected "
                       << expected(x, y);
    return ::testing::AssertionSuccess();
}
::testing::AssertionResult samePicture(const Bitmap& actual, const Bitmap& expected) {
    return samePicture(actual, [&](int x, int y) { return expected.pixel(x, y); });
}
::testing::AssertionResult samePictures(const std::vector<Bitmap>& actual, const std::vector<Bitmap>& expected) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " pictures, expected " << expected.size();
    for (size_t k = 0; k < actual.size(); ++k)
        if (auto same = samePicture(actual[k], expected[k]); !same) return same << " in picture " << k;
    return ::testing::AssertionSuccess();
}

// The pacing of each kind of effect, the same for the reveal and the cover
// effect of a number.
struct Pacing {
    int first, last;  // effect numbers
    int frames1;
    float pause1;
    float between;  // 0: none
    int frames2;    // 0: one phase only
    float pause2;
    double total;
};
const Pacing kPacing[] = {
    {0, 3, 16, 0.02f, 0, 0, 0, 0.32},        {4, 7, 16, 0.02f, 0, 16, 0.02f, 0.64},
    {8, 11, 17, 0.02f, 0, 17, 0.02f, 0.68},  {12, 15, 17, 0.02f, 0, 0, 0, 0.34},
    {16, 17, 16, 0.02f, 0.2f, 16, 0.02f, 0.84}, {18, 21, 17, 0.01f, 0.1f, 17, 0.01f, 0.44},
    {22, 23, 8, 0.1f, 0.2f, 8, 0.1f, 1.8},   {24, 27, 40, 0.01f, 0, 40, 0.01f, 0.8},
    {28, 28, 16, 0.05f, 0.2f, 16, 0.05f, 1.8},
};
const Pacing& pacingOf(int effect) {
    return *std::find_if(std::begin(kPacing), std::end(kPacing),
                         [&](const Pacing& p) { return p.first <= effect && effect <= p.last; });
}
std::vector<float> expectedPauses(const Pacing& p) {
    std::vector<float> v(p.frames1, p.pause1);
    if (p.between > 0) v.push_back(p.between);
    v.insert(v.end(), p.frames2, p.pause2);
    return v;
}
// Picture index of the first frame of phase 2 (pictures count from 1 after P(0)).
int phase2Start(const Pacing& p) { return p.frames1 + (p.between > 0 ? 1 : 0) + 1; }

// Picture indices k whose picture equals the one before.
std::vector<int> unchangedFrames(const std::vector<Bitmap>& pictures) {
    std::vector<int> k;
    for (size_t i = 1; i < pictures.size(); ++i)
        if (pictures[i] == pictures[i - 1]) k.push_back(static_cast<int>(i));
    return k;
}
// The pictures with repeats in a row dropped.
std::vector<Bitmap> distinctInTurn(const std::vector<Bitmap>& pictures) {
    std::vector<Bitmap> d;
    for (const Bitmap& p : pictures)
        if (d.empty() || !(d.back() == p)) d.push_back(p);
    return d;
}

struct Tile {
    int i, j;
    auto operator<=>(const Tile&) const = default;
};
// Tiles of side c in which the two pictures differ.
std::set<Tile> changedTiles(const Bitmap& a, const Bitmap& b, int c) {
    std::set<Tile> t;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) t.insert({x / c, y / c});
    return t;
}
bool inTiles(int x, int y, int c, const std::set<Tile>& tiles) { return tiles.count({x / c, y / c}) > 0; }

std::string kindName(Kind k) { return k == Kind::reveal ? "Reveal" : "Cover"; }

// ---------------------------------------------------------------------------
// Every effect, both kinds, both boards.

using EveryParam = std::tuple<Kind, int, Board>;
class EveryEffect : public ::testing::TestWithParam<EveryParam> {
protected:
    Kind kind() const { return std::get<0>(GetParam()); }
    int effect() const { return std::get<1>(GetParam()); }
    Stage stage() const {
        Stage s;
        s.board = std::get<2>(GetParam());
        return s;
    }
};

TEST_P(EveryEffect, EndsOnItsIconAndDrawsOnlyInTheIconArea) {
    const Recording r = play(kind(), effect(), stage());
    EXPECT_TRUE(samePicture(r.pictures.back(), kind() == Kind::reveal ? kUp : kDown));

    Bitmap expectedFace = r.faceBefore;
    expectedFace.copyFrom(r.pictures.back(), 0, 0, 32, 32, stage().board.offset, stage().board.offset);
    EXPECT_TRUE(samePicture(r.faceAfter, expectedFace));
    EXPECT_EQ(r.outside, 0);

    EXPECT_EQ(r.acquires, 1);
    EXPECT_EQ(r.releases, 1);
    EXPECT_EQ(r.index, 7);
    EXPECT_EQ(r.pausesWhileReleased, 0);
    // One timeline for the whole effect, so drawing never lengthens it.
    EXPECT_EQ(r.timelines, 1);
    EXPECT_EQ(r.pausesOffTimeline, 0);
    EXPECT_FALSE(r.timelineOpenAfter);
    EXPECT_TRUE(r.surfacesUnchanged);
    // A composed frame reaches the button in one copy; direct frames copy one or two tiles or bands.
    EXPECT_LE(*std::max_element(r.copies.begin(), r.copies.end()), 2);
}

TEST_P(EveryEffect, PausesAsItsKindSays) {
    const Pacing& p = pacingOf(effect());
    const Recording r = play(kind(), effect(), stage());
    EXPECT_EQ(r.pauses, expectedPauses(p));
    EXPECT_NEAR(std::accumulate(r.pauses.begin(), r.pauses.end(), 0.0), p.total, 1e-5);
}

TEST_P(EveryEffect, DoesNotDependOnWhatTheWorkSurfaceHeld) {
    Stage a = stage(), b = stage();
    a.work = kAllBlack;
    b.work = kind() == Kind::reveal ? kUp : kDown;
    const Recording ra = play(kind(), effect(), a), rb = play(kind(), effect(), b),
                    rc = play(kind(), effect(), stage());
    EXPECT_TRUE(samePictures(ra.pictures, rb.pictures));
    EXPECT_TRUE(samePictures(ra.pictures, rc.pictures));
}

INSTANTIATE_TEST_SUITE_P(Effects, EveryEffect,
                         ::testing::Combine(::testing::Values(Kind::reveal, Kind::cover), ::testing::Range(0, 29),
                                            ::testing::ValuesIn(kBoards)),
                         [](const ::testing::TestParamInfo<EveryParam>& info) {
                             return kindName(std::get<0>(info.param)) + std::to_string(std::get<1>(info.param)) +
                                    "_" + std::get<2>(info.param).name;
                         });

// Whatever the area showed before, phase 1 ends all black.
using TwoPhaseParam = std::tuple<Kind, int>;
class TwoPhaseEffect : public ::testing::TestWithParam<TwoPhaseParam> {};
TEST_P(TwoPhaseEffect, LeavesTheAreaAllBlackAfterPhaseOne) {
    const auto [kind, effect] = GetParam();
    for (const Board& board : kBoards) {
        for (const std::optional<Bitmap>& start : {std::optional<Bitmap>{}, std::optional<Bitmap>{kOther}}) {
            Stage s;
            s.board = board;
            s.start = start;
            const Recording r = play(kind, effect, s);
            EXPECT_TRUE(samePicture(r.pictures[pacingOf(effect).frames1], kAllBlack))
                << board.name << (start ? " from another picture" : "");
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Effects, TwoPhaseEffect,
                         ::testing::Combine(::testing::Values(Kind::reveal, Kind::cover),
                                            ::testing::Values(4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 20, 21, 22,
                                                              23, 24, 25, 26, 27, 28)),
                         [](const ::testing::TestParamInfo<TwoPhaseParam>& info) {
                             return kindName(std::get<0>(info.param)) + std::to_string(std::get<1>(info.param));
                         });

// The mismatch of a second pick: the reveal plays in full and ends face down.
class RevealFaceDown : public ::testing::TestWithParam<int> {};
TEST_P(RevealFaceDown, PlaysTheWholeAnimationAndEndsOnTheFaceDownIcon) {
    Stage s;
    s.given = kDown;
    const Recording r = play(Kind::reveal, GetParam(), s);
    EXPECT_EQ(r.pauses, expectedPauses(pacingOf(GetParam())));
    EXPECT_TRUE(samePicture(r.pictures.back(), kDown));
    EXPECT_TRUE(std::any_of(r.pictures.begin(), r.pictures.end(), [](const Bitmap& b) { return !(b == kDown); }));
}
INSTANTIATE_TEST_SUITE_P(Effects, RevealFaceDown, ::testing::Range(0, 29));

// ---------------------------------------------------------------------------
// Cover effects against reveal effects. The reveal runs on the face-down icon
// with the face-up icon given; P(0) is the picture before its first frame.

class CoverFrameForFrame : public ::testing::TestWithParam<int> {};
TEST_P(CoverFrameForFrame, IsTheRevealPlayedBackwards) {
    for (const Board& board : kBoards) {
        Stage s;
        s.board = board;
        const Recording reveal = play(Kind::reveal, GetParam(), s), cover = play(Kind::cover, GetParam(), s);
        const size_t m = reveal.pauses.size();
        ASSERT_EQ(cover.pauses.size(), m) << board.name;
        for (size_t k = 1; k <= m; ++k)
            EXPECT_TRUE(samePicture(cover.pictures[k], reveal.pictures[m - k])) << board.name << " frame " << k;
        for (size_t k = 0; k < m; ++k) EXPECT_EQ(cover.pauses[k], reveal.pauses[m - 1 - k]) << k;
    }
}
INSTANTIATE_TEST_SUITE_P(Effects, CoverFrameForFrame, ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 28));

class CoverPictureForPicture : public ::testing::TestWithParam<int> {};
TEST_P(CoverPictureForPicture, ShowsTheRevealPicturesBackwardsWithPhasesOpeningUnchanged) {
    const Pacing& p = pacingOf(GetParam());
    std::vector<int> phaseOpenings{1};
    if (p.between > 0) phaseOpenings.push_back(p.frames1 + 1);
    if (p.frames2 > 0) phaseOpenings.push_back(phase2Start(p));
    for (const Board& board : kBoards) {
        Stage s;
        s.board = board;
        const Recording reveal = play(Kind::reveal, GetParam(), s), cover = play(Kind::cover, GetParam(), s);
        EXPECT_EQ(cover.pauses, reveal.pauses) << board.name;
        EXPECT_EQ(unchangedFrames(reveal.pictures), phaseOpenings) << board.name;
        EXPECT_EQ(unchangedFrames(cover.pictures), phaseOpenings) << board.name;
        std::vector<Bitmap> backwards = distinctInTurn(reveal.pictures);
        std::reverse(backwards.begin(), backwards.end());
        EXPECT_TRUE(samePictures(distinctInTurn(cover.pictures), backwards)) << board.name;
    }
}
INSTANTIATE_TEST_SUITE_P(Effects, CoverPictureForPicture,
                         ::testing::Values(8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21));

// Cover n shows the pictures of reveal p with the two icons exchanged.
class CoverExchanged : public ::testing::TestWithParam<std::pair<int, int>> {};
TEST_P(CoverExchanged, EqualsItsRevealPartnerWithTheIconsExchanged) {
    const auto [n, p] = GetParam();
    for (const Board& board : kBoards) {
        Stage normal, exchanged;
        normal.board = exchanged.board = board;
        exchanged.up = kDown;
        exchanged.down = kUp;
        exchanged.given = kDown;
        exchanged.start = kUp;
        const Recording cover = play(Kind::cover, n, normal), reveal = play(Kind::reveal, p, exchanged);
        EXPECT_TRUE(samePictures(cover.pictures, reveal.pictures)) << board.name;
        EXPECT_EQ(cover.pauses, reveal.pauses) << board.name;
    }
}
INSTANTIATE_TEST_SUITE_P(
    Effects, CoverExchanged,
    ::testing::Values(std::pair{4, 5}, std::pair{5, 4}, std::pair{6, 7}, std::pair{7, 6}, std::pair{8, 10},
                      std::pair{9, 11}, std::pair{10, 8}, std::pair{11, 9}, std::pair{12, 15}, std::pair{13, 14},
                      std::pair{14, 13}, std::pair{15, 12}, std::pair{16, 16}, std::pair{17, 17}, std::pair{18, 18},
                      std::pair{19, 19}, std::pair{20, 20}, std::pair{21, 21}, std::pair{22, 22}, std::pair{23, 23},
                      std::pair{24, 25}, std::pair{25, 24}, std::pair{26, 27}, std::pair{27, 26}, std::pair{28, 28}),
    [](const auto& info) {
        return "Cover" + std::to_string(info.param.first) + "_Reveal" + std::to_string(info.param.second);
    });

// ---------------------------------------------------------------------------
// Single frames worked out by hand. frame k is the picture after the k-th pause.

struct HandFrame {
    const char* name;
    Kind kind;
    int effect;
    int frame;
    std::function<std::uint32_t(int x, int y)> expected;
};
void PrintTo(const HandFrame& h, std::ostream* os) { *os << h.name; }
const std::set<Tile> kCorners{{0, 0}, {7, 0}, {7, 7}, {0, 7}};

const HandFrame kHandFrames[] = {
    // s = 2: the bottom two rows of the icon on top of the face-down icon.
    {"Reveal1AtS2", Kind::reveal, 1, 1, [](int x, int y) { return y < 2 ? up(x, 30 + y) : down(x, y); }},
    // s = 2: the icon's right two columns enter, the face-down icon moves right by two.
    {"Reveal12AtS2", Kind::reveal, 12, 2, [](int x, int y) { return x < 2 ? up(30 + x, y) : down(x - 2, y); }},
    // Phase 1, s = 15: a 2 x 2 black square in the centre.
    {"Reveal21AtS15", Kind::reveal, 21, 2,
     [](int x, int y) { return x >= 15 && x < 17 && y >= 15 && y < 17 ? kBlack : down(x, y); }},
    // Phase 2, s = 30: the icon's right two columns on black.
    {"Reveal10Phase2AtS30", Kind::reveal, 10, 19, [](int x, int y) { return x >= 30 ? up(x, y) : kBlack; }},
    // Fifth frame of the spiral: the top row of tiles and the tile below its right end.
    {"Reveal16Frame5", Kind::reveal, 16, 5,
     [](int x, int y) { return y < 8 || (x >= 24 && y < 16) ? kBlack : down(x, y); }},
    // First strips: columns 0, 1 and 30, 31.
    {"Reveal22Frame1", Kind::reveal, 22, 1,
     [](int x, int y) { return x < 2 || x >= 30 ? kBlack : down(x, y); }},
    // r = 2, q = 0: rows 0 and 1 have their even tiles; now even tile (0, 2) and odd tile (1, 0).
    {"Reveal24AtR2Q0", Kind::reveal, 24, 9,
     [](int x, int y) {
         const std::set<Tile> black{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {1, 1}, {3, 1}, {5, 1}, {7, 1}, {0, 2}, {1, 0}};
         return inTiles(x, y, 4, black) ? kBlack : down(x, y);
     }},
    // r = 9, q = 0 of a right-to-left sweep: the even tile of column 7 in row 1.
    {"Reveal27AtR9Q0", Kind::reveal, 27, 1,
     [](int x, int y) { return inTiles(x, y, 4, {{7, 1}}) ? kBlack : down(x, y); }},
    // r = 9, q = 0 of a bottom-to-top sweep: the even tile of row 7 in column 1.
    {"Cover24AtR9Q0", Kind::cover, 24, 1,
     [](int x, int y) { return inTiles(x, y, 4, {{1, 7}}) ? kBlack : up(x, y); }},
    // The first ring group is the four corner tiles.
    {"Reveal28FirstGroup", Kind::reveal, 28, 1,
     [](int x, int y) { return inTiles(x, y, 4, kCorners) ? kBlack : down(x, y); }},
    {"Cover28FirstGroup", Kind::cover, 28, 1,
     [](int x, int y) { return inTiles(x, y, 4, kCorners) ? kBlack : up(x, y); }},
    // Phase 2 opens with the 2 x 2 tiles of the centre.
    {"Reveal28Phase2FirstGroup", Kind::reveal, 28, 18,
     [](int x, int y) { return x >= 12 && x < 20 && y >= 12 && y < 20 ? up(x, y) : kBlack; }},
    // Phase 2, s = 2: the face-down icon with black over (2, 2) to the bottom right corner.
    {"Cover5Phase2AtS2", Kind::cover, 5, 17,
     [](int x, int y) { return x >= 2 && y >= 2 ? kBlack : down(x, y); }},
    // s = 2: the face-down icon's bottom two rows enter at the top.
    {"Cover14AtS2", Kind::cover, 14, 2, [](int x, int y) { return y < 2 ? down(x, 30 + y) : up(x, y - 2); }},
};

class HandFrames : public ::testing::TestWithParam<HandFrame> {};
TEST_P(HandFrames, MatchTheFrameWorkedOutByHand) {
    const HandFrame& h = GetParam();
    for (const Board& board : kBoards) {
        Stage s;
        s.board = board;
        const Recording r = play(h.kind, h.effect, s);
        ASSERT_LT(static_cast<size_t>(h.frame), r.pictures.size());
        EXPECT_TRUE(samePicture(r.pictures[h.frame], h.expected)) << board.name;
    }
}
INSTANTIATE_TEST_SUITE_P(Effects, HandFrames, ::testing::ValuesIn(kHandFrames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CoverSlide, Effect0ShowsTheRestOfTheFaceUpIconLeftOfTheFaceDownIconAtEveryStep) {
    const Recording r = play(Kind::cover, 0);
    ASSERT_EQ(r.pictures.size(), 17u);
    for (int k = 1; k <= 16; ++k) {
        const int s = 2 * k;
        EXPECT_TRUE(samePicture(r.pictures[k], [s](int x, int y) { return x <= 31 - s ? up(x + s, y) : down(x, y); }))
            << "s = " << s;
    }
}

// ---------------------------------------------------------------------------
// Tile orders, read from the pictures.

TEST(TileOrders, SpiralEffectsLayTheirTilesAlongTheSpiral) {
    const std::vector<Tile> spiral{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3},
                                   {1, 3}, {0, 3}, {0, 2}, {0, 1}, {1, 1}, {2, 1}, {2, 2}, {1, 2}};
    const std::vector<Tile> backwards(spiral.rbegin(), spiral.rend());
    struct Case {
        Kind kind;
        int effect;
        const std::vector<Tile>& phase1;
        const std::vector<Tile>& phase2;
    };
    for (const Case& c : {Case{Kind::reveal, 16, spiral, backwards}, Case{Kind::reveal, 17, backwards, spiral},
                          Case{Kind::cover, 16, spiral, backwards}, Case{Kind::cover, 17, backwards, spiral}}) {
        const Recording r = play(c.kind, c.effect);
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(changedTiles(r.pictures[k], r.pictures[k + 1], 8), std::set<Tile>{c.phase1[k]})
                << kindName(c.kind) << c.effect << " phase 1 frame " << k + 1;
            EXPECT_EQ(changedTiles(r.pictures[k + 17], r.pictures[k + 18], 8), std::set<Tile>{c.phase2[k]})
                << kindName(c.kind) << c.effect << " phase 2 frame " << k + 1;
        }
    }
}

TEST(TileOrders, RingsLayQuarterTurnGroupsOutsideInThenInsideOut) {
    auto turn = [](Tile t) { return Tile{7 - t.j, t.i}; };
    for (Kind kind : {Kind::reveal, Kind::cover}) {
        const Recording r = play(kind, 28);
        std::vector<std::set<Tile>> groups;
        for (int k = 0; k < 33; ++k) {
            if (k == 16) continue;  // the pause between the phases
            std::set<Tile> g = changedTiles(r.pictures[k], r.pictures[k + 1], 4);
            ASSERT_EQ(g.size(), 4u) << kindName(kind) << " frame " << k + 1;
            for (Tile t : g) EXPECT_EQ(g.count(turn(t)), 1u) << kindName(kind) << " frame " << k + 1;
            groups.push_back(g);
        }
        // Each phase lays every tile once, the second in the first's order backwards.
        std::set<Tile> all;
        for (int k = 0; k < 16; ++k) {
            all.insert(groups[k].begin(), groups[k].end());
            EXPECT_EQ(groups[16 + k], groups[15 - k]) << kindName(kind) << " group " << k;
        }
        EXPECT_EQ(all.size(), 64u);
        // Outside in: ring k of tiles is full before ring k + 1 starts.
        auto ring = [](Tile t) { return std::min({t.i, t.j, 7 - t.i, 7 - t.j}); };
        for (int k = 1; k < 16; ++k) EXPECT_LE(ring(*groups[k - 1].begin()), ring(*groups[k].begin()));
        // Along the top edge from the corner, clockwise.
        for (int k = 0; k < 7; ++k) EXPECT_EQ(groups[k].count({k, 0}), 1u) << k;
    }
}

TEST(TileOrders, CheckerboardsLayEveryTileOnceAPhaseEvenTilesOfALineFirst) {
    for (Kind kind : {Kind::reveal, Kind::cover}) {
        for (int effect = 24; effect <= 27; ++effect) {
            const Recording r = play(kind, effect);
            for (int phase = 0; phase < 2; ++phase) {
                std::set<Tile> laid;
                std::vector<int> firstOddFrame(8, 99), lastEvenFrame(8, -1);
                const bool byRows = effect == 24 || effect == 25;
                for (int f = 0; f < 40; ++f) {
                    const int k = phase * 40 + f;
                    const std::set<Tile> tiles = changedTiles(r.pictures[k], r.pictures[k + 1], 4);
                    const int r10 = f / 4;  // the outer counter's step, 0 to 9
                    EXPECT_EQ(tiles.size(), r10 < 2 || r10 > 7 ? 1u : 2u) << effect << " frame " << k + 1;
                    for (Tile t : tiles) {
                        EXPECT_TRUE(laid.insert(t).second);
                        const int line = byRows ? t.j : t.i;
                        if ((t.i + t.j) % 2 == 0)
                            lastEvenFrame[line] = std::max(lastEvenFrame[line], f);
                        else
                            firstOddFrame[line] = std::min(firstOddFrame[line], f);
                    }
                }
                EXPECT_EQ(laid.size(), 64u);
                for (int line = 0; line < 8; ++line)
                    EXPECT_EQ(firstOddFrame[line], lastEvenFrame[line] + 5) << kindName(kind) << effect;
            }
        }
    }
}

// ---------------------------------------------------------------------------

TEST(UnknownEffects, GetTheButtonBackWithoutDrawingOrPausing) {
    for (Kind kind : {Kind::reveal, Kind::cover}) {
        for (int effect : {-1, 29, 30, 1000, INT_MIN, INT_MAX}) {
            const Recording r = play(kind, effect);
            EXPECT_TRUE(r.pauses.empty()) << effect;
            EXPECT_EQ(r.acquires, 1);
            EXPECT_EQ(r.releases, 1);
            EXPECT_TRUE(samePicture(r.faceAfter, r.faceBefore));
            EXPECT_TRUE(samePicture(r.workAfter, kOther));
        }
    }
}

}  // namespace
}  // namespace pairlet::test
