#pragma once

// The pot panel's rows, as the standing pot and its split both draw them: the main and second
// pots' panel, the running pot's panel and each row's label, 30 pixels a row.
namespace pot_rows {
inline constexpr int kRowGap = 30;
inline constexpr int kPotPanel = 944;
inline constexpr int kRunningPanel = 945;
inline constexpr int kMainLabel = 960;
inline constexpr int kSecondLabel = 961;
inline constexpr int kOneSideLabel = 962;
inline constexpr int kTwoSidesLabel = 963;
}  // namespace pot_rows
