// A plain chooser until its own lands: the combo box's entries and selection.
#include "lobby/chat_target_combo.h"

#include "core/widgets/ctrl_rect.h"

namespace {

constexpr int kChooserRect = 15044;
constexpr int kFieldHeight = 13;

}  // namespace

CChatTargetCombo::CChatTargetCombo(plat::Window* mainWnd) : plat::Dialog(kTemplateId, mainWnd) {}

CChatTargetCombo::~CChatTargetCombo() = default;

bool CChatTargetCombo::Create() {
    const RECT& r = *GetCtrlRect(kChooserRect);
    // The dialog is 81 pixels shorter than the control rectangle, while onInitDialog gives the
    // combo box the rectangle's full height.
    setSize(r.right - r.left, r.bottom - r.top - 81);
    setPosition(r.left, r.top);
    // The stored offsets are one less than the position set above, so the two are not
    // interchangeable. They are set even when creating the dialog then fails.
    m_nOffsetX = r.left - 1;
    m_nOffsetY = r.top - 1;
    if (!createModeless()) return false;
    show(false);
    return true;
}

bool CChatTargetCombo::onInitDialog() {
    const RECT& r = *GetCtrlRect(kChooserRect);
    m_Combo.create(*this, kComboId, {0, 0, r.right - r.left, r.bottom - r.top}, true);
    m_Combo.setItemHeight(-1, kFieldHeight);
    return true;
}

void CChatTargetCombo::ShowChooser(bool shown) {
    // Without an open window there is nothing to show, but the entries can still be filled and
    // read.
    if (isOpen()) show(shown);
}

int CChatTargetCombo::AddString(std::string_view text) {
    return m_Combo.addString(text);
}

int CChatTargetCombo::SelectString(std::string_view text, int start) {
    return m_Combo.selectString(text, start);
}

bool CChatTargetCombo::SelectExact(std::string_view text) {
    // The combo box finds without regard to letter case; a whisper must not move to
    // another player.
    for (int i = 0; i < m_Combo.getCount(); ++i) {
        if (m_Combo.itemText(i) == text) {
            m_Combo.setCurSel(i);
            return true;
        }
    }
    // Reached without touching the selection, so the previous target stays chosen.
    return false;
}

void CChatTargetCombo::ResetContent() {
    m_Combo.resetContent();
}

int CChatTargetCombo::FindString(std::string_view text, int start) const {
    return m_Combo.findString(text, start);
}

std::string CChatTargetCombo::GetCurText() const {
    const int selected = m_Combo.getCurSel();
    // A negative index means no selection and must not reach itemText. The text is that of the
    // selected entry, not of what is typed in the edit field.
    return selected < 0 ? std::string() : std::string(m_Combo.itemText(selected));
}

// Clearing first keeps "To All" from being listed twice, and the entry must be added before
// SelectToAll can find it.
void CChatTargetCombo::ResetToAll() {
    m_Combo.resetContent();
    m_Combo.addString(kToAll);
    SelectToAll();
}

void CChatTargetCombo::SelectToAll() {
    // Looked up by text because the box is sorted: the entry's index moves when names that sort
    // before it are added.
    m_Combo.setCurSel(m_Combo.findStringExact(kToAll));
}
