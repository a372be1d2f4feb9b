/*
 * Shows one of three modal boxes, chosen by mode: two message boxes and the options dialog. A
 * table gives each mode its pictures and rectangles; onInitDialog builds the window from it and
 * onPaint draws from it. In options mode LoadOptions fills m_Options and the radio buttons from
 * the stored settings, clicks change just those two, and onOK stores the choices and applies them
 * to the running client. Mode and text have to be set before doModal, as ShowMessageBoxPopUp does.
 */
#include "lobby/popups/message_box_popup.h"

#include <algorithm>
#include <cstring>

#include "core/app/client_app.h"
#include "core/app/client_core.h"
#include "core/app/main_wnd.h"
#include "core/app/reg_key_holder.h"
#include "core/display/text_layer.h"
#include "core/net/message_hook.h"
#include "core/sound/sound_system.h"
#include "platform/encoding.h"
#include "platform/test_driver.h"
#include "platform/trace.h"

namespace {

// What each mode shows: its background, its OK button and where its text goes.
struct ModeArt {
    int mode;
    const char* background;
    plat::Rect okRect;
    const char* okNormal;
    const char* okOver;
    const char* okDown;
    plat::Rect textRect;
    plat::ColorRef textColor;
};

// Found by the mode field, so the order of the rows does not matter. The options row has an empty
// text rectangle and no colour because onPaint stops before it would use them.
constexpr ModeArt kModeArt[] = {
    {CMessageBoxPopUp::MODE_MESSAGE,
     ".\\c_image\\Ui_image\\UI_MessageBox_Back.bmp",
     {124, 136, 188, 164},
     ".\\c_image\\Ui_image\\ok_nor.bmp",
     ".\\c_image\\Ui_image\\ok_over.bmp",
     ".\\c_image\\Ui_image\\ok_down.bmp",
     {10, 69, 300, 117},
     plat::makeColorRef(0, 0, 0)},
    {CMessageBoxPopUp::MODE_SMALL_MESSAGE,
     ".\\c_image\\Ui_image\\UI_SmallMessage_Back.bmp",
     {129, 84, 188, 104},
     ".\\c_image\\Ui_image\\btn_s_cancel_nor.bmp",
     ".\\c_image\\Ui_image\\btn_s_cancel_over.bmp",
     ".\\c_image\\Ui_image\\btn_s_cancel_down.bmp",
     {10, 25, 306, 65},
     plat::makeColorRef(255, 255, 255)},
    {CMessageBoxPopUp::MODE_OPTIONS,
     ".\\c_image\\Ui_image\\UI_Option_Back.bmp",
     {144, 242, 208, 270},
     ".\\c_image\\Ui_image\\ok_nor.bmp",
     ".\\c_image\\Ui_image\\ok_over.bmp",
     ".\\c_image\\Ui_image\\ok_down.bmp",
     {},
     0},
};

const plat::Rect kCloseRect{322, 5, 342, 25};
constexpr const char* kCloseNormal = ".\\c_image\\Ui_image\\btn_sysclose_nor.BMP";
constexpr const char* kCloseOver = ".\\c_image\\Ui_image\\btn_sysclose_over.BMP";
constexpr const char* kCloseDown = ".\\c_image\\Ui_image\\btn_sysclose_down.BMP";

// The dialog's own size, kept by a mode that has no background.
constexpr int kTemplateWidth = 350;
constexpr int kTemplateHeight = 180;
constexpr int kTextFontSize = 13;

// The options' radio buttons from IDC_RADIO_FIRST on, in client coordinates.
constexpr plat::Rect kRadioRects[CMessageBoxPopUp::RADIO_COUNT] = {
    {26, 78, 116, 91},    {186, 78, 276, 91},   {186, 146, 246, 159}, {256, 146, 316, 159},
    {186, 176, 246, 189}, {256, 176, 316, 189}, {186, 206, 246, 219}, {256, 206, 316, 219},
};

constexpr const char* kGraphicMode = "GraphicMode";
constexpr const char* kSoundEffect = "SoundEffect";
constexpr const char* kSoundMusic = "SoundMusic";
constexpr const char* kRecvWhisper = "RecvWhisper";

// Null for a mode without a row: the dialog then keeps its template size, gets no OK button and
// draws no text, but still has its close button.
const ModeArt* ArtOf(int mode) {
    for (const ModeArt& art : kModeArt) {
        if (art.mode == mode) return &art;
    }
    return nullptr;
}

bool IsRadio(int controlId) {
    return controlId >= CMessageBoxPopUp::IDC_RADIO_FIRST &&
           controlId < CMessageBoxPopUp::IDC_RADIO_FIRST + CMessageBoxPopUp::RADIO_COUNT;
}


}  // namespace

CMessageBoxPopUp::CMessageBoxPopUp(plat::Window* parent)
    : plat::Dialog(IDD_MESSAGEBOX_POPUP, parent) {
    setSize(kTemplateWidth, kTemplateHeight);
}

void CMessageBoxPopUp::SetText(const char* text, int length) {
    // Cleared first, so that a null text or a length of zero or less leaves an empty text and not
    // the previous one.
    m_szText[0] = '\0';
    if (text == nullptr || length <= 0) return;
    const auto limit = std::min<std::size_t>(static_cast<std::size_t>(length), sizeof m_szText - 1);
    // One byte more than is kept, so that a character the limit cuts is seen whole.
    const std::string_view available(text, strnlen(text, limit + 1));
    // A two-byte character is kept whole or dropped: with a limit of 5 and three such characters,
    // 6 bytes are looked at and 4 are kept.
    const std::size_t kept = plat::cp949Prefix(available, limit);
    std::memcpy(m_szText, text, kept);
    m_szText[kept] = '\0';
}

bool CMessageBoxPopUp::CreateButton(CSkinButton& button, int controlId, const plat::Rect& rect,
                                    const char* normal, const char* over, const char* down) {
    if (!button.Create(*this, controlId, rect)) return false;
    button.LoadBitmaps(normal, over, down);
    return true;
}

bool CMessageBoxPopUp::onInitDialog() {
    if (m_nMode != MODE_OPTIONS) plat::testDriverReportBox(m_szText);
    const ModeArt* art = ArtOf(m_nMode);
    if (art != nullptr) {
        m_bmpBack = plat::Bitmap::loadFile(art->background);
        if (m_bmpBack.valid()) setSize(m_bmpBack.width(), m_bmpBack.height());
    }
    // Without its buttons the dialog still ends with Escape.
    if (art != nullptr &&
        !CreateButton(m_btnOK, plat::IDOK, art->okRect, art->okNormal, art->okOver, art->okDown)) {
        // Ends the set-up early: the radio buttons, the stored options and the close button are
        // left out as well.
        return true;
    }
    const bool options = m_nMode == MODE_OPTIONS;
    for (int i = 0; i < RADIO_COUNT; ++i) {
        m_Radios[i].create(*this, IDC_RADIO_FIRST + i, kRadioRects[i], options);
    }
    if (options) {
        // Has to follow the loop above, since loading checks radio buttons that must exist by
        // then.
        LoadOptions();
        setFocus();
    }
    CreateButton(m_btnClose, plat::IDCANCEL, kCloseRect, kCloseNormal, kCloseOver, kCloseDown);
    return true;
}

plat::RadioButton& CMessageBoxPopUp::Radio(int controlId) {
    // Expects an id that IsRadio accepts; the index is taken from it as it is.
    return m_Radios[controlId - IDC_RADIO_FIRST];
}

void CMessageBoxPopUp::ShowOption(Option option, std::optional<std::uint32_t> stored,
                                  std::uint32_t missing) {
    const std::uint32_t value = stored.value_or(missing);
    // Any other number sets neither the option nor a radio button. SaveOptions skips an option
    // without a value, so the stored number stays until the user picks a button.
    if (value > 1) return;
    m_Options[option] = static_cast<std::uint8_t>(value);
    // The display pair is window, full screen; the others are on, off.
    const int second = option == kDisplay ? static_cast<int>(value) : 1 - static_cast<int>(value);
    // Each option owns two neighbouring buttons. A whisper value of 1 gives second = 0, the "on"
    // button; a display value of 1 gives second = 1, the full-screen button.
    Radio(IDC_RADIO_FIRST + 2 * option + second).setChecked(true);
}

void CMessageBoxPopUp::LoadOptions() {
    CRegKeyHolder key;
    // Without the key even the defaults are not shown: no radio button is checked and no option
    // gets a value.
    if (!key.Open()) return;
    // Kept as an optional for the two comparisons below: a missing value shows the music as on,
    // yet neither starts nor stops it, because an empty optional equals neither 1 nor 0.
    const std::optional<std::uint32_t> music = key.FindDword(kSoundMusic);
    ShowOption(kMusic, music, 1);
    if (gSoundSystem != nullptr && music == 1u) gSoundSystem->PlayWaitingMusic();
    if (gSoundSystem != nullptr && music == 0u) gSoundSystem->StopWaitingMusic();
    ShowOption(kDisplay, key.FindDword(kGraphicMode), 0);
    ShowOption(kEffects, key.FindDword(kSoundEffect), 1);
    ShowOption(kWhispers, key.FindDword(kRecvWhisper), 1);
}

bool CMessageBoxPopUp::WriteOption(CRegKeyHolder& key, std::string_view name, std::uint32_t value) {
    return key.SetDword(name, value);
}

void CMessageBoxPopUp::SaveOptions() {
    CRegKeyHolder key;
    // Without the key the choices are neither stored nor applied.
    if (!key.Open()) return;
    const auto write = [&](std::string_view name, std::uint8_t value) {
        // A failed write is only traced; the caller goes on and applies the choice to the running
        // client.
        if (!WriteOption(key, name, value)) {
            plat::trace("options: %.*s could not be stored", static_cast<int>(name.size()),
                        name.data());
        }
    };
    // This and the conditions below test whether the option has a value, not what it is: a choice
    // of 0 still enters the block, while an option neither loaded nor clicked is skipped.
    if (const auto& display = m_Options[kDisplay]) {
        write(kGraphicMode, *display);
        gClientApp.SetGraphicMode(*display);
    }
    // The waiting room takes the whisper choice up when it next reads its settings.
    if (const auto& whispers = m_Options[kWhispers]) write(kRecvWhisper, *whispers);
    if (const auto& effects = m_Options[kEffects]) {
        write(kSoundEffect, *effects);
        if (gSoundSystem != nullptr) gSoundSystem->m_bEffectOn = *effects;
    }
    if (const auto& music = m_Options[kMusic]) {
        write(kSoundMusic, *music);
        // The lobby is told of the choice separately from the sound system, which is started or
        // stopped at once below; either may be absent.
        if (gClientCore != nullptr && gClientCore->GetLobby() != nullptr) {
            gClientCore->GetLobby()->SetMusicWanted(*music != 0);
        }
        if (gSoundSystem != nullptr) {
            if (*music != 0) {
                gSoundSystem->PlayWaitingMusic();
            } else {
                gSoundSystem->StopWaitingMusic();
            }
        }
    }
}

void CMessageBoxPopUp::onOK() {
    // Only this way out stores the options. The close button carries IDCANCEL, so the clicked
    // choices are dropped with the dialog.
    if (m_nMode == MODE_OPTIONS) SaveOptions();
    endDialog(plat::IDOK);
}

bool CMessageBoxPopUp::onCommand(int controlId, int notifyCode) {
    if (!IsRadio(controlId) || notifyCode != plat::BN_CLICKED) return false;
    // Each radio is a group of its own: the pair is kept here.
    const int index = controlId - IDC_RADIO_FIRST;
    // Flipping the lowest bit gives the other button of the pair: 4 and 5 belong together, as do 6
    // and 7.
    const int partner = IDC_RADIO_FIRST + (index ^ 1);
    Radio(partner).setChecked(false);
    const auto option = static_cast<Option>(index / 2);
    const int second = index & 1;
    // The inverse of the mapping in ShowOption. Index 5 is the second button of option 2; a second
    // button stores 1 for the display pair and 0 for the on and off pairs.
    m_Options[option] = static_cast<std::uint8_t>(option == kDisplay ? second : 1 - second);
    return true;
}

void CMessageBoxPopUp::onPaint(plat::Painter& painter) {
    // The modal loop holds the main loop: the screen behind is drawn and shown from here.
    if (gClientCore != nullptr) gClientCore->OnFrame();
    painter.setBackgroundTransparent(true);
    painter.bitBlt(0, 0, m_bmpBack.width(), m_bmpBack.height(), m_bmpBack);
    const ModeArt* art = ArtOf(m_nMode);
    // An unknown mode has no text area, and the options have no text of their own: both are
    // finished once the background is drawn.
    if (art == nullptr || m_nMode == MODE_OPTIONS) return;
    painter.setFont(GetTextFont(kTextFontSize, false));
    painter.setTextColor(art->textColor);
    plat::Rect box = art->textRect;
    painter.drawText(m_szText, box, plat::DT_CENTER);
}

void CMessageBoxPopUp::onDestroy() {
    // The picture is held only while the window exists; onInitDialog loads it afresh for the next
    // run.
    m_bmpBack = plat::Bitmap{};
    // Packets that came during the modal loop are announced again.
    RestoreMainSocketWindow();
}

// Returns only when the box has been closed, so a caller can rely on the user being done with it;
// how it was closed is not passed on. Without a core the box runs with a null parent, and a null
// text leaves the pop-up's text as constructed.
void ShowMessageBoxPopUp(int mode, const char* text) {
    CMainWnd* mainWnd = gClientCore != nullptr ? gClientCore->GetMainWnd() : nullptr;
    CMessageBoxPopUp popUp(mainWnd);
    popUp.SetMode(mode);
    if (text != nullptr) popUp.SetText(text, static_cast<int>(std::strlen(text)));
    popUp.doModal();
}
