#pragma once
#include "lobby/tournament/tx_popup.h"

// The tournament notice: a picture that carries the notice, and a close button.
class CTXWarning : public CTXPopUp {
public:
    explicit CTXWarning(plat::Window* owner) : CTXPopUp(owner) {}
    // The lobby's tournament-notice button sets it to 0 before showing.
    int m_nPage = 0;

protected:
    bool onInitDialog() override;
    void onPaint(plat::Painter& painter) override;
    void CreateControls() override;
    void DestroyControls() override;
};

// The tournament start pop-up: the waiting room holds one, but nothing fills or shows it.
class CTXFirstStart : public CTXPopUp {
public:
    explicit CTXFirstStart(plat::Window* owner) : CTXPopUp(owner) {}
};
