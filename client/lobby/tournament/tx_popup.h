#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/dialog.h"
#include "platform/painter.h"
#include "skin/skin_button.h"

// Base of the tournament and match-game pop-ups: modeless dialogs over the main window, each
// with a background picture, up to three skinned buttons and a data block the waiting room
// fills before showing it. While any of them is shown the busy flag keeps the lobby's mouse.
class CTXPopUp : public plat::Dialog {
public:
    static constexpr int IDD_EXIT_POPUP = 223;
    static constexpr int kResultOk = 1;
    static constexpr int kResultOther = 0;

    // What DrawScheduleLine found as the line's state.
    enum ScheduleState {
        kScheduleNone = 0,
        kScheduleEnded = 1,
        kScheduleWaiting = 2,
        kScheduleRunning = 3
    };

    // The owner is the main window; it may be null (tests).
    explicit CTXPopUp(plat::Window* owner);
    ~CTXPopUp() override;

    // The first call sizes the block; later calls copy into it, never more than that size.
    void SetData(const void* source, int length);
    int GetDataSize() const { return static_cast<int>(m_Data.size()); }
    // Creates the pop-up modeless over the parent (the main window) and shows it, first
    // closing it with ClosePopUp(0) when it is shown already. False when it cannot be made.
    bool ShowPopUp(int templateId, plat::Window* parent);
    // Clears shown, destroys the controls and the window; the busy flag goes once no pop-up of
    // the family is shown.
    void ClosePopUp(int result);
    // Loads the background once (a missing file stays empty and is not tried again) and
    // places the window: centred on the main window, else at its corner plus the size's
    // left and top.
    void SetBackground(const char* file, const plat::Rect& size, bool centre);
    // One schedule line "date  time  name  state"; the state's colour and font are left in the
    // painter. A field whose separator is missing leaves the later fields empty.
    static int DrawScheduleLine(plat::Painter& dc, std::string_view text, const plat::Rect& rect,
                                std::uint32_t format);

    bool IsShown() const { return m_bShown; }
    bool IsModal() const { return m_bModal; }
    bool IsNeverShown() const { return m_bNeverShown; }
    void SetNeverShown(bool neverShown) { m_bNeverShown = neverShown; }
    // The result of the last ClosePopUp.
    int GetCloseResult() const { return m_nCloseResult; }
    // The screen rectangle SetBackground gave the window.
    const plat::Rect& GetPlacement() const { return m_rcPlacement; }
    // Any pop-up of the family shown.
    static bool AnyShown();

    // Read by CTXMessage and CTXStartEx only; the waiting room sets it before showing.
    int m_nMessageType = 2;

protected:
    virtual void CreateControls() {}
    virtual void DestroyControls() {}
    virtual void OnOkButton() { ClosePopUp(kResultOk); }
    virtual void OnCancelButton() { ClosePopUp(kResultOk); }

    bool onCommand(int controlId, int notifyCode) override;
    void onOK() override { OnOkButton(); }
    void onCancel() override { OnCancelButton(); }

    // A copy of the data block as T: zeros where the block is shorter or missing.
    template <class T>
    T DataAs() const {
        T value{};
        CopyData(&value, sizeof value);
        return value;
    }
    // A button's pictures: normal, mouse over, pressed.
    using ButtonImages = std::array<const char*, 3>;
    static constexpr ButtonImages kOkImages{".\\c_image\\Ui_image\\ok_nor.BMP",
                                            ".\\c_image\\Ui_image\\ok_over.BMP",
                                            ".\\c_image\\Ui_image\\ok_down.BMP"};
    static constexpr ButtonImages kCancelImages{".\\c_image\\Ui_image\\cancel_nor.BMP",
                                                ".\\c_image\\Ui_image\\cancel_over.BMP",
                                                ".\\c_image\\Ui_image\\cancel_down.BMP"};
    static constexpr ButtonImages kCloseImages{".\\c_image\\Ui_image\\close_nor.BMP",
                                               ".\\c_image\\Ui_image\\close_over.BMP",
                                               ".\\c_image\\Ui_image\\close_down.BMP"};
    // Creates a button of the pop-up and loads its pictures; false (and nothing more) when it
    // cannot be made.
    bool CreateButton(CSkinButton& button, int controlId, const plat::Rect& rect,
                      const ButtonImages& images);
    void PaintBackground(plat::Painter& painter) const;
    void FreeBackground() {
        m_bmpBack = {};
        m_bBackTried = false;
    }

    plat::Bitmap m_bmpBack;
    CSkinButton m_btnFirst;
    CSkinButton m_btnSecond;
    CSkinButton m_btnThird;

private:
    void CopyData(void* out, std::size_t size) const;

    plat::Rect m_rcPlacement{};
    bool m_bShown = false;
    bool m_bModal = false;
    bool m_bNeverShown = true;
    bool m_bBackTried = false;
    int m_nCloseResult = kResultOther;
    std::vector<std::uint8_t> m_Data;
    bool m_bDataSized = false;
};
