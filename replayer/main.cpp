/*
 * Sets up termination signals before the application object runs the program.
 */
#include "platform/termination.h"
#include "replayer/replayer_app.h"

int main(int argc, char** argv) {
    plat::quitOnTerminationSignals();
    return gReplayerApp.InitInstance(argc, argv);
}
