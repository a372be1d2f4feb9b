#include "core/app/client_app.h"
#include "platform/termination.h"

int main() {
    plat::quitOnTerminationSignals();
    if (!gClientApp.InitInstance()) return gClientApp.ExitInstance();
    return gClientApp.Run();
}
