/*
 * Turns replay file names into list rows by reading the summary of each file in the replay folder.
 */
#include "replayer/replay_rows.h"

#include "platform/trace.h"
#include "replay/replay_summary.h"

std::vector<CReplayInfo> LoadReplayRows(const std::filesystem::path& replayFolder,
                                        const std::vector<std::string>& names) {
    std::vector<CReplayInfo> rows;
    rows.reserve(names.size());
    for (const std::string& name : names) {
        CReplayInfo& row = rows.emplace_back();
        row.path = (replayFolder / name).string();
        const auto summary = ReadReplaySummaryFile(row.path);
        // The row was added with its path before the read, so a failure leaves it in the list,
        // where it can still be selected by that path.
        if (!summary) {
            plat::trace("replayer: cannot read %s", row.path.c_str());
            continue;
        }
        row.date = summary->date;
        row.channel = summary->channel;
        row.roster = summary->roster;
        row.winner = summary->winner;
        row.rank = summary->rank;
    }
    return rows;
}
