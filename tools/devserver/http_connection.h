#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "devserver/connection.h"

struct ServerContext;

// The answer to one whole HTTP request (request line and headers): a page for GET of a known
// path (the recharge site's with the server's players), else an error status. Every answer
// closes the connection.
std::string AnswerHttpRequest(std::string_view request, ServerContext& context);

// One connection on the HTTP port: one request, one answer, then closed.
class HttpConnection : public Connection {
public:
    HttpConnection(int number, ServerContext& context) : Connection(number), m_context(context) {}

    void OnBytes(const unsigned char* data, std::size_t size) override;

    // A request whose headers do not end within this many bytes is refused.
    static constexpr std::size_t kMaxRequest = 8192;

private:
    void Answer(const std::string& response);

    ServerContext& m_context;
    std::string m_request;
};
