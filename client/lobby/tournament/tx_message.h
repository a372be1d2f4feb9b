#pragma once
#include <array>

#include "lobby/tournament/tx_data.h"
#include "lobby/tournament/tx_popup.h"

class CWaitingRoom;

// The tournament and match-game messages, one pop-up with fourteen types (m_nMessageType):
// 0 to 2 eliminated, 3 the join question, 4 to 6 refusals, 7 a placing with its prize, 8 a
// plain notice, 9 the PC-room picture, 10 to 13 the match-game faces. Some buttons send a
// request or end the client.
class CTXMessage : public CTXPopUp {
public:
    static constexpr int kImageCount = 17;
    static constexpr int kSeeDetailId = 1001;
    static constexpr int kTypeCount = 14;

    enum Type {
        kEliminated = 0,
        kEliminatedQuit = 1,
        kEliminatedNoMoney = 2,
        kJoinQuestion = 3,
        kEntryFeeLacking = 4,
        kNoTournament = 5,
        kConditionsNotMet = 6,
        kPlaced = 7,
        kPlainNotice = 8,
        kPCRoom = 9,
        kMatchGameJoin = 10,
        kMatchGameFeeLacking = 11,
        kMatchGameEntryOver = 12,
        kMatchGameOpening = 13,
    };

    // The waiting room tells the championship tournament (no entry fee) for the join
    // question; without it there is none.
    CTXMessage(plat::Window* owner, const CWaitingRoom* lobby) : CTXPopUp(owner), m_pLobby(lobby) {}
    // The block as the pop-up shows it (its fixed texts written in once it has opened).
    CTXPopUpData GetData() const { return DataAs<CTXPopUpData>(); }

protected:
    bool onInitDialog() override;
    bool onCommand(int controlId, int notifyCode) override;
    void onPaint(plat::Painter& painter) override;
    void CreateControls() override;
    void DestroyControls() override;
    void OnOkButton() override;
    void OnCancelButton() override;

private:
    void WriteFixedTexts();
    void PaintType(plat::Painter& painter, const CTXPopUpData& data) const;
    void PaintPlaced(plat::Painter& painter, const CTXPopUpData& data) const;
    void PaintMatchGame(plat::Painter& painter, const CTXPopUpData& data) const;
    void Blit(plat::Painter& painter, int image, int x, int y) const;
    bool IsChampionship() const;

    const CWaitingRoom* m_pLobby;
    std::array<plat::Bitmap, kImageCount> m_Images;
    CSkinButton m_btnSeeDetail;
};
