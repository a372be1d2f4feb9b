#pragma once
#include <filesystem>

#include "platform/painter.h"
#include "platform/report_list_header.h"

// The viewer list's header, painted from bitmaps 154-156 with each name centred.
class CSortHeaderCtrl : public plat::ReportListHeader {
public:
    void LoadBitmaps(const std::filesystem::path& workFolder);

protected:
    void onPaint(plat::Painter& painter) override;

private:
    plat::Bitmap m_bmpRightEdge;  // 154
    plat::Bitmap m_bmpLeftEdge;   // 155
    plat::Bitmap m_bmpFill;       // 156
};
