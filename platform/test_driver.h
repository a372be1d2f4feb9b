#pragma once
#include <optional>
#include <string_view>

#include "platform/message_queue.h"

namespace plat {

// Program tests drive the dialogs of a headless program through a UNIX stream socket whose
// path is the environment variable CORVANTILE_TEST_DRIVER: the layer connects to it, reports
// one line for each dialog it opens and closes ("open <templateId> modal|modeless <title>",
// "close <templateId> <result>") and each message box ("box <text>", line breaks as \n), and
// executes the commands the test sends, one a line, inside the message loops:
//   click <templateId> <controlId>      press and release the control
//   text <templateId> <controlId> <text>  set an edit control's text (UTF-8)
//   key <templateId> <vk>               a key press for the dialog's focus
//   dump <templateId> <path>            write the dialog's picture as a BMP file
//   mouse <templateId> move|click|rclick|dblclick|down|up <x> <y>
//                                       the pointer on a dialog that is a window of its own,
//                                       at a point of its picture, as the desktop's would be
//   answer <id>                         the button (IDOK, IDCANCEL, IDYES, IDNO) that answers
//                                       the next message box shown without a display
// and, for the main window the program names with testDriverSetScreen (reported as
// "screen <handle>"), input posted as the desktop's would be, at points of its picture:
//   screen move|click|rclick|dblclick|down|up <x> <y>   the pointer (down/up: left button)
//   screen key <vk>                     a key pressed and released for the focus
//   screen text <text>                  text typed into the focus (UTF-8)
//   screen dump <path>                  write the picture last presented as a BMP file
// Each command is answered with "ok" or "error <reason>". Without the variable nothing of
// this runs.
void testDriverReport(std::string_view utf8Line);
// Whether a test drives this program (the variable is set).
bool testDriverEnabled();
// The "box <text>" line of a message box, whichever box shows it.
void testDriverReportBox(std::string_view cp949Text);
// The answer the test chose for the next message box without a display, once; nothing when
// it chose none.
std::optional<int> takeTestDriverAnswer();
// Names the program's main window for the "screen" commands.
void testDriverSetScreen(WindowHandle window);

}  // namespace plat
