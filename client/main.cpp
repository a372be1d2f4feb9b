#include "core/app/client_app.h"
#include "core/app/client_core.h"
#include "lobby/popups/startup_popups.h"
#include "platform/termination.h"

int main() {
    plat::quitOnTerminationSignals();
    // Outlives the core, which names it until it is deleted.
    CStartupPopUps popUps;
    if (!gClientApp.InitInstance()) return gClientApp.ExitInstance();
    if (gClientCore != nullptr) gClientCore->SetPopUps(&popUps);
    return gClientApp.Run();
}
