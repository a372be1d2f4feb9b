#pragma once
#include <array>
#include <cstdint>

#include "lobby/tournament/tx_data.h"
#include "lobby/tournament/tx_popup.h"

// The tournament entrance: type 0 the join question, 1 not enough money, 2 waiting for the
// random seating (no buttons; its title picture alternates as the lobby steps it).
class CTXStartEx : public CTXPopUp {
public:
    static constexpr int kImageCount = 5;
    static constexpr int kTypeQuestion = 0;
    static constexpr int kTypeNoMoney = 1;
    static constexpr int kTypeWaiting = 2;
    static constexpr std::uint32_t kTitleStepMs = 1000;
    static constexpr plat::Rect kTitleRect{60, 238, 300, 255};

    explicit CTXStartEx(plat::Window* owner) : CTXPopUp(owner) {}

    // Repaints the animated title.
    void InvalidateTitle();
    // One step of the waiting title: the counter goes up by one (back to 2 at 1000) and the
    // title repaints, when more than a second has passed since the last step.
    void StepTitle(std::uint32_t nowMs);
    int GetTitleCounter() const { return m_nTitleCounter; }
    CTXStartExData GetData() const { return DataAs<CTXStartExData>(); }

protected:
    bool onInitDialog() override;
    void onPaint(plat::Painter& painter) override;
    void CreateControls() override;
    void DestroyControls() override;
    void OnOkButton() override;
    void OnCancelButton() override;

private:
    std::array<plat::Bitmap, kImageCount> m_Images;
    char m_szWaitTexts[2][128] = {};
    int m_nTitleCounter = 0;
    bool m_bStepped = false;
    std::uint32_t m_nLastStep = 0;
};
