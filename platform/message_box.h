#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/dialog_results.h"

namespace plat {

enum class MessageBoxButtons { Ok, YesNo };

// The plain message box: shows a CP949 text under a caption with the given buttons and waits
// until one is pressed: IDOK for Ok, IDYES or IDNO for YesNo (closing the box answers No).
// Without a display (no desktop session, or SDL's dummy video driver) the text goes to
// standard error instead, one line per line of the text, and the answer is at once IDOK, or
// IDNO for a question, so that nothing is done that nobody agreed to.
int showMessageBox(std::string_view cp949Text, std::string_view cp949Caption = "Corvantile",
                   MessageBoxButtons buttons = MessageBoxButtons::Ok);

// Whether there is a desktop to show windows on: a display is named and SDL does not draw
// into its dummy or offscreen driver.
bool hasDesktop();

// Whether a dialog shown now can be answered by anybody: there is a desktop to show it on, or
// a test drives the program. Otherwise a message must not wait for an answer.
bool dialogsCanBeAnswered();

// Replaces the box while set (tests record what is asked and choose the answer).
struct MessageBoxRequest {
    std::string_view cp949Text;
    std::string_view cp949Caption;
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
};
using MessageBoxHandler = std::function<int(const MessageBoxRequest& request)>;
void setMessageBoxHandler(MessageBoxHandler handler);
// A handler that only records texts: the box then answers as it does without a display.
using MessageTextRecorder = std::function<void(std::string_view cp949Text)>;
void setMessageBoxHandler(MessageTextRecorder recorder);
// Restores the box.
void setMessageBoxHandler(std::nullptr_t);

}  // namespace plat
