/*
 * Turns lines of text into WAVE files by running espeak-ng as a child process for each and reading
 * back what it wrote. SpeakAll starts a batch, waits for all of it and only then starts the next;
 * the files lie in a temporary folder, named by job index, until the end. A job's wave is filled
 * only when its process exits with 0 and ReadSpoken accepts the file, so callers can take an empty
 * one as the sign to use tones.
 */
#include "assets/sound_speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/wave_file.h"

extern char** environ;

namespace {

constexpr std::size_t kAtOnce = 8;

std::vector<std::uint8_t> ReadSpoken(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    // The client reads the fixed header: anything else is no use to it.
    const auto wave = plat::parseWave(bytes);
    if (!plat::hasCanonicalWaveHeader(bytes) || !wave || wave->samples.empty() ||
        !plat::isPlayablePcm(wave->format)) {
        return {};
    }
    return bytes;
}

// Starts espeak-ng for one job, its text passed as one argument (no shell); 0 when it could
// not start.
pid_t Start(const SpeechJob& job, const std::string& out) {
    // The "--" ends the options, so a text that begins with a dash is still spoken.
    std::vector<std::string> args = {"espeak-ng", "-v", job.voice, "-s",        "150",
                                     "-w",        out,  "--",      job.utf8Text};
    // These pointers lead into args, which must stay unchanged until the spawn; the list has to
    // end in a null.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) {
        return 0;
    }
    return pid;
}

}  // namespace

void SpeakAll(std::vector<SpeechJob>& jobs) {
    // An array and not a literal, because mkdtemp writes the final name into it.
    char pattern[] = "/tmp/corvantile-speech-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        return;
    }
    const std::filesystem::path folder = pattern;
    bool missing = false;
    for (std::size_t first = 0; first < jobs.size() && !missing; first += kAtOnce) {
        std::vector<std::pair<pid_t, std::size_t>> running;
        for (std::size_t j = first; j < std::min(jobs.size(), first + kAtOnce); ++j) {
            const pid_t pid = Start(jobs[j], folder / (std::to_string(j) + ".wav"));
            if (pid == 0) {
                missing = true;
                // Leaves only the starting loop: children already running are still waited for
                // below, before their folder goes.
                break;
            }
            running.emplace_back(pid, j);
        }
        for (const auto& [pid, j] : running) {
            int status = 0;
            if (waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
                jobs[j].wave = ReadSpoken(folder / (std::to_string(j) + ".wav"));
            } else if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
                missing = true;
            }
        }
    }
    if (missing) {
        std::fprintf(stderr, "corvantile-assets: espeak-ng is not installed, voices are tones\n");
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
