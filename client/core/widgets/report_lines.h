#pragma once
#include <cstddef>
#include <string>

class CUIListView;

// What a report carries of a chat list: the texts of its last 10 rows, oldest first, each
// followed by "\n", stopping before a row that would bring them to 1,020 bytes or more.
inline constexpr int kReportChatRows = 10;
inline constexpr std::size_t kReportChatMax = 1020;
std::string CollectReportLines(const CUIListView& chatList);
