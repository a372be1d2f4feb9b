#pragma once

// The alpha of the player's own folded cards: it rises while the pointer is over them.
class CPanelAlpha {
public:
    static constexpr int kMin = 128;
    static constexpr int kMax = 255;
    static constexpr int kStep = 25;

    void UpdatePanelAlpha(bool pointerOnOwnCards);
    int GetPanelAlpha() const { return m_nAlpha; }

private:
    int m_nAlpha = kMin;
};
