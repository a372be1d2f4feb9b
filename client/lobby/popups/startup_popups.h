#pragma once
#include "core/app/screen_links.h"

// The pop-ups the client core runs itself: the game's message box, and the login and loading
// pop-ups of the start-up road.
class CStartupPopUps : public CPopUpLink {
public:
    void ShowGameMessage(const char* text) override;
    bool RunLoginPopUp() override;
    bool RunLoadingPopUp() override;
};
