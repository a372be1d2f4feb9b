#pragma once
#include <string>
#include <string_view>

#include "platform/combo_box.h"
#include "platform/dialog.h"

// The whisper target chooser: a modeless dialog over the lobby's chat line holding one sorted
// editable combo box of "To All" and the channel's users. Its entries live in the combo box,
// which works before the dialog's window exists, so the lobby's tables fill and read it in
// windowless tests too.
class CChatTargetCombo : public plat::Dialog {
public:
    static constexpr int kTemplateId = 483;
    static constexpr int kComboId = 1050;
    static constexpr const char* kToAll = "To All";

    // `mainWnd` owns the dialog; null keeps it windowless (its entries work all the same).
    explicit CChatTargetCombo(plat::Window* mainWnd);
    ~CChatTargetCombo() override;

    // Creates the dialog over its main window, hidden.
    bool Create();
    void ShowChooser(bool show);

    int AddString(std::string_view text);
    // The first entry after `start` (-1 from the top) that begins with the text, letter case
    // ignored; -1 when none does.
    int SelectString(std::string_view text, int start);
    // Selects the entry equal to the text, letter case kept; false (and nothing changed)
    // when there is none.
    bool SelectExact(std::string_view text);
    void ResetContent();
    int FindString(std::string_view text, int start) const;
    // The selected entry's text; empty when nothing is selected.
    std::string GetCurText() const;

    // Empties the chooser and leaves "To All" in it, selected.
    void ResetToAll();
    void SelectToAll();

    plat::ComboBox& Combo() { return m_Combo; }
    const plat::ComboBox& Combo() const { return m_Combo; }
    // The chooser's offset from the main window's client origin.
    int GetOffsetX() const { return m_nOffsetX; }
    int GetOffsetY() const { return m_nOffsetY; }

protected:
    bool onInitDialog() override;

private:
    plat::ComboBox m_Combo;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
};
