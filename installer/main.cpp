/*
 * Hooks termination signals before the installer runs, then returns its exit status.
 */
#include "installer/installer_app.h"
#include "platform/termination.h"

int main() {
    plat::quitOnTerminationSignals();
    CInstallerApp app;
    return app.InitInstance();
}
