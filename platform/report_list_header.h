#pragma once
#include "platform/dialog_controls.h"

namespace plat {

class ReportList;

// The column header of a report list: a child window along the list's top that paints the
// column names and tells the list of a column clicked (pressed and released over one column).
// Subclasses paint it their own way.
class ReportListHeader : public Control {
public:
    ReportList* list() const { return m_list; }
    // The column at a point of the header, -1 for none.
    int columnAt(Point point) const;

protected:
    void onPaint(Painter& painter) override;
    void onLButtonDown(WParam flags, Point point) override;
    void onLButtonUp(WParam flags, Point point) override;

private:
    friend class ReportList;
    ReportList* m_list = nullptr;
    int m_pressedColumn = -1;
};

}  // namespace plat
