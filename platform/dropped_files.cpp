/*
 * Holds dropped files for each top-level window until the window asks for them. dropFiles filters
 * and converts the paths, appends them as one drop to the window's queue and then posts
 * WM_DROPFILES; takeDroppedFiles removes the queue's front, so drops come out in the order they
 * arrived. Both work on one shared map, which keeps no empty queue.
 */
#include "platform/dropped_files.h"

#include <deque>
#include <map>

#include "platform/encoding.h"
#include "platform/trace.h"
#include "platform/ui_window.h"

namespace plat {
namespace {

// Bounds on what a drop can make this process hold.
constexpr size_t kKeptDropsPerWindow = 8;
constexpr size_t kFilesPerDrop = 256;
constexpr size_t kPathBytes = 4096;

using Drop = std::vector<std::string>;

std::map<WindowHandle, std::deque<Drop>>& dropsByWindow() {
    static std::map<WindowHandle, std::deque<Drop>> drops;
    return drops;
}

bool isLiveTopLevel(WindowHandle handle) {
    const Window* window = Window::fromHandle(handle);
    return window != nullptr && window->isTopLevel();
}

// Queues of closed windows are swept out here, when the next drop on a live window is recorded.
void forgetGoneWindows() {
    std::erase_if(dropsByWindow(), [](const auto& entry) { return !isLiveTopLevel(entry.first); });
}

}  // namespace

void dropFiles(WindowHandle window, const std::vector<std::string>& utf8Paths) {
    Drop drop;
    for (const std::string& path : utf8Paths) {
        if (path.empty() || path.size() > kPathBytes) {
            trace("drop: path of %zu bytes ignored", path.size());
            continue;
        }
        if (drop.size() == kFilesPerDrop) {
            trace("drop: files after the first %zu ignored", kFilesPerDrop);
            break;
        }
        drop.push_back(utf8ToCp949(path));
    }
    if (drop.empty() || !isLiveTopLevel(window)) return;
    forgetGoneWindows();
    std::deque<Drop>& pending = dropsByWindow()[window];
    if (pending.size() == kKeptDropsPerWindow) {
        trace("drop: an untaken drop on window %u forgotten", window);
        pending.pop_front();
    }
    // Counted before the move below empties drop; refused files are not in the count.
    const auto count = static_cast<WParam>(drop.size());
    pending.push_back(std::move(drop));
    postMessage(window, WM_DROPFILES, count);
}

std::vector<std::string> takeDroppedFiles(WindowHandle window) {
    auto& drops = dropsByWindow();
    auto found = drops.find(window);
    if (found == drops.end()) return {};
    // front() needs a non-empty queue, which holds because a queue is erased as soon as its last
    // drop is taken.
    Drop drop = std::move(found->second.front());
    found->second.pop_front();
    if (found->second.empty()) drops.erase(found);
    return drop;
}

}  // namespace plat
