/*
 * Keeps each dispatched message as a record and answers a test's questions by filtering that list.
 * Records are added while the queue is pumped, so a test pumps or waits first and then asks with
 * Of, Texts or Progress.
 */
#include "message_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "installer/installer_messages.h"
#include "installer/message_pump.h"
#include "installer/posted_text.h"

MessageRecorder::~MessageRecorder() {
    // Messages still queued at this point never reached windowProc, so their texts are given up
    // here, while handle() can still be called.
    DropPostedTexts(handle());
}

plat::LResult MessageRecorder::windowProc(std::uint32_t message, plat::WParam wParam,
                                          plat::LParam lParam) {
    Record record{message, wParam, lParam, {}};
    if (message == WM_DOWNLOAD_STATUS || message == WM_UNZIP_ENTRY) {
        record.text = TakePostedText(lParam);
    }
    records.push_back(std::move(record));
    return 0;
}

void MessageRecorder::Pump() {
    PumpMessages();
}

bool MessageRecorder::PumpUntil(const std::function<bool()>& condition) {
    // The condition is tested right after a pump, so messages already queued count without a
    // sleep; 60000 sleeps of 1 ms bound the wait.
    for (int waited = 0; waited < 60000; ++waited) {
        PumpMessages();
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool MessageRecorder::WaitForDone() {
    return PumpUntil([this] { return !Of(WM_DOWNLOAD_DONE).empty(); });
}

std::vector<MessageRecorder::Record> MessageRecorder::Of(std::uint32_t message) const {
    std::vector<Record> found;
    std::copy_if(records.begin(), records.end(), std::back_inserter(found),
                 [message](const Record& record) { return record.message == message; });
    return found;
}

std::vector<std::string> MessageRecorder::Texts(std::uint32_t message) const {
    std::vector<std::string> texts;
    for (const Record& record : Of(message)) texts.push_back(record.text);
    return texts;
}

std::vector<int> MessageRecorder::Progress() const {
    std::vector<int> progress;
    for (const Record& record : Of(WM_DOWNLOAD_PROGRESS)) {
        // An lParam of 0x10032 splits into a high part of 1 and a progress of 50.
        EXPECT_EQ(record.lParam >> 16, 1);
        progress.push_back(static_cast<int>(record.lParam & 0xFFFF));
    }
    return progress;
}
