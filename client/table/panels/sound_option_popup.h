#pragma once
#include <cstdint>
#include <memory>

#include "core/widgets/image_button.h"
#include "table/panels/table_panel.h"

// The table's sound options (16035): voices, effects and music, kept in the settings file.
// There is no cancel: the panel closes only through its OK button (16043).
class CSoundOptionPopUp : public CTablePanel {
public:
    static constexpr int kOkButtonId = 16043;

    CSoundOptionPopUp(CPanelHost* host, CUIWindow* parent, int id, int x, int y, int width,
                      int height, int childLimit);
    ~CSoundOptionPopUp() override;

    // Reads the stored choices, shows the panel and makes it the screen's focused child.
    void Open();
    // Hidden, the keys back to the chat edit.
    void Close();
    void Hide() { SetVisible(false); }
    // Stores the choices and applies them at once.
    void SaveAndApply();

    int OnDraw(int a, int b) override;
    int OnLButtonDown(int x, int y) override;
    int OnNotify(CUIWindow* sender, int code, UINotifyParam param) override;

    // The voice choice ("SoundBackground": 1 and 2 the two voice sets, 0 off), effects and
    // music (1 on, 0 off).
    std::int8_t GetVoice() const { return m_Voice; }
    std::uint8_t GetEffects() const { return m_Effects; }
    std::uint8_t GetMusic() const { return m_Music; }

private:
    void ReadStored();
    void OnOK();

    std::unique_ptr<CImageButton> m_pOk;
    std::int8_t m_Voice = 0;
    std::uint8_t m_Effects = 0;
    std::uint8_t m_Music = 0;
};
