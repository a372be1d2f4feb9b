/*
 * A signal handler only sets a flag, and a message source registered beside it turns that flag
 * into one quit message from ordinary code, where calls into the queue are allowed.
 */
#include "platform/termination.h"

#include <csignal>

#include "platform/message_queue.h"

namespace plat {
namespace {

volatile std::sig_atomic_t terminationRequested = 0;

// Only the flag is stored, as a handler may interrupt other code.
void onSignal(int) {
    terminationRequested = 1;
}

}  // namespace

void quitOnTerminationSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    addMessageSource([] {
        static bool posted = false;
        if (terminationRequested != 0 && !posted) {
            posted = true;
            postQuitMessage(0);
        }
    });
}

}  // namespace plat
