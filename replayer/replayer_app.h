#pragma once
#include <string_view>

#include "replayer/file_type.h"

// The viewer's life: its main dialog, then the desktop's file type for replays.
class CReplayerApp {
public:
    int InitInstance(int argc, const char* const* argv);
    // Writes the file type with this program's absolute path; false when the extension or
    // the ProgID is empty or nothing could be written.
    bool RegisterShellFileType(std::string_view extension, std::string_view progId) const;

    // Tests watch the helper programs instead of starting them.
    void SetCommandRunner(CommandRunner run) { m_Run = std::move(run); }

private:
    CommandRunner m_Run;
};

extern CReplayerApp gReplayerApp;
