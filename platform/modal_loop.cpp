/*
 * Takes one message at a time and dispatches it, until a handler calls endModal or a quit message
 * arrives.
 */
#include "platform/modal_loop.h"

namespace plat {

int ModalLoop::run() {
    m_running = true;
    // Clearing the flag lets the object run again; an endModal called before run() is forgotten.
    m_ended = false;
    Message message;
    while (!m_ended) {
        if (!getMessage(message)) {
            postQuitMessage(static_cast<int>(message.wParam));
            m_running = false;
            return kQuit;
        }
        if (!preTranslate(message)) dispatchMessage(message);
    }
    m_running = false;
    return m_result;
}

void ModalLoop::endModal(int result) {
    m_result = result;
    m_ended = true;
}

bool ModalLoop::preTranslate(const Message&) {
    return false;
}

}  // namespace plat
