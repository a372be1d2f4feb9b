#pragma once
#include "lobby/tournament/tx_popup.h"
#include "lobby/tournament/tx_rank_list.h"

// The tournament's information (page 1: product, fee, prizes) or the table being played
// (page 2: title, head counts, amounts and six players).
class CTXStatus : public CTXPopUp {
public:
    static constexpr std::uint8_t kPageInformation = 1;
    static constexpr std::uint8_t kPagePlaying = 2;
    static constexpr int kRowStep = 22;

    explicit CTXStatus(plat::Window* owner) : CTXPopUp(owner) {}
    // Set by the caller before showing.
    std::uint8_t m_nPage = 0;

protected:
    bool onInitDialog() override;
    void onPaint(plat::Painter& painter) override;
    void CreateControls() override;
    void DestroyControls() override;

private:
    void PaintInformation(plat::Painter& painter, const CTXStatusData& data) const;
    void PaintPlaying(plat::Painter& painter, const CTXStatusData& data) const;

    CTXRankList m_RankList;
};
