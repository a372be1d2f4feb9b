#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../../core/fixtures/widget_fakes.h"
#include "../fixtures/table_harness.h"
#include "core/widgets/ui_edit.h"
#include "core/widgets/ui_list_view.h"
#include "platform/edit_control.h"
#include "platform/encoding.h"
#include "platform/font.h"
#include "table/desk/desk_chat.h"

// Widths that make the wrap limits easy to hit: 'i' is 1 pixel, every other single-byte
// character 6, every double-byte character 12.
class ChatTestFont final : public plat::Font {
public:
    int textWidth(std::string_view text) const override {
        int width = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (plat::isCp949Lead(byte) && i + 1 < text.size()) {
                width += 12;
                ++i;
            } else {
                width += byte == 'i' ? 1 : 6;
            }
        }
        return width;
    }
    int lineHeight() const override { return 14; }
};

// "가" in CP949.
inline const std::string kHangul = "\xB0\xA1";

inline std::string Repeat(const std::string& part, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += part;
    return out;
}

// A chat record: kind, the sender in its 33-byte field, the text and its NUL.
inline std::string ChatRecord(int kind, const std::string& sender, const std::string& text) {
    std::string body(34, '\0');
    body[0] = static_cast<char>(kind);
    body.replace(1, sender.size(), sender);
    return body + text + '\0';
}

// The table screen's chat list and chat edit as the screen makes them, around the rule
// with its recording fakes.
struct ChatRig : public TableHarness {
    ChatRig()
        : chatList(std::make_unique<CUIListView>(&screenRoot, 16028, 20, 682, 326, 61, 326, 0, 22,
                                                 61, false, 3)),
          chatEdit(std::make_unique<CUIEdit>(&screenRoot, 16030, 18, 745, 302, 13, 128, 1)),
          chat(*chatList, *chatEdit, rule, Links(), chatHint) {
        chatList->SetColumnCount(1);
        chatList->AddColumn(0, 0, 330, 0, 2, -1, -1, -1, 0, 0, 0, 0, 0);
        chatList->SetRowHeight(14);
        chatList->SetVisible(true);
        chatEdit->Show(false);
        chat.SetFont(&font);
    }
    ~ChatRig() { plat::EditControl::clearFocus(); }

    WidgetGlobals globals;
    ChatTestFont font;
    NotifyRecorder screenRoot;
    std::unique_ptr<CUIListView> chatList;
    std::unique_ptr<CUIEdit> chatEdit;
    bool chatHint = false;
    CDeskChat chat;
};
