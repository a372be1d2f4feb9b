/*
 * Declares a panel that starts hidden and is switched by its owner; Hide and Toggle change
 * visibility only, while the OK click also gives back the modal focus.
 */
#pragma once
#include <memory>

#include "core/widgets/image_button.h"
#include "table/panels/table_panel.h"

// A picture with one OK button (16078) that the player closes (16079).
class CMatchGameConfirmPopUp : public CTablePanel {
public:
    static constexpr int kOkButtonId = 16078;

    CMatchGameConfirmPopUp(CPanelHost* host, CUIWindow* parent, int id, int x, int y, int width,
                           int height, int childLimit);
    ~CMatchGameConfirmPopUp() override;

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void Toggle() { SetVisible(!IsVisible()); }
    int OnNotify(CUIWindow* sender, int code, UINotifyParam param) override;

private:
    // Owned here, although the button is built with this panel as its parent.
    std::unique_ptr<CImageButton> m_pOk;
};
