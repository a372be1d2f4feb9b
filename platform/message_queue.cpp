/*
 * One queue that any thread may post to and the UI thread empties. A look at it first polls the
 * sources, which post what they find, then yields posted messages in order, then a pending quit,
 * and only then asks the idle sources. The mutex guards the queue alone; both source lists are
 * unlocked and belong to the UI thread.
 */
#include "platform/message_queue.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/window.h"

namespace plat {
namespace {

struct Queue {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<Message> messages;
    // A flag and not a queued message, so messages posted after the quit but before it is taken
    // still come out first. A second quit request replaces the exit code.
    bool quitPending = false;
    int exitCode = 0;
};

Queue& queue() {
    static Queue q;
    return q;
}

struct Source {
    MessageSourceId id;
    std::function<void()> poll;
};

// Sources are touched on the UI thread only.
std::vector<Source>& sources() {
    static std::vector<Source> s;
    return s;
}

MessageSourceId nextSourceId = 1;

struct IdleSource {
    IdleSourceId id;
    std::function<bool(Message&, bool)> make;
};

std::vector<IdleSource>& idleSources() {
    static std::vector<IdleSource> s;
    return s;
}

IdleSourceId nextIdleSourceId = 1;

bool makeIdleMessage(Message& out, bool remove) {
    // Copied because a maker may add or remove idle sources. The first that has a message wins, so
    // those registered earlier take precedence.
    std::vector<std::function<bool(Message&, bool)>> makers;
    makers.reserve(idleSources().size());
    for (const IdleSource& s : idleSources()) makers.push_back(s.make);
    for (auto& make : makers) {
        if (make(out, remove)) return true;
    }
    return false;
}

void pollSources() {
    // A source may add or remove sources while it runs: poll a snapshot.
    std::vector<std::function<void()>> polls;
    polls.reserve(sources().size());
    // A source removed during the round is still polled from this copy, so what its function
    // refers to must outlive the round.
    for (const Source& s : sources()) polls.push_back(s.poll);
    for (auto& poll : polls) poll();
}

bool takeOrLook(Message& out, bool remove) {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    if (!q.messages.empty()) {
        out = q.messages.front();
        if (remove) q.messages.pop_front();
        return true;
    }
    if (q.quitPending) {
        out = Message{0, WM_QUIT, static_cast<WParam>(q.exitCode), 0};
        // A look without removal leaves the quit pending, so the next call finds it again.
        if (remove) q.quitPending = false;
        return true;
    }
    return false;
}

}  // namespace

bool peekMessage(Message& out, bool remove) {
    // Runs without the queue's mutex, which is not recursive: a source that posts locks it itself.
    pollSources();
    return takeOrLook(out, remove) || makeIdleMessage(out, remove);
}

bool getMessage(Message& out) {
    // Sources are polled, so waiting is bounded: a posted message wakes the wait at once.
    constexpr auto kPollInterval = std::chrono::milliseconds(1);
    while (!peekMessage(out, true)) {
        Queue& q = queue();
        std::unique_lock lock(q.mutex);
        // The condition is checked under the lock before sleeping, so a message posted since the
        // peek is not missed. After a timeout the loop polls the sources again.
        q.posted.wait_for(lock, kPollInterval,
                          [&q] { return !q.messages.empty() || q.quitPending; });
    }
    return out.message != WM_QUIT;
}

LResult dispatchMessage(const Message& message) {
    // A non-zero lParam is called as a function whether or not the window still exists.
    if (message.message == WM_TIMER && message.lParam != 0) {
        reinterpret_cast<TimerProc>(message.lParam)(message.window, WM_TIMER, message.wParam,
                                                    tickCount());
        return 0;
    }
    return sendMessage(message.window, message.message, message.wParam, message.lParam);
}

LResult sendMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
    MessageTarget* target = MessageTarget::fromHandle(window);
    // A missing target gives 0, which the caller cannot tell from a window procedure that returned
    // 0.
    if (target == nullptr) return 0;
    return target->windowProc(message, wParam, lParam);
}

void postMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
    Queue& q = queue();
    {
        std::lock_guard lock(q.mutex);
        q.messages.push_back(Message{window, message, wParam, lParam});
    }
    // Notified after the lock is released, so the woken thread does not run straight into it.
    q.posted.notify_one();
}

bool isMessageQueued(const std::function<bool(const Message&)>& matches) {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    // The predicate runs with the mutex held, so it must not post or peek, which would lock it
    // again.
    return std::any_of(q.messages.begin(), q.messages.end(), matches);
}

void postQuitMessage(int exitCode) {
    Queue& q = queue();
    {
        std::lock_guard lock(q.mutex);
        q.quitPending = true;
        q.exitCode = exitCode;
    }
    q.posted.notify_one();
}

void resetMessageQueue() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    // Registered sources stay, and the next peek polls them again.
    q.messages.clear();
    q.quitPending = false;
    q.exitCode = 0;
}

MessageSourceId addMessageSource(std::function<void()> poll) {
    MessageSourceId id = nextSourceId++;
    sources().push_back(Source{id, std::move(poll)});
    return id;
}

void removeMessageSource(MessageSourceId id) {
    // Ids are counted up and not handed out again on removal, so an old id does not hit a newer
    // source; an unknown one removes nothing.
    std::erase_if(sources(), [id](const Source& s) { return s.id == id; });
}

IdleSourceId addIdleMessageSource(std::function<bool(Message&, bool)> make) {
    IdleSourceId id = nextIdleSourceId++;
    idleSources().push_back(IdleSource{id, std::move(make)});
    return id;
}

void removeIdleMessageSource(IdleSourceId id) {
    std::erase_if(idleSources(), [id](const IdleSource& s) { return s.id == id; });
}

}  // namespace plat
