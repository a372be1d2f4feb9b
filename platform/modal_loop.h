#pragma once
#include "platform/message_queue.h"

namespace plat {

// A nested message loop, as a modal dialog runs it: get, pre-translate, dispatch, until
// endModal. It never calls the application's own message hook: work that the application
// does there (reading the socket) waits until the loop ends, unless preTranslate does it.
class ModalLoop {
public:
    // Result of run() when a quit message ended the loop; the quit message stays queued so
    // that the outer loop ends too.
    static constexpr int kQuit = -1;

    virtual ~ModalLoop() = default;

    int run();
    void endModal(int result);
    bool running() const { return m_running; }

protected:
    // Sees every message before it is dispatched; true keeps it from being dispatched.
    virtual bool preTranslate(const Message& message);

private:
    bool m_running = false;
    bool m_ended = false;
    int m_result = 0;
};

}  // namespace plat
