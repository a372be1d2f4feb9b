/*
 * Lists the replays of a folder, writes their names to its index and reads such an index back.
 * ListNewestReplays and MakeReplayIndex share NewestReplays, but where the first turns an
 * unreadable folder into an empty list, the second gives up and leaves the old index alone.
 * IsBareReplayName filters both the folder's entries and the lines read back.
 */
#include "replay/replay_index.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "atomic_file/atomic_file.h"
#include "platform/trace.h"
#include "replay/bounded_line.h"

namespace {

constexpr std::string_view kReplayExtension = ".kvr";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Nothing when the folder cannot be read to its end.
std::optional<std::vector<std::string>> NewestReplays(const std::filesystem::path& replayFolder) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(replayFolder, error);
    for (const std::filesystem::directory_iterator end; !error && entries != end;
         entries.increment(error)) {
        std::string name = entries->path().filename().string();
        if (IsBareReplayName(name)) names.push_back(std::move(name));
    }
    // An error midway also ends the loop, so this keeps a partial list from passing as the whole
    // folder.
    if (error) return std::nullopt;
    // Only the names that are kept get sorted; the order of the others does not matter, as resize
    // drops them.
    const std::size_t kept = std::min(names.size(), kReplayIndexCapacity);
    std::partial_sort(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(kept), names.end(),
                      std::greater<>());
    names.resize(kept);
    return names;
}

}  // namespace

bool IsBareReplayName(std::string_view name) {
    // The name must be longer than the extension, so ".kvr" alone is refused. The explicit length
    // 3 keeps the zero byte among the forbidden characters.
    return name.size() > kReplayExtension.size() && name.ends_with(kReplayExtension) &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::vector<std::string> ListNewestReplays(const std::filesystem::path& replayFolder) {
    return NewestReplays(replayFolder).value_or(std::vector<std::string>());
}

bool MakeReplayIndex(const std::filesystem::path& replayFolder) {
    std::error_code error;
    if (!std::filesystem::is_directory(replayFolder, error)) return false;
    const auto names = NewestReplays(replayFolder);
    if (!names) return false;
    // A folder without replays still gets an index, an empty one.
    std::string text;
    for (const std::string& name : *names) {
        text += name;
        text += '\n';
    }
    // When a step below fails, the destructor removes the temporary file on return.
    AtomicFile index;
    if (!index.Create(replayFolder / kReplayIndexName, 0644) ||
        !index.Write(text.data(), text.size()) || !index.Commit()) {
        plat::trace("replay index: cannot write %s", (replayFolder / kReplayIndexName).c_str());
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> ReadReplayIndex(const std::filesystem::path& indexFile) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(indexFile.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::vector<std::string> names;
    std::string line;
    bool tooLong = false;
    // The count is tested first, so no line is read once the list is full; skipped lines do not
    // count towards it.
    while (names.size() < kReplayIndexCapacity && ReadBoundedLine(file.get(), line, tooLong)) {
        if (tooLong || !IsBareReplayName(line)) {
            plat::trace("replay index: skipped a line that is no replay name");
            continue;
        }
        names.push_back(line);
    }
    return names;
}
