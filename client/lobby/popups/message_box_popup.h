#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/dialog.h"
#include "platform/dialog_controls.h"
#include "platform/painter.h"
#include "skin/skin_button.h"

class CRegKeyHolder;

// The client's one skinned message dialog: the game's message box (mode 0), the login
// pop-up's small message (mode 1) and the options (mode 3). Always run modally; the caller
// sets the mode and the text before doModal.
class CMessageBoxPopUp : public plat::Dialog {
public:
    static constexpr int IDD_MESSAGEBOX_POPUP = 242;
    static constexpr int MODE_MESSAGE = 0;
    static constexpr int MODE_SMALL_MESSAGE = 1;
    static constexpr int MODE_OPTIONS = 3;
    // The radio buttons of the options, in pairs: window / full screen, effects on / off,
    // music on / off, whispers on / off.
    static constexpr int IDC_RADIO_FIRST = 1077;
    static constexpr int RADIO_COUNT = 8;

    explicit CMessageBoxPopUp(plat::Window* parent = nullptr);

    void SetMode(int mode) { m_nMode = static_cast<std::uint8_t>(mode); }
    // Keeps at most `length` and at most 255 bytes of the text, never half a double-byte
    // character.
    void SetText(const char* text, int length);
    const char* GetText() const { return m_szText; }

protected:
    bool onInitDialog() override;
    void onOK() override;
    bool onCommand(int controlId, int notifyCode) override;
    void onPaint(plat::Painter& painter) override;
    void onDestroy() override;
    // Where the options are written; tests see the writes here.
    virtual bool WriteOption(CRegKeyHolder& key, std::string_view name, std::uint32_t value);

private:
    // The four options, by pair: display mode (1 full screen), effects, music, whispers.
    enum Option { kDisplay, kEffects, kMusic, kWhispers, kOptionCount };

    bool CreateButton(CSkinButton& button, int controlId, const plat::Rect& rect,
                      const char* normal, const char* over, const char* down);
    void LoadOptions();
    void ShowOption(Option option, std::optional<std::uint32_t> stored, std::uint32_t missing);
    void SaveOptions();
    plat::RadioButton& Radio(int controlId);

    char m_szText[256] = {};
    plat::Bitmap m_bmpBack;
    CSkinButton m_btnOK;
    CSkinButton m_btnClose;
    plat::RadioButton m_Radios[RADIO_COUNT];
    // Empty while neither radio of the pair is set: such a pair is neither written nor
    // applied.
    std::optional<std::uint8_t> m_Options[kOptionCount];
    std::uint8_t m_nMode = MODE_MESSAGE;
};

// Runs the message box in a mode with a text, owned by the main window when the client has
// one: the game's messages and the login pop-up's refusals come through here.
void ShowMessageBoxPopUp(int mode, const char* text);
