#pragma once
// The tournament pop-ups of a waiting room in a channel, painted off-screen: each pop-up is
// hosted in the main window, its picture read after a paint; clicks go to its buttons as the
// desktop sends them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "dialog_fixture.h"
#include "lobby/tournament/tx_popup_set.h"
#include "lobby_fixture.h"
#include "platform/surface.h"

namespace tx_test {

// Where pixels of one colour lie in a part of a picture.
struct Extent {
    int count = 0;
    int left = 0;
    int right = 0;  // one past
    int top = 0;
    int bottom = 0;  // one past
};

inline Extent ColourExtent(const plat::Surface& picture, const plat::Rect& area,
                           plat::ColorRef color) {
    const std::uint32_t rgb = plat::colorRefToRgb(color);
    Extent e;
    for (int y = std::max(0, area.top); y < std::min(area.bottom, picture.height()); ++y) {
        for (int x = std::max(0, area.left); x < std::min(area.right, picture.width()); ++x) {
            if (plat::pixelToRgb(picture.pixel(x, y), picture.bitsPerPixel()) != rgb) continue;
            if (e.count == 0) e = {0, x, x + 1, y, y + 1};
            ++e.count;
            e.left = std::min(e.left, x);
            e.right = std::max(e.right, x + 1);
            e.top = std::min(e.top, y);
            e.bottom = std::max(e.bottom, y + 1);
        }
    }
    return e;
}

class TXFixture : public lobby_test::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        EnterChannel();
    }
    CTXPopUpSet& PopUps() { return lobby.GetTXPopUps(); }
    // The pop-up's picture as painted now.
    static plat::Surface Paint(CTXPopUp& popUp) {
        popUp.update();
        return popUp.picture();
    }
    // A press and release at a point of the pop-up, run through the application's loop; a
    // quit message is noted in quitPosted.
    void Click(CTXPopUp& popUp, plat::Point at) {
        // A pop-up hosted in the shown main window takes its input through it.
        const plat::WindowHandle top = popUp.topLevel().handle();
        if (popUp.isHosted()) at = {at.x + popUp.rect().left, at.y + popUp.rect().top};
        dialog_test::mouse(plat::InputEvent::Kind::MouseMove, top, at);
        dialog_test::mouse(plat::InputEvent::Kind::ButtonDown, top, at);
        dialog_test::mouse(plat::InputEvent::Kind::ButtonUp, top, at);
        plat::Message m;
        while (plat::peekMessage(m, true)) {
            if (m.message == plat::WM_QUIT) {
                quitPosted = true;
                continue;
            }
            if (plat::preTranslateDialogMessage(m)) continue;
            plat::dispatchMessage(m);
        }
    }
    static plat::Point Centre(const plat::Rect& r) {
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

}  // namespace tx_test
