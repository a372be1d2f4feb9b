#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/widgets/image_button.h"
#include "table/panels/table_panel.h"

struct CTournamentBlock;

// The game-info panel (16036), shown for a few seconds when a table is entered: the money rule
// of the room (mode 0) or the event texts of a tournament channel (mode 2).
class CGameInfoPopUp : public CTablePanel {
public:
    static constexpr int kCloseButtonId = 16044;
    static constexpr int kModeMatch = 0;
    static constexpr int kModeEvent = 2;
    static constexpr int kTextSize = 128;
    static constexpr int kTexts = 5;

    CGameInfoPopUp(CPanelHost* host, CUIWindow* parent, int id, int x, int y, int width, int height,
                   int childLimit);
    ~CGameInfoPopUp() override;

    // The room's rule: the entry amount (the room's second stake), the gained amount (its
    // fourth), and the player's third win and loss counts.
    void SetMatchInfo(int mode, std::int64_t entry, std::int64_t gained, int wins, int losses);
    // The lobby's tournament block; the close button moves 2 pixels up and left for good.
    void SetEventInfo(const CTournamentBlock& block);
    void Show(int mode, int durationMs);
    // Hides the panel and its close button and empties it.
    void Hide();

    int OnDraw(int a, int b) override;
    int OnNotify(CUIWindow* sender, int code, UINotifyParam param) override;

    int GetMode() const { return m_nMode; }
    const char* GetText(int line) const;
    CImageButton* GetCloseButton() const { return m_pClose.get(); }

private:
    // At most 127 bytes of a text field of `size` bytes.
    void SetText(int line, const char* text, std::size_t size);
    void DrawTexts() const;

    std::unique_ptr<CImageButton> m_pClose;
    std::array<std::array<char, kTextSize>, kTexts> m_Texts{};
    int m_nMode = kModeMatch;
    PanelTimeout m_Timeout;
};
