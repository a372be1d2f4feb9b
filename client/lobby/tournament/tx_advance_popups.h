#pragma once
#include "lobby/tournament/tx_popup.h"
#include "lobby/tournament/tx_rank_list.h"

// Where an advancement pop-up puts its pieces.
struct TXAdvanceLayout {
    const char* background;
    int width;
    int height;
    plat::Rect okButton;
    plat::Rect closeButton;
    plat::Rect rankList;
    bool prizeLine;
};

// The semi-final and final advancement: a title with a highlighted run, the prize (the
// semi-final only) and the six leaders in the rank list.
class CTXAdvancePopUp : public CTXPopUp {
public:
    CTXAdvancePopUp(plat::Window* owner, const TXAdvanceLayout& layout);
    CTXRankList& GetRankList() { return m_RankList; }
    const TXAdvanceLayout& GetLayout() const { return m_Layout; }

protected:
    bool onInitDialog() override;
    void onPaint(plat::Painter& painter) override;
    void CreateControls() override;
    void DestroyControls() override;

private:
    void PaintTitle(plat::Painter& painter, const CTXAdvanceData& data) const;

    const TXAdvanceLayout& m_Layout;
    CTXRankList m_RankList;
};

class CTXElimination : public CTXAdvancePopUp {
public:
    static const TXAdvanceLayout kLayout;
    explicit CTXElimination(plat::Window* owner) : CTXAdvancePopUp(owner, kLayout) {}
};

class CTXFinal : public CTXAdvancePopUp {
public:
    static const TXAdvanceLayout kLayout;
    explicit CTXFinal(plat::Window* owner) : CTXAdvancePopUp(owner, kLayout) {}
};
