#pragma once
#include "platform/report_list_header.h"

// The header of the skinned lists erases and paints nothing: the pop-up's own picture shows
// there. Column clicks still reach the list.
class CSkinHeaderCtrl : public plat::ReportListHeader {
protected:
    void onPaint(plat::Painter&) override {}
};
