#include "core/app/client_app.h"
#include "core/app/client_core.h"
#include "lobby/popups/startup_popups.h"
#include "platform/termination.h"
#include "skin/skin_scroll_bar.h"

int main() {
    plat::quitOnTerminationSignals();
    // The skinned controls know nothing of the client; their trace lines join the client's.
    CSkinScrollBar::SetTraceSink([](const char* text) { SetTraceMessage("%s", text); });
    // Outlives the core, which names it until it is deleted.
    CStartupPopUps popUps;
    gClientApp.SetPopUps(&popUps);
    if (!gClientApp.InitInstance()) return gClientApp.ExitInstance();
    return gClientApp.Run();
}
