/*
 * Keeps the texts of posted messages in one table, guarded by a mutex and keyed by tickets that
 * count up from 1. PostTextMessage stores a text and posts its ticket; TakePostedText moves the
 * text out and erases the entry, so a second take finds nothing.
 */
#include "installer/posted_text.h"

#include <mutex>
#include <unordered_map>

#include "platform/window.h"

namespace {

struct PostedText {
    plat::WindowHandle window;
    std::string text;
};

struct TextStore {
    std::mutex mutex;
    std::unordered_map<plat::LParam, PostedText> texts;
    plat::LParam lastTicket = 0;
};

TextStore& Store() {
    // Built on first use; C++ guards this initialisation, so two threads may make the first call
    // at once.
    static TextStore store;
    return store;
}

}  // namespace

void PostTextMessage(plat::WindowHandle window, std::uint32_t message, plat::WParam wParam,
                     std::string text) {
    if (window == 0) return;
    TextStore& store = Store();
    plat::LParam ticket = 0;
    {
        std::lock_guard lock(store.mutex);
        ticket = ++store.lastTicket;
        store.texts.emplace(ticket, PostedText{window, std::move(text)});
    }
    // The text is stored before its ticket is posted, so the receiver can find it however soon the
    // message is handled.
    plat::postMessage(window, message, wParam, ticket);
}

std::string TakePostedText(plat::LParam ticket) {
    TextStore& store = Store();
    std::lock_guard lock(store.mutex);
    // A text for a window that is gone can never be taken: its message is dropped.
    std::erase_if(store.texts, [](const auto& entry) {
        return plat::MessageTarget::fromHandle(entry.second.window) == nullptr;
    });
    const auto found = store.texts.find(ticket);
    if (found == store.texts.end()) return {};
    std::string text = std::move(found->second.text);
    store.texts.erase(found);
    return text;
}

void DropPostedTexts(plat::WindowHandle window) {
    TextStore& store = Store();
    std::lock_guard lock(store.mutex);
    std::erase_if(store.texts,
                  [window](const auto& entry) { return entry.second.window == window; });
}
