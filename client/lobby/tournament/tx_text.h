#pragma once
#include <string_view>

// Text pieces of the tournament pop-ups, parsed from the server's texts without reading past
// them.

// A schedule line "date  time  name  state": the date keeps the first blank of its pair; each
// field ends at the next pair of blanks, the state at the end. A field without its pair runs
// to the end of the text and leaves the later fields empty.
struct ScheduleFields {
    std::string_view date;
    std::string_view time;
    std::string_view name;
    std::string_view state;
};
ScheduleFields SplitScheduleLine(std::string_view text);

// A title in three runs around its highlighted bytes (1-based start and end). The positions
// are clamped to the title, and a run never ends inside a double-byte character: a start on
// a trail byte moves back to its lead byte, an end on a lead byte takes its trail byte too.
struct TitleRuns {
    std::string_view before;
    std::string_view highlight;
    std::string_view after;
};
TitleRuns SplitTitleRuns(std::string_view title, int start, int end);
