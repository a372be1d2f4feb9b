#pragma once
#include <cstdint>
#include <string_view>

#include "assets/writers/canvas.h"
#include "platform/rect.h"

// The look shared by the skinned dialogs of the client and the installer: felt backgrounds
// with gold frames, bevelled buttons and black edit fields.

inline constexpr std::uint32_t kFeltTop = 0xFF1F5E3A;
inline constexpr std::uint32_t kFeltBottom = 0xFF0E2E1C;
inline constexpr std::uint32_t kGold = 0xFFD8B25A;
inline constexpr std::uint32_t kGoldDark = 0xFF7A5E22;
inline constexpr std::uint32_t kPaper = 0xFFF2EEE2;
inline constexpr std::uint32_t kInk = 0xFF1A1A1A;
inline constexpr std::uint32_t kWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t kBlack = 0xFF000000;
// The three faces of a button: normal, mouse over, pressed.
inline constexpr std::uint32_t kFaces[3][2] = {
    {0xFF3C7A54, 0xFF1E4A30}, {0xFF58A070, 0xFF2C6440}, {0xFF1E4A30, 0xFF3C7A54}};
inline constexpr int kNormal = 0;
inline constexpr int kOver = 1;
inline constexpr int kDown = 2;

// A title strip across the top 34 pixels, the band a pop-up is dragged by.
void TitledPanel(AssetCanvas& c, std::string_view title);

// A bevelled button face with its label centred; the pressed face is shifted by a pixel.
AssetCanvas Button(int width, int height, std::string_view text, int face, int textHeight = 12);

// A small square close button with a cross.
AssetCanvas CloseButton(int size, int face);
// A labelled button that is also shown clipped to its top-left corner as a title bar's close
// box: that corner carries the cross, the label stands right of it.
AssetCanvas CornerCloseButton(int width, int height, int corner, std::string_view text, int face);

// A black field with a gold frame, where an edit box sits.
void Field(AssetCanvas& c, const plat::Rect& edit);
