#pragma once
#include <cstdint>

#include "money_text/format_money.h"
#include "core/widgets/image_button.h"

// The bet button that shows its amount in sprite digits, centred on its x + 46.
class CMoneyButton : public CImageButton {
public:
    CMoneyButton(CUIWindow* parent, int id, int x, int y, int width, int height, int normalTile,
                 int pressedTile, int hoverTile, int staticTile, int clickSound, bool visible,
                 int callback);
    ~CMoneyButton() override;

    void SetAmount(std::int64_t amount);
    std::int64_t GetAmount() const { return m_Amount; }
    // Digits with commas, without a sign.
    const char* GetAmountText() const { return m_szAmount; }

    int OnDraw(int a, int b) override;

private:
    std::int64_t m_Amount = 0;
    char m_szAmount[MONEY_TEXT_SIZE] = "0";
};
