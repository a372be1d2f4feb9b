/*
 * Builds packet bodies as flat byte buffers: each builder makes a zero-filled vector of its
 * packet's fixed size, writes its values at set offsets and returns it for the caller to send.
 * Since the buffer starts zeroed, rows that are not filled and the gaps between fields go out as
 * zeros. The dealer choice and the chip board fill a record struct that then writes itself into
 * the buffer; the others write field by field. No state is kept between calls, so the builders can
 * be used in any order.
 */
#include "devserver/tournament/tournament_bodies.h"

#include <algorithm>

#include "core/net/table_records.h"

using namespace table_wire;

// CP949: "종료", "대기", "진행".
const char* const kScheduleEnded = "\xC1\xBE\xB7\xE1";
const char* const kScheduleWaiting = "\xB4\xEB\xB1\xE2";
const char* const kScheduleRunning = "\xC1\xF8\xC7\xE0";

namespace {

constexpr int kNameField = 33;
constexpr int kRows = 6;

// The advancement's layout.
constexpr int kAdvanceNames = 0;
// Six names of 33 bytes fill 0 to 197, which puts the place at 198. Six chip counts of 8 bytes run
// from 200 to 247, and the flag at 256 is the last of the 257 bytes.
constexpr int kAdvancePlace = 198;
constexpr int kAdvanceChips = 200;
constexpr int kAdvanceAmount = 248;
constexpr int kAdvanceAdvanced = 256;

// The final result's layout.
constexpr int kResultNames = 0;
constexpr int kResultPlaced = 340;
// The status pop-up's page: 2 shows the title, the counts, the amounts and the six places (1,
// the information page, has no place for them; any other page shows nothing at all).
constexpr int kResultPage = 342;
constexpr std::int8_t kPlacesPage = 2;
constexpr int kResultAllowed = 343;
constexpr int kResultTexts = 344;
constexpr int kResultTextField = 24;
constexpr int kResultPrizes = 584;
constexpr int kResultTitle = 664;
constexpr int kResultTitleField = 64;
// Three int32s in a row: the pool at 728, the small blind at 732 and the big blind at 736. They
// reach up to the entrants at 740, whose four bytes end the 744.
constexpr int kResultAmounts = 728;
constexpr int kResultEntrants = 740;

// Fits a 64-bit amount into an int32 field without wrapping: 3000000000 becomes 2147483647, and a
// negative amount becomes 0.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, INT32_MAX));
}

// The final result passes 1 to 6 here, so only the first three places need an ending of their own.
std::string PlaceText(int place) {
    const char* suffix = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
    return std::to_string(place) + suffix;
}

}  // namespace

ModeBody TournamentStatusBody(std::int64_t fee, std::int8_t state) {
    ModeBody body(TournamentStatusNotice::kSize, 0);
    WriteI64(body.data() + TournamentStatusNotice::kEntryFeeOffset, fee);
    WriteI8(body.data() + TournamentStatusNotice::kStateOffset, state);
    return body;
}

ModeBody TournamentJoinBody(std::int32_t result, std::int16_t serverId, std::int16_t channelId,
                            const std::string& channelName, std::int64_t money) {
    ModeBody body(TournamentJoinAnswer::kSize, 0);
    WriteI32(body.data() + TournamentJoinAnswer::kResultOffset, result);
    WriteI16(body.data() + TournamentJoinAnswer::kServerIdOffset, serverId);
    WriteI16(body.data() + TournamentJoinAnswer::kChannelIdOffset, channelId);
    WriteText(body.data() + TournamentJoinAnswer::kChannelNameOffset,
              TournamentJoinAnswer::kNameField, channelName.c_str());
    WriteI64(body.data() + TournamentJoinAnswer::kMoneyOffset, money);
    return body;
}

ModeBody ChooseDealerBody(const DealerDraw& draw) {
    ChooseDealerRecord record;
    for (int s = 0; s < kRows; ++s) {
        // An inactive seat sends card 0, whatever the draw holds for it.
        record.cards[s] = static_cast<std::uint8_t>(draw.active[s] ? draw.cards[s] : 0);
        record.active[s] = draw.active[s] ? 1 : 0;
    }
    ModeBody body(ChooseDealerRecord::kSize, 0);
    record.Write(body.data());
    return body;
}

ModeBody ChipBoardBody(const std::vector<StandingRow>& rows, std::int64_t ante) {
    CChipBoardInfo board;
    for (std::size_t i = 0; i < rows.size() && i < CChipBoardInfo::kRows; ++i) {
        CopyRecordText(board.names[i], CChipBoardInfo::kNameField, rows[i].id.c_str());
        board.types[i] = CChipBoardInfo::kTypeMoney;
        board.money[i] = rows[i].chips;
    }
    board.ante = ante;
    // An ante of 50 gives blinds of 100 and 200.
    board.smallBlind = 2 * ante;
    board.bigBlind = 4 * ante;
    ModeBody body(CChipBoardInfo::kSize, 0);
    board.Write(body.data());
    return body;
}

ModeBody AdvancementBody(const std::vector<StandingRow>& leaders, int place, std::int64_t amount,
                         bool advanced) {
    ModeBody body(kAdvancementSize, 0);
    for (std::size_t i = 0; i < leaders.size() && i < kRows; ++i) {
        WriteText(body.data() + kAdvanceNames + kNameField * i, kNameField, leaders[i].id.c_str());
        WriteI64(body.data() + kAdvanceChips + 8 * i, leaders[i].chips);
    }
    // Limited before it is narrowed to int16, where a place of 40000 would turn into -25536.
    WriteI16(body.data() + kAdvancePlace, static_cast<std::int16_t>(std::clamp(place, 0, 32767)));
    WriteI64(body.data() + kAdvanceAmount, amount);
    WriteI8(body.data() + kAdvanceAdvanced, advanced ? 1 : 0);
    return body;
}

ModeBody FinalResultBody(const FinalResult& result) {
    ModeBody body(kFinalResultSize, 0);
    for (std::size_t i = 0; i < result.places.size() && i < kRows; ++i) {
        WriteText(body.data() + kResultNames + kNameField * i, kNameField,
                  result.places[i].id.c_str());
        WriteText(body.data() + kResultTexts + kResultTextField * i, kResultTextField,
                  PlaceText(static_cast<int>(i) + 1).c_str());
    }
    // Looped apart from the places because the two lists can differ in length; a row missing from
    // either keeps its zeros.
    for (std::size_t i = 0; i < result.prizes.size() && i < kRows; ++i) {
        WriteI64(body.data() + kResultPrizes + 8 * i, result.prizes[i]);
    }
    // Counts the prizes, not the listed places.
    WriteI16(body.data() + kResultPlaced,
             static_cast<std::int16_t>(std::min<std::size_t>(result.prizes.size(), 32767)));
    WriteI8(body.data() + kResultPage, kPlacesPage);
    // Nobody enters twice.
    WriteI8(body.data() + kResultAllowed, 0);
    WriteText(body.data() + kResultTitle, kResultTitleField, result.title.c_str());
    WriteI32(body.data() + kResultAmounts, Clamped(result.pool));
    WriteI32(body.data() + kResultAmounts + 4, Clamped(result.smallBlind));
    WriteI32(body.data() + kResultAmounts + 8, Clamped(result.bigBlind));
    WriteI32(body.data() + kResultEntrants, result.entrants);
    return body;
}

ModeBody PrizeBody(std::int64_t prize, int place) {
    ModeBody body(TournamentPrizeNotice::kSize, 0);
    WriteI64(body.data() + TournamentPrizeNotice::kPrizeOffset, prize);
    WriteI32(body.data() + TournamentPrizeNotice::kPlaceOffset, place);
    return body;
}

ModeBody MatchStatusBody(std::int32_t status, std::int32_t minutes, std::int64_t fee) {
    ModeBody body(MatchGameStatusNotice::kSize, 0);
    WriteI32(body.data() + MatchGameStatusNotice::kStatusOffset, status);
    WriteI32(body.data() + MatchGameStatusNotice::kMinutesOffset, minutes);
    WriteI64(body.data() + MatchGameStatusNotice::kFeeOffset, fee);
    return body;
}

// The amount goes out as given, so a caller that needs 1 to stand for 0 has to pass the 1.
ModeBody AmountBody(std::int64_t amount) {
    ModeBody body(8, 0);
    WriteI64(body.data(), amount);
    return body;
}
