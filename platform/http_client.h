#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

class Event;

struct HttpRequest {
    std::string url;  // "http://..." or "https://..."; nothing else is fetched
    std::string referer;
    std::string userAgent;
    std::vector<std::string> headers;    // "Name: value"
    std::uint32_t connectTimeoutMs = 0;  // 0 keeps the library's default
    // The transfer ends when no byte has arrived for this long, however slowly bytes came
    // before; 0 waits as long as it takes.
    std::uint32_t idleTimeoutMs = 0;
    // When set, the transfer stops soon after the event is.
    const Event* cancel = nullptr;
};

// Receives a response as it arrives.
class HttpResponseSink {
public:
    virtual ~HttpResponseSink() = default;
    // The status code and the announced body length (-1 when none is announced), once,
    // before any body byte; false ends the transfer.
    virtual bool onStatus(int status, std::int64_t contentLength) = 0;
    // A piece of the body; false ends the transfer.
    virtual bool onBody(const char* data, std::size_t size) = 0;
};

struct HttpResult {
    enum class Outcome {
        Complete,      // the whole response arrived
        NoConnection,  // the server could not be reached; nothing was sent
        Stopped,       // the sink ended it
        Cancelled,     // the cancel event ended it
        Failed,        // any other error on the way
    };
    Outcome outcome = Outcome::Failed;
    int status = 0;     // 0 when no status line arrived
    int errorCode = 0;  // the transport's own error number
    std::string message;
};

// Starts the HTTP layer for the whole program; false when it cannot run. Clients start it
// themselves too, so calling it only tells whether it could.
bool startHttp();

// An HTTP/1.1 GET client that keeps its connection open between requests to the same server.
// One thread at a time uses an instance.
class HttpClient {
public:
    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    HttpResult get(const HttpRequest& request, HttpResponseSink& sink);

private:
    void* m_curl;
};

}  // namespace plat
