#pragma once
#include <memory>

#include "core/widgets/image_button.h"
#include "table/panels/table_panel.h"

// The save-replay prompt (16080): one big button (16081) over the whole panel that saves the
// hand just played.
class COneButtonPanel : public CTablePanel {
public:
    static constexpr int kButtonId = 16081;

    COneButtonPanel(CPanelHost* host, CUIWindow* parent, int id, int x, int y, int width,
                    int height, int childLimit);
    ~COneButtonPanel() override;

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    int OnNotify(CUIWindow* sender, int code, UINotifyParam param) override;

    CImageButton* GetButton() const { return m_pButton.get(); }

private:
    std::unique_ptr<CImageButton> m_pButton;
};
