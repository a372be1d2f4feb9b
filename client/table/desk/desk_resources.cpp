// The table screen in the client's start-up and shutdown.
#include "core/display/image_manager.h"
#include "core/display/interface_file.h"
#include "table/desk/card_effect_file.h"
#include "table/desk/desk_top.h"
#include "table/rule/game_room_resource.h"

void CDeskTop::CreateTableControls() {
    CreateControls();
}

void CDeskTop::LoadTableResources() {
    if (gImageManager == nullptr) return;
    auto trace = [this](const char* text) { m_Links.service->Trace(text); };
    CImageManagerResourceLoader loader(
        *gImageManager, [](const InterfaceWindowLine&) {},
        [trace] { return LoadCardEffects(trace); });
    // What did not load stays missing and draws nothing; the table still opens.
    if (!LoadGameRoomResource(loader)) trace("##ERROR## the game room's resources are incomplete");
    // The lists' scroll bars and the buttons' shared pieces live in the widgets' own file.
    if (LoadInterfaceFile(nullptr, "./c_interface/widgets.til") != 1)
        trace("##ERROR## ./c_interface/widgets.til");
}

void CDeskTop::DestroyTableControls() {
    DestroyControls();
}
