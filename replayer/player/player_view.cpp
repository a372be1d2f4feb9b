/*
 * Paints one PlaybackState, or the refusal of a file, from the pictures in CPlayerArt at the
 * places player_layout.h fixes. PaintPlayback lays the table first, then the header, the seats,
 * the middle and the step count over it. The small helpers turn state into text or a choice of
 * picture and keep nothing between calls. PaintTable must come first, since it also sets the
 * transparent text background the later texts rely on.
 */
#include "replayer/player/player_view.h"

#include <algorithm>

#include "replayer/player/chip_text.h"
#include "replayer/player/player_layout.h"

namespace {

// Blue is in the high byte and red in the low one: 0x4AB2E1 is red 0xE1, green 0xB2, blue 0x4A, an
// amber.
constexpr plat::ColorRef kFelt = 0x1F4F2F;
constexpr plat::ColorRef kText = 0xFFFFFF;
constexpr plat::ColorRef kDimText = 0x909090;
constexpr plat::ColorRef kChipsText = 0x4AB2E1;
constexpr plat::ColorRef kHandText = 0x07E696;
constexpr plat::ColorRef kBannerText = 0x202020;

constexpr std::uint32_t kLine = plat::DT_SINGLELINE | plat::DT_NOPREFIX | plat::DT_VCENTER;

// Indexed by the numeric value of ReplayStreet, so the order must match that enum.
const char* const kStreetNames[] = {"Preflop", "Flop", "Turn", "River"};

void Text(plat::Painter& painter, const plat::RasterFont* font, std::string_view text,
          plat::Rect box, plat::ColorRef color, std::uint32_t align = plat::DT_LEFT) {
    painter.setFont(font);
    painter.setTextColor(color);
    painter.drawText(text, box, kLine | plat::DT_END_ELLIPSIS | align);
}

void Sprite(plat::Painter& painter, const plat::Bitmap& bitmap, int x, int y) {
    painter.transparentBlt({x, y, x + bitmap.width(), y + bitmap.height()}, bitmap,
                           {0, 0, bitmap.width(), bitmap.height()}, kPlayerKeyColor);
}

bool Raised(const PlaybackState& state, int card) {
    return state.result && card != 0 &&
           std::find(state.raisedCards.begin(), state.raisedCards.end(), card) !=
               state.raisedCards.end();
}

void Card(plat::Painter& painter, const CPlayerArt& art, const PlaybackState& state, int card,
          bool face, int x, int y) {
    // A face-down card is looked up as 0, so its back stays level even when its number is among
    // the raised cards. A raised board card moves from y 118 to 110.
    const int shown = face ? card : 0;
    Sprite(painter, art.Card(shown), x, Raised(state, shown) ? y - kRaisedBy : y);
}

// The order decides: a winner's plate hides that the seat folded or acted, and a fold hides that
// it acted last.
PlateLook LookOf(const SeatShown& seat) {
    if (seat.winner) return PlateLook::Winner;
    if (seat.folded) return PlateLook::Folded;
    return seat.actor ? PlateLook::Actor : PlateLook::Plain;
}

// The third line: the last action and what it put in, or at the end the result money.
std::string ActionLine(const PlaybackState& state, const SeatShown& seat) {
    if (state.result && seat.resultMoney != 0) return ChipText(seat.resultMoney, true);
    if (seat.action.empty() || seat.actionAmount == 0) return seat.action;
    return seat.action + " " + ChipText(seat.actionAmount);
}

std::string HandLine(const SeatShown& seat) {
    // 0 is a real percentage and shows as "0%"; the hand name "Flush" with 75 reads "Flush 75%".
    if (seat.percent < 0) return seat.handName;
    const std::string percent = std::to_string(seat.percent) + "%";
    return seat.handName.empty() ? percent : seat.handName + " " + percent;
}

void PaintPlate(plat::Painter& painter, const CPlayerArt& art, const PlaybackState& state,
                const SeatShown& seat, const SeatPlace& place) {
    const plat::Bitmap& plate = art.Plate(LookOf(seat));
    painter.bitBlt(place.plate.x, place.plate.y, plate.width(), plate.height(), plate);
    const int left = place.plate.x + kPlateMargin,
              right = place.plate.x + kPlayerPlateWidth - kPlateMargin;
    const auto line = [&](int n) {
        const int top = place.plate.y + kPlateMargin / 2 + n * kPlateLineHeight;
        return plat::Rect{left, top, right, top + kPlateLineHeight};
    };
    const bool dim = seat.folded && !seat.winner;
    Text(painter, art.BoldFont(), seat.id, line(0), dim ? kDimText : kText);
    Text(painter, art.Font(), ChipText(seat.chips), line(1), dim ? kDimText : kChipsText);
    Text(painter, art.Font(), ActionLine(state, seat), line(2), dim ? kDimText : kText);
    Text(painter, art.Font(), HandLine(seat), line(3), dim ? kDimText : kHandText);
}

void PaintSeat(plat::Painter& painter, const CPlayerArt& art, const PlaybackState& state, int p) {
    const SeatShown& seat = state.seats[static_cast<std::size_t>(p)];
    const SeatPlace& place = kSeatPlaces[p];
    if (!seat.occupied) return;
    // The second card is drawn over the first, 22 pixels to the right, so the loop's order leaves
    // the first card's left part showing.
    for (int k = 0; k < 2; ++k) {
        Card(painter, art, state, seat.cards[static_cast<std::size_t>(k)], seat.cardsShown,
             place.cards.x + k * kHoleCardStep, place.cards.y);
    }
    PaintPlate(painter, art, state, seat, place);
    if (seat.dealer) Sprite(painter, art.Dealer(), place.dealer.x, place.dealer.y);
    if (seat.bet != 0) {
        Sprite(painter, art.Chip(), place.bet.x, place.bet.y);
        // Left of the table's middle the amount follows the chip, right of it it leads.
        const bool leftSide = place.bet.x < kPlayerWidth / 2 - 20;
        // The limit is x 232: the chips of seats 1 to 3 at 114 are left of it, those of seats 4
        // and 5 at 372 right of it. Seat 0's chip at 240 misses it too, so p == 0 is tested as
        // well to put its amount after the chip.
        const int chip = art.Chip().width();
        const plat::Rect box =
            leftSide || p == 0
                ? plat::Rect{place.bet.x + chip + 2, place.bet.y, place.bet.x + chip + 80,
                             place.bet.y + 16}
                : plat::Rect{place.bet.x - 80, place.bet.y, place.bet.x - 2, place.bet.y + 16};
        Text(painter, art.Font(), ChipText(seat.bet), box, kText,
             leftSide || p == 0 ? plat::DT_LEFT : plat::DT_RIGHT);
    }
}

std::int64_t PotTotal(const PlaybackState& state) {
    // Bets still in front of the seats count too: 300 swept with bets of 50 and 100 gives 450. If
    // the sum leaves the 64-bit range, the swept part alone is returned.
    std::int64_t total = state.pot;
    for (const SeatShown& seat : state.seats) {
        if (__builtin_add_overflow(total, seat.bet, &total)) return state.pot;
    }
    return total;
}

std::string PotsLine(const PlaybackState& state) {
    // With all three pots at 0 the line is empty. Otherwise the main pot is named even at 0, and
    // side pots of 0 are left out.
    if (state.pots[0] == 0 && state.pots[1] == 0 && state.pots[2] == 0) return {};
    std::string line = "Main " + ChipText(state.pots[0]);
    for (std::size_t side = 1; side < state.pots.size(); ++side)
        if (state.pots[side] != 0) line += "  Side " + ChipText(state.pots[side]);
    return line;
}

void PaintMiddle(plat::Painter& painter, const CPlayerArt& art, const PlaybackState& state) {
    for (std::size_t i = 0; i < state.board.size(); ++i) {
        Card(painter, art, state, state.board[i], true,
             kBoardLeft + static_cast<int>(i) * kBoardStep, kBoardTop);
    }
    const std::int64_t total = PotTotal(state);
    if (total != 0) {
        const std::string pot = "Pot " + ChipText(total);
        Text(painter, art.BoldFont(), pot, kPotTextRect, kChipsText, plat::DT_CENTER);
        // The swept chips lie left of the amount.
        if (state.pot != 0) {
            // The width is measured in the bold font the Text call above has set, so no other font
            // may be selected in between. A width of 100 puts the text at x 202 and the chip's
            // right edge at 198.
            const int width = painter.textExtent(pot).x;
            const int left = (kPotTextRect.left + kPotTextRect.right - width) / 2;
            Sprite(painter, art.Chip(), left - art.Chip().width() - 4, kPotTextRect.top);
        }
    }
    Text(painter, art.Font(), PotsLine(state), kSidePotsRect, kText, plat::DT_CENTER);
    if (state.result && !state.ranking.empty()) {
        const plat::Bitmap& banner = art.Banner();
        painter.bitBlt(kBannerRect.left, kBannerRect.top, banner.width(), banner.height(), banner);
        Text(painter, art.BoldFont(), state.ranking, kBannerRect, kBannerText, plat::DT_CENTER);
    }
}

void PaintTable(plat::Painter& painter, const CPlayerArt& art) {
    // Without the table picture a plain felt fill covers what an earlier paint left.
    if (!art.Table().valid()) painter.fillRect({0, 0, kPlayerWidth, kPlayerHeight}, kFelt);
    painter.bitBlt(0, 0, art.Table().width(), art.Table().height(), art.Table());
    painter.setBackgroundTransparent(true);
}

}  // namespace

// PaintPlayback takes these by index, 0 to 2, so their number and order are fixed.
std::vector<std::string> HeaderLines(const PlaybackState& state) {
    return {
        state.channel + "  " + state.room + (state.observer ? "  Observer" : ""),
        "Blinds " + ChipText(state.smallBlind) + " / " + ChipText(state.bigBlind) + "  Ante " +
            ChipText(state.ante),
        kStreetNames[static_cast<int>(state.street)],
    };
}

std::string StepText(const CPlaybackControl& control) {
    return std::to_string(control.Step()) + " / " + std::to_string(control.Count());
}

void PaintPlayback(plat::Painter& painter, const CPlayerArt& art, const PlaybackState& state,
                   const CPlaybackControl& control) {
    PaintTable(painter, art);
    const std::vector<std::string> header = HeaderLines(state);
    const plat::Rect band{kPlayerHeaderRect.left + 6, kPlayerHeaderRect.top,
                          kPlayerHeaderRect.right - 6, kPlayerHeaderRect.bottom};
    // The boxes part near x 230 and at 430, so a long channel or room name is cut there instead of
    // running into the blinds.
    Text(painter, art.BoldFont(), header[0], {band.left, band.top, 230, band.bottom}, kText);
    Text(painter, art.Font(), header[1], {232, band.top, 430, band.bottom}, kText, plat::DT_CENTER);
    Text(painter, art.BoldFont(), header[2], {430, band.top, band.right, band.bottom}, kChipsText,
         plat::DT_RIGHT);
    for (int p = 0; p < kPlayerSeats; ++p) PaintSeat(painter, art, state, p);
    PaintMiddle(painter, art, state);
    Text(painter, art.BoldFont(), StepText(control), kStepTextRect, kText);
}

void PaintRefused(plat::Painter& painter, const CPlayerArt& art,
                  const std::vector<std::string>& lines) {
    PaintTable(painter, art);
    int top = 150;
    for (const std::string& line : lines) {
        Text(painter, art.BoldFont(), line, {20, top, kPlayerWidth - 20, top + 20}, kText,
             plat::DT_CENTER);
        top += 22;
    }
}
