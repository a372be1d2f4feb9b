#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The lobby's notice types.
inline constexpr int kNoticeInfo = 0;
inline constexpr int kNoticeAlert = 1;
inline constexpr int kNoticeTournament = 2;
inline constexpr int kNoticeEvent = 4;
inline constexpr int kNoticeMatchGame = 5;

struct NoticeLine {
    std::string text;
    std::uint32_t color = 0;
    friend bool operator==(const NoticeLine&, const NoticeLine&) = default;
};

// The notice line of a type: its prefix and the text, cut to stay within the line buffer, in
// the type's colour. The text is taken as it is, never as a format. Nothing for an unknown
// type.
std::optional<NoticeLine> BuildNoticeLine(int type, std::string_view text);
