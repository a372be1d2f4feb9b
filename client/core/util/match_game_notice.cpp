/*
 * Builds the lobby's notice lines from status and minutes left, or an empty result when nothing is
 * due.
 */
#include "core/util/match_game_notice.h"

#include <cstdio>

MatchGameNotices MatchGameStatusNotices(int status, int minutes) {
    if (status != kMatchGameOpen || minutes > 10) return {};
    char text[256];
    // There is no lower bound: 0 minutes still gives the closing notice.
    if (minutes <= 5) {
        std::snprintf(text, sizeof(text), "매치게임 참가 제한 시간이 %d분 남았습니다.", minutes);
        return {{text, "참가를 희망하시는 분들은 서둘러 매치게임방으로 입장하시기 바랍니다."},
                true};
    }
    std::snprintf(text, sizeof(text),
                  "%d분 후 매치게임 게임방 입장이 제한되오니 참가하실 분들은 매치게임방으로 "
                  "입장하시기 바랍니다.",
                  minutes);
    return {{"매치게임이 시작되었습니다.", text}, true};
}
