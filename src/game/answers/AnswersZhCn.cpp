/*
 * Builds the Simplified Chinese answer table, under the language code "zh_CN", with characters and
 * Latin spellings side by side in the list of each key. One function builds it on first use and
 * returns the same constant table afterwards.
 */
#include "game/answers/AnswerTables.h"

namespace pairlet::answers {

// The usual characters, then their pinyin without tones written as one word,
// as a child without a Chinese input method would type it.
const LanguageAnswers& SimplifiedChinese() {
    // Within a row the pinyin follows the order of the characters: in 01lib256 the second word "虎"
    // goes with the second spelling "HU". A word added in characters needs its spelling added too,
    // or it can't be matched from Latin letters.
    static const LanguageAnswers table{"zh_CN", {
        {"01lib16", {"乌龟", "龟", "陆龟", "WUGUI", "GUI", "LUGUI"}},
        {"01lib256", {"老虎", "虎", "LAOHU", "HU"}},
        {"02lib16", {"海马", "HAIMA"}},
        {"02lib256", {"巨嘴鸟", "鸟", "小鸟", "JUZUINIAO", "NIAO", "XIAONIAO"}},
        {"03lib16", {"老鼠", "鼠", "小老鼠", "LAOSHU", "SHU", "XIAOLAOSHU"}},
        {"03lib256", {"土星", "行星", "TUXING", "XINGXING"}},
        {"04lib16", {"鱼", "金鱼", "小鱼", "YU", "JINYU", "XIAOYU"}},
        {"04lib256", {"蝴蝶", "HUDIE"}},
        {"05lib16", {"飞机", "FEIJI"}},
        {"05lib256", {"赛车", "跑车", "SAICHE", "PAOCHE"}},
        {"06lib16", {"太阳", "TAIYANG"}},
        {"06lib256", {"喷气式飞机", "喷气机", "战斗机", "战机", "PENQISHIFEIJI", "PENQIJI", "ZHANDOUJI", "ZHANJI"}},
        {"07lib16", {"金字塔", "三座金字塔", "JINZITA", "SANZUOJINZITA"}},
        {"07lib256", {"城堡", "宫殿", "泰姬陵", "CHENGBAO", "GONGDIAN", "TAIJILING"}},
        {"08lib16", {"灯塔", "DENGTA"}},
        {"08lib256", {"鱼", "小鱼", "神仙鱼", "YU", "XIAOYU", "SHENXIANYU"}},
        {"09lib16", {"赛车", "跑车", "SAICHE", "PAOCHE"}},
        {"09lib256", {"狼", "LANG"}},
        {"10lib16", {"鸭子", "鸭", "野鸭", "YAZI", "YA", "YEYA"}},
        {"10lib256", {"青蛙", "蛙", "QINGWA", "WA"}},
        {"11lib16", {"马", "马儿", "MA", "MAER"}},
        {"11lib256", {"谷仓", "红谷仓", "仓库", "GUCANG", "HONGGUCANG", "CANGKU"}},
        {"12lib16", {"甲虫", "甲壳虫", "JIACHONG", "JIAKECHONG"}},
        {"12lib256", {"蚱蜢", "蚂蚱", "蝗虫", "ZHAMENG", "MAZHA", "HUANGCHONG"}},
    }};
    // The static table outlives the call, so the reference may be kept.
    return table;
}

}  // namespace pairlet::answers
