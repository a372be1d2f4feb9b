#pragma once
#include <list>

#include "lobby/tournament/tx_data.h"
#include "platform/raster_font.h"
#include "skin/skin_list_ctrl.h"

// The ranked players of an advancement: rank, ID and money in 28-pixel owner-drawn rows,
// the first row highlighted. It keeps a copy of every item it shows, freed with its rows.
class CTXRankList : public CSkinListCtrl {
public:
    static constexpr int kControlId = 1059;
    static constexpr int kRowHeight = 28;
    static constexpr std::uint32_t kStyle = plat::LVS_REPORT | plat::LVS_SHOWSELALWAYS |
                                            plat::LVS_OWNERDRAWFIXED | plat::LVS_NOCOLUMNHEADER;

    // Sets the skin up (the bar only for type 2) and inserts the type's columns; the flag is
    // not used.
    void SetType(int type, int flag);
    int GetType() const { return m_nType; }
    void SetFonts(const plat::RasterFont* normal, const plat::RasterFont* bold);
    // A copy of the item in a new row: at the top, or at the end.
    void AddItem(const CTXRankItem& item, bool atTop);
    // Every row goes, with the copies.
    void DeleteAllRows();
    int GetCopyCount() const { return static_cast<int>(m_Items.size()); }

    void MeasureItem(plat::MeasureItemInfo* info) override;
    // Paints one cell of a row.
    void DrawItem(plat::Painter& painter, const plat::ListCell& cell, const plat::Rect& rect);

private:
    std::list<CTXRankItem> m_Items;
    int m_nType = 0;
    const plat::RasterFont* m_pNormalFont = nullptr;
    const plat::RasterFont* m_pBoldFont = nullptr;
};
