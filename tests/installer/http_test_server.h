#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The patch server of the download tests: patch_http_server.py run as its own process on
// 127.0.0.1, serving the files below root() and recording what it was asked.
class HttpTestServer {
public:
    struct Request {
        std::string requestLine;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string header(const std::string& name) const;
    };

    explicit HttpTestServer(const std::filesystem::path& folder);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return m_port; }
    // Where a file served at "/Holdem/Patch/<name>" lives.
    std::filesystem::path patchFile(const std::string& name) const;
    void stop();
    std::vector<Request> requests() const;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_log;
    int m_pid = -1;
    int m_port = 0;
};
