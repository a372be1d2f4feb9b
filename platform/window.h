#pragma once
#include "platform/message_queue.h"

namespace plat {

// Base of every object that receives messages. It owns a handle for its whole life, so that
// messages posted to it after it is gone are dropped rather than delivered to freed memory.
class MessageTarget {
public:
    MessageTarget();
    virtual ~MessageTarget();
    MessageTarget(const MessageTarget&) = delete;
    MessageTarget& operator=(const MessageTarget&) = delete;

    WindowHandle handle() const { return m_handle; }
    virtual LResult windowProc(std::uint32_t message, WParam wParam, LParam lParam);

    // The live target with this handle, or nullptr.
    static MessageTarget* fromHandle(WindowHandle handle);

private:
    WindowHandle m_handle;
};

}  // namespace plat
