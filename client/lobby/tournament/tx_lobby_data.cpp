/*
 * Turns the waiting room's tournament block and two raw server notices into the fixed-size data
 * blocks that the tournament pop-ups paint. Each builder starts from a zeroed block and fills in
 * what its pop-up takes from the server, so untouched texts read as empty and amounts as 0.
 * Received texts pass through ReceivedText or FieldText and then SetFieldText, which keeps them
 * inside both the source and the target field. The two packet builders read at fixed offsets and
 * are given no length, so the caller must pass a body of at least the notice's kSize.
 */
#include "lobby/tournament/tx_lobby_data.h"

#include <cstdio>
#include <string>

#include "lobby/lobby_rows.h"
#include "lobby/tournament/tx_message.h"

namespace {

constexpr int kSemiFinal = 5;
constexpr int kFinal = 8;
// Positions are 1-based CP949 bytes, two per Hangul syllable: "세미 파이널 " takes 12, so the run
// starts at 13; "파이널 " takes 7, so it starts at 8.
constexpr std::int16_t kSemiFinalHighlight = 13;
constexpr std::int16_t kFinalHighlight = 8;
// The highlight runs over "칩 보유순위 %d등": 13 bytes beside the place's digits.
constexpr int kHighlightExtra = 13;

// A received text of `fieldSize` bytes at `at`, bounded by the field.
std::string_view ReceivedText(const char* at, std::size_t fieldSize) {
    // A field filled to its last byte has no NUL, and strnlen then stops at the field's end.
    return std::string_view(at, strnlen(at, fieldSize));
}

void SetNoticeTexts(CTXPopUpData& data, const CTournamentBlock& block) {
    // Slot 0 is left for the title that CTXMessage writes on opening.
    for (int i = 0; i < 3; ++i)
        SetFieldText(data.m_szTexts[i + 1], FieldText(block.m_szNoticeTexts[i]));
}

// Both outcomes of a phase begin with the same words up to the place, so one highlight start
// serves both; rewording them means recounting the highlight constants.
const char* AdvanceFormat(bool final, bool advanced) {
    if (final) {
        return advanced ? "파이널 칩 보유순위 %d등으로 최종 결승전에 진출하셨습니다."
                        : "파이널 칩 보유순위 %d등으로 최종 결승전 진출에 실패하셨습니다.";
    }
    return advanced ? "세미 파이널 칩 보유순위 %d등으로 세미 파이널에 진출하셨습니다."
                    : "세미 파이널 칩 보유순위 %d등으로 세미 파이널진출에 실패하셨습니다.";
}

}  // namespace

std::optional<CTXPopUpData> TXMessageDataFromBlock(int type, const CTournamentBlock& block) {
    CTXPopUpData data{};
    switch (type) {
        case CTXMessage::kEliminatedQuit:
        case CTXMessage::kNoTournament:
            SetNoticeTexts(data, block);
            return data;
        case CTXMessage::kJoinQuestion:
            data.m_Amount1 = block.m_EntryFee;
            return data;
        case CTXMessage::kEntryFeeLacking:
            SetFieldText(data.m_szTexts[1], FieldText(block.m_szMessageText));
            // The first amount here is the message's own and the fee goes second, unlike the join
            // question, where the fee is first.
            data.m_Amount1 = block.m_MessageAmount;
            data.m_Amount2 = block.m_EntryFee;
            return data;
        case CTXMessage::kConditionsNotMet:
            SetFieldText(data.m_szTexts[1], FieldText(block.m_szMessageText));
            return data;
        case CTXMessage::kMatchGameEntryOver:
            data.m_Amount1 = block.m_MatchGameFee;
            return data;
        default:
            return std::nullopt;
    }
}

CTXPopUpData TXPlacedData(std::int32_t place, std::int64_t prize) {
    CTXPopUpData data{};
    data.m_nPlace = place;
    data.m_Amount1 = prize;
    return data;
}

CTXStartExData TXEntranceData(const CTournamentBlock& block) {
    CTXStartExData data{};
    SetFieldText(data.m_szTexts[0], FieldText(block.m_szEntranceText));
    SetFieldText(data.m_szTexts[1], FieldText(block.m_szMessageText));
    data.m_Amount1 = block.m_EntryFee;
    data.m_Amount2 = block.m_EntranceAmount;
    return data;
}

std::optional<TXAdvance> BuildTXAdvance(const char* body, int tournamentStatus) {
    if (tournamentStatus != kSemiFinal && tournamentStatus != kFinal) return std::nullopt;
    TXAdvance advance;
    advance.final = tournamentStatus == kFinal;
    const int place = ReadPacketI16(body + TournamentAdvanceNotice::kPlaceOffset);
    const bool advanced = body[TournamentAdvanceNotice::kAdvancedOffset] != 0;
    char title[sizeof advance.data.m_szTitle];
    std::snprintf(title, sizeof title, AdvanceFormat(advance.final, advanced), place);
    SetFieldText(advance.data.m_szTitle, title);
    // Only counts the characters, since the run grows with the place: semi-final place 12 has 2
    // digits, so the run covers 13 to 13 + 13 + 2 = 28.
    const int digits = std::snprintf(nullptr, 0, "%d", place);
    const std::int16_t start = advance.final ? kFinalHighlight : kSemiFinalHighlight;
    advance.data.m_nHighlightStart = start;
    advance.data.m_nHighlightEnd = static_cast<std::int16_t>(start + kHighlightExtra + digits);
    advance.data.m_Prize = ReadPacketI64(body + TournamentAdvanceNotice::kAmountOffset);
    for (int i = 0; i < 6; ++i) {
        CTXRankItem& row = advance.rows[i];
        row.m_Money = ReadPacketI64(body + TournamentAdvanceNotice::kChipsOffset + 8 * i);
        // The rows carry no rank of their own: their order in the packet is the rank, 1 to 6.
        row.m_nRank = i + 1;
        SetFieldText(row.m_szID, ReceivedText(body + TournamentAdvanceNotice::kNameField * i,
                                              TournamentAdvanceNotice::kNameField));
    }
    return advance;
}

TXResult BuildTXResult(const char* body, const CTournamentBlock& block) {
    using R = TournamentResultNotice;
    TXResult result;
    CTXStatusData& d = result.data;
    result.page = static_cast<std::uint8_t>(body[R::kPageOffset]);
    d.m_nHeadCount = ReadPacketI32(body + R::kFirstCountOffset);
    d.m_nSecondHeadCount = ReadPacketI16(body + R::kHeadCountOffset);
    // Sign-extended, so a byte 0xFF gives -1, while the page above is taken unsigned, as 255.
    d.m_nAllowedTimes = static_cast<std::int8_t>(body[R::kAllowedOffset]);
    const std::string_view extra = ReceivedText(body + R::kExtraPrizeOffset, R::kExtraPrizeField);
    for (int i = 0; i < CTXStatusData::kRows; ++i) {
        SetFieldText(d.m_szIDs[i], ReceivedText(body + R::kNameField * i, R::kNameField));
        SetFieldText(
            d.m_szRowTexts[i],
            ReceivedText(body + R::kRowTextOffset + R::kRowTextField * i, R::kRowTextField));
        std::string prize = DollarText(ReadPacketI64(body + R::kPrizesOffset + 8 * i), false);
        // The extra prize belongs to first place only and is appended to its money text; an empty
        // one adds no plus sign.
        if (i == 0 && !extra.empty()) prize += " + " + std::string(extra);
        SetFieldText(d.m_szPrizeTexts[i], prize);
    }
    SetFieldText(d.m_szPlayingTitle, ReceivedText(body + R::kTitleOffset, R::kTitleField));
    d.m_nAmount = ReadPacketI32(body + R::kAmountsOffset);
    d.m_nPairFirst = ReadPacketI32(body + R::kAmountsOffset + 4);
    d.m_nPairSecond = ReadPacketI32(body + R::kAmountsOffset + 8);
    SetFieldText(d.m_szProductText, FieldText(block.m_szResultText));
    SetFieldText(d.m_szThirdLine, FieldText(block.m_szMessageText));
    d.m_EntryFee = block.m_EntryFee;
    return result;
}
