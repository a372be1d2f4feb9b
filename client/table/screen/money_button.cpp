/*
 * Draws the image button first and then lays its amount over it in sprite digits, choosing the
 * digit font from the button state and centring the number on a fixed point of the face.
 */
#include "table/screen/money_button.h"

#include "table/screen/sprite_number.h"

namespace {
// The digit fonts of the normal, hover and pressed looks.
constexpr int kFontNormal = 575;
constexpr int kFontHover = 586;
constexpr int kFontPressed = 597;
constexpr int kAmountCentre = 46;
constexpr int kAmountTop = 4;
}  // namespace

CMoneyButton::CMoneyButton(CUIWindow* parent, int id, int x, int y, int width, int height,
                           int normalTile, int pressedTile, int hoverTile, int staticTile,
                           int clickSound, bool visible, int callback)
    : CImageButton(parent, id, x, y, width, height, normalTile, pressedTile, hoverTile, staticTile,
                   clickSound, 1, callback, 0) {
    SetVisible(visible);
}

CMoneyButton::~CMoneyButton() = default;

void CMoneyButton::SetAmount(std::int64_t amount) {
    m_Amount = amount;
    FormatMoneyComma(amount, m_szAmount, false);
}

int CMoneyButton::OnDraw(int a, int b) {
    if (!IsVisible()) return 0;
    const int result = CImageButton::OnDraw(a, b);
    // An amount of 0 or less leaves the plain button face.
    if (!IsButton() || m_Amount <= 0) return result;
    int font = kFontNormal;
    if (GetState() == kStateHover) font = kFontHover;
    if (GetState() == kStatePressed) font = kFontPressed;
    // Measured in the normal font in every state, so the digits start at the same x in all three
    // looks; a width of 30 starts them at left + 46 - 15 = left + 31.
    const int width = GetNumberWidth(m_Amount, kFontNormal, 1, 0);
    DrawSpriteNumber(m_Amount, Rect().left + kAmountCentre - width / 2, Rect().top + kAmountTop,
                     font, 0, false, 255);
    return result;
}
