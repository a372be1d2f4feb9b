#pragma once
#include <cstdint>
#include <string>

#include "platform/message_queue.h"

// Texts handed to a window by a posted message (download status lines, unpacked entry names).
// lParam carries a ticket, never a pointer: the receiver takes the text with TakePostedText,
// and a receiver that goes away drops what is still addressed to it with DropPostedTexts.
// Texts for windows that are gone are also dropped whenever a text is taken. So a message
// that is never handled leaks nothing, and one handled late finds no freed memory.

// Posts the message with the text's ticket as lParam; any thread. Nothing is posted to 0.
void PostTextMessage(plat::WindowHandle window, std::uint32_t message, plat::WParam wParam,
                     std::string text);

// The text of a ticket, once; empty for a ticket already taken or dropped. UI thread only.
std::string TakePostedText(plat::LParam ticket);

// Drops every text still addressed to the window; called when the receiver goes away, on
// the UI thread.
void DropPostedTexts(plat::WindowHandle window);
