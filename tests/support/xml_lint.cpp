/*
 * Spawns xmllint with its standard error on a pipe, reads that to the end, then judges the exit
 * status.
 */
#include "xml_lint.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

std::string XmlLintErrors(const std::filesystem::path& file) {
    int err[2];
    if (pipe(err) != 0) return "no pipe for xmllint";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::string program = "xmllint", noout = "--noout", path = file.string();
    char* argv[] = {program.data(), noout.data(), path.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "xmllint", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed, or the read loop would never reach end of file.
    close(err[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; spawned == 0 && (n = read(err[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(err[0]);
    if (spawned != 0) return "xmllint could not be started (libxml2-utils)";
    int status = 0;
    // Waiting comes after reading, since a child blocked on a full pipe would never exit.
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    // A failure without output still gives text, because an empty result means well-formed.
    return said.empty() ? "xmllint failed with status " + std::to_string(status) : said;
}
