#include "core/main_wnd.h"

#include "platform/edit_control.h"

void FocusMainWindow() {
    plat::EditControl::clearFocus();
}
