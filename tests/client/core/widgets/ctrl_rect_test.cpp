/*
 * Pins down the lookup from control id to rectangle, which serves two runs of ids, 15000 to 15057
 * and 16000 to 16082. The tests cover the ids just past each end, the values of all rows through
 * one digest, and the address returned, which must be the table's own entry. Ids in neither run
 * give a null pointer, and the walk over the rows relies on that to stop.
 */
#include "core/widgets/ctrl_rect.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/util/md5.h"

namespace {

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(CtrlRect, EndsAndOutsideIds) {
    for (int id : {14999, 15058, 15999, 16083, 0, -1, 2147483647})
        EXPECT_EQ(GetCtrlRect(id), nullptr) << id;
    EXPECT_TRUE(Same(*GetCtrlRect(15000), {815, 8, 901, 35}));
    EXPECT_TRUE(Same(*GetCtrlRect(15057), {164, 397, 228, 425}));
    EXPECT_TRUE(Same(*GetCtrlRect(16000), {674, 567, 731, 591}));
    EXPECT_TRUE(Same(*GetCtrlRect(16082), {386, 289, 641, 334}));
    EXPECT_EQ(GetCtrlRect(15000), &g_WaitingRoomCtrlRect[0]);
    EXPECT_EQ(GetCtrlRect(16082), &g_DeskTopCtrlRect[82]);
}

// Every row, written out as "id left top right bottom", digested and compared with the digest
// of the rows as the layout lists them; and every rectangle has an area.
TEST(CtrlRect, EveryRow) {
    std::string rows;
    for (int first : {15000, 16000}) {
        for (int id = first; GetCtrlRect(id); ++id) {
            const RECT& r = *GetCtrlRect(id);
            EXPECT_LT(r.left, r.right) << id;
            EXPECT_LT(r.top, r.bottom) << id;
            // Five 32-bit numbers of at most 11 characters, four spaces, the newline and the
            // terminator make 61, so no row is cut.
            char line[64];
            std::snprintf(line, sizeof line, "%d %d %d %d %d\n", id, r.left, r.top, r.right,
                          r.bottom);
            rows += line;
        }
    }
    EXPECT_EQ(CMD5().GetMD5String(rows), "23CC0EE30522B300D5E3A7177058059E");
}

// Equal values are no reason to merge two ids: each keeps its entry, so one control can be moved
// without the other.
TEST(CtrlRect, EqualPairsKeepTheirOwnEntries) {
    const int pairs[][2] = {{15017, 15029}, {15018, 15030}, {15020, 15037},
                            {15021, 15022}, {15026, 15045}, {16045, 16046}};
    for (const auto& p : pairs) {
        EXPECT_TRUE(Same(*GetCtrlRect(p[0]), *GetCtrlRect(p[1])));
        EXPECT_NE(GetCtrlRect(p[0]), GetCtrlRect(p[1]));
    }
}

}  // namespace
