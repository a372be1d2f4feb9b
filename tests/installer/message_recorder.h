#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/window.h"

// A window that keeps every message it receives, with the posted text of those that carry
// one, in the order they arrived.
class MessageRecorder : public plat::MessageTarget {
public:
    struct Record {
        std::uint32_t message;
        plat::WParam wParam;
        plat::LParam lParam;
        std::string text;
    };

    ~MessageRecorder() override;
    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

    // Dispatches the queue until the condition holds; false when it still fails after a minute.
    bool PumpUntil(const std::function<bool()>& condition);
    // PumpUntil a WM_DOWNLOAD_DONE has arrived.
    bool WaitForDone();
    void Pump();

    std::vector<Record> Of(std::uint32_t message) const;
    std::vector<std::string> Texts(std::uint32_t message) const;
    std::vector<int> Progress() const;

    std::vector<Record> records;
};
