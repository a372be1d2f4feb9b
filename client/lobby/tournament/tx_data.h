#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The data blocks the waiting room gives the tournament pop-ups. Their texts come from the
// server: every reader bounds them by their fields (FieldText).

// A text field as far as it goes: up to its first NUL, never past the field.
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
    return std::string_view(field, strnlen(field, N));
}

// Writes a text into a field, cut on a character boundary and NUL-terminated.
void SetFieldText(char* field, std::size_t fieldSize, std::string_view cp949);
template <std::size_t N>
void SetFieldText(char (&field)[N], std::string_view cp949) {
    SetFieldText(field, N, cp949);
}

// The semi-final and final advancement.
struct CTXAdvanceData {
    static constexpr int kSize = 144;
    char m_szTitle[128];
    std::int16_t m_nHighlightStart;  // 1-based position of the first highlighted byte
    std::int16_t m_nHighlightEnd;    // 1-based position of the last highlighted byte
    std::int32_t m_nZero;
    std::int64_t m_Prize;
};
static_assert(sizeof(CTXAdvanceData) == CTXAdvanceData::kSize);
static_assert(offsetof(CTXAdvanceData, m_Prize) == 136);

// The tournament's information and the table being played.
struct CTXStatusData {
    static constexpr int kSize = 2152;
    static constexpr int kRows = 6;
    std::int32_t m_nHeadCount;
    std::int32_t m_nSecondHeadCount;
    std::int32_t m_nAllowedTimes;
    char m_szPrizeTexts[kRows][128];
    char m_szPlayingTitle[128];
    char m_szIDs[kRows][33];
    char m_szRowTexts[kRows][128];
    char m_szProductText[128];
    char m_szThirdLine[128];
    std::uint8_t m_Unused2130[2];
    std::int32_t m_nAmount;
    std::int32_t m_nPairFirst;
    std::int32_t m_nPairSecond;
    std::int64_t m_EntryFee;
};
static_assert(sizeof(CTXStatusData) == CTXStatusData::kSize);
static_assert(offsetof(CTXStatusData, m_szPlayingTitle) == 780);
static_assert(offsetof(CTXStatusData, m_szIDs) == 908);
static_assert(offsetof(CTXStatusData, m_szRowTexts) == 1106);
static_assert(offsetof(CTXStatusData, m_szProductText) == 1874);
static_assert(offsetof(CTXStatusData, m_szThirdLine) == 2002);
static_assert(offsetof(CTXStatusData, m_nAmount) == 2132);
static_assert(offsetof(CTXStatusData, m_EntryFee) == 2144);

// The tournament and match-game messages.
struct CTXPopUpData {
    static constexpr int kSize = 536;
    char m_szTexts[4][128];
    std::int32_t m_nPlace;
    std::int32_t m_nZero;
    std::int64_t m_Amount1;
    std::int64_t m_Amount2;
};
static_assert(sizeof(CTXPopUpData) == CTXPopUpData::kSize);
static_assert(offsetof(CTXPopUpData, m_nPlace) == 512);
static_assert(offsetof(CTXPopUpData, m_Amount1) == 520);

// The tournament entrance.
struct CTXStartExData {
    static constexpr int kSize = 408;
    char m_szTexts[3][128];
    std::int64_t m_Amount1;
    std::int64_t m_Amount2;
    std::int64_t m_Amount3;
};
static_assert(sizeof(CTXStartExData) == CTXStartExData::kSize);
static_assert(offsetof(CTXStartExData, m_Amount1) == 384);

// One row of the rank list.
struct CTXRankItem {
    static constexpr int kSize = 48;
    std::int64_t m_Money;
    std::int32_t m_nRank;
    char m_szID[36];
};
static_assert(sizeof(CTXRankItem) == CTXRankItem::kSize);
