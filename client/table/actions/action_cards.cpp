// The card rows: a card dealt from the deck, a seat's cards opened.
#include "table/actions/result_sounds.h"
#include "table/actions/table_action_handler.h"
#include "table/poker_hand.h"
#include "table/rule/cards.h"
#include "table/rule/seat_map.h"
#include "table/screen/card_sprite.h"

namespace {

// Carries out two kinds of table row: a card flying from the deck, and a seat's cards being opened
// with their hand name and sounds. Both update the recorder and the shared rule state as needed,
// then leave the visible part to the effects. When a sprite is refused or a seat is invalid, the
// row is finished on the spot, so it does not wait for an animation that never runs.
constexpr int kDealFrames = 5;
constexpr int kDealerChoiceEffect = 39;

}  // namespace

void CTableActionHandler::DealCard(const CActionInfo& row) {
    const int card = row.mainArgument;
    // A number that is no card is kept out of the record but still gets its sprite.
    if (table_codes::IsCard(card)) m_Links.recorder->DealCard(card);
    auto* sprite =
        new CCardSprite(&m_Effects.PartsLink(), nullptr, card, row.Arg(1), row.Arg(2), 1);
    sprite->MoveTo(row.Arg(3), row.Arg(4), kDealFrames, row.Arg(5));
    if (row.Arg(5) != 0) sprite->SetOpened();
    // 0 or less leaves the board state unchanged.
    if (row.Arg(6) > 0) m_Rule.m_nBoardState = row.Arg(6);
    if (m_Effects.AddSprite(sprite)) return;
    // Never drawn, it would never arrive: the card goes to its place now, the receiver deletes
    // the sprite and the row ends.
    Trace("##ERROR## card sprite %d refused by the screen: handed over at once", card);
    sprite->ArriveNow();
}

void CTableActionHandler::OpenCard(const CActionInfo& row) {
    const int seat = row.Arg(1);
    const int mode = row.Arg(3);
    // The seat indexes several arrays below, so it is checked first. StartCardOpen is not reached
    // on this path, hence the explicit end.
    if (!IsSeatIndex(seat)) {
        Trace("##ERROR## card open for seat %d: ended at once", seat);
        End();
        return;
    }
    const int* cards = m_Rule.m_SevenCards[seat];
    PlayStatusRecord& play = m_Rule.m_GameStatusHDM.play[seat];
    // An observer takes the cards of any seat; a player skips his own.
    if (m_Rule.m_bObserver || seat != m_Rule.m_MyIndex) {
        for (int i = 0; i < 7; ++i) play.cards[i] = cards[i];
    }
    // The first dealer's draw shows the drawn card.
    const bool firstDraw = m_Links.lobby->IsTournamentChannel() || m_Rule.m_bMatchGaming;
    // Has to follow the copy above, which would otherwise overwrite the drawn card.
    if (firstDraw && !m_Rule.m_bChooseDealer) play.cards[0] = m_Rule.m_ChooseDealer.Card(seat);
    const int pos = m_Rule.GetScreenPos(seat);
    const int street = m_Links.recorder->GetStreet();
    char* name = m_Rule.m_PokerString[seat];
    const auto nameHand = [&] {
        // Street 3 passes 7, the full row of cards. The call also fills the seat's name, so it has
        // to run before the recorder is given that name.
        int best[5] = {};
        m_Rule.m_PokerScore[seat] = CalcPokerHand(street + 4, cards, best, name, 0);
    };
    switch (mode) {
        case 0:
            m_Links.sound->PlayEffect(kDealerChoiceEffect);
            break;
        case 3:
            Trace("m_nReplayBetStatus:%d", street);
            nameHand();
            m_Links.recorder->OpenHand(pos, cards[0], cards[1], name);
            break;
        case 1:
        case 2:
            m_Links.sound->StopVoice();
            nameHand();
            // Street 3 goes to ResultHand even when an open hand is already recorded.
            if (m_Links.recorder->HasOpenHand() && street != 3)
                m_Links.recorder->OpenHand(pos, cards[0], cards[1], name);
            else
                m_Links.recorder->ResultHand(pos, cards[0], cards[1], name);
            // The top byte of the score picks the voice: 0x05001200 gives 5.
            m_Links.sound->PlayVoice(RevealVoiceOf(m_Rule.m_PokerScore[seat] >> 24, mode == 2));
            break;
        default:
            break;
    }
    // Reached for every mode, unknown ones included, so a valid seat still gets its opening.
    m_Effects.StartCardOpen(seat, row.Arg(2), mode);
}
