#include "platform/window.h"

#include <unordered_map>

namespace plat {
namespace {

// Targets live on the UI thread; only postMessage crosses threads, and it never looks here.
std::unordered_map<WindowHandle, MessageTarget*>& liveTargets() {
    static std::unordered_map<WindowHandle, MessageTarget*> targets;
    return targets;
}

WindowHandle nextHandle = 1;

}  // namespace

MessageTarget::MessageTarget() : m_handle(nextHandle++) {
    if (nextHandle == 0) nextHandle = 1;
    liveTargets()[m_handle] = this;
}

MessageTarget::~MessageTarget() {
    liveTargets().erase(m_handle);
}

LResult MessageTarget::windowProc(std::uint32_t, WParam, LParam) {
    return 0;
}

MessageTarget* MessageTarget::fromHandle(WindowHandle handle) {
    auto it = liveTargets().find(handle);
    return it == liveTargets().end() ? nullptr : it->second;
}

}  // namespace plat
