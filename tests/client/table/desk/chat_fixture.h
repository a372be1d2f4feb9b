/*
 * Lets chat tests feed records into the chat list and read back what it shows. Receive packs a
 * record with ChatRecord and hands it to the chat as someone else's line, Rows turns the list's
 * first column into comparable values, and Texts and Joined are built on Rows.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_rig.h"

class ChatFixture : public ::testing::Test, public ChatRig {
protected:
    struct Row {
        std::string text;
        std::uint32_t color;
        int segment;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        for (int n = 0; n < chatList->GetRowCount(); ++n) {
            const CUIListItem* cell = chatList->GetRow(n)->GetItem(0);
            rows.push_back({cell->m_szText, cell->m_nColor, cell->m_nSplitLength});
        }
        return rows;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Row& row : Rows()) texts.push_back(row.text);
        return texts;
    }
    /* Glues the wrapped rows together without a separator, for tests that care about the text but
       not where it breaks. */
    std::string Joined() const {
        std::string joined;
        for (const std::string& row : Texts()) joined += row;
        return joined;
    }
    void Receive(int kind, const std::string& sender, const std::string& text) {
        const std::string body = ChatRecord(kind, sender, text);
        chat.AddChatMessage(body.data(), static_cast<int>(body.size()), false, false);
    }
    /* The blocks are the characters '1' and '0', not numbers: index 0 is general chat, index 1
       observer chat. */
    void BlockChat(bool general, bool observer) {
        rule.m_ChatBlock[0] = general ? '1' : '0';
        rule.m_ChatBlock[1] = observer ? '1' : '0';
    }
};
