#include "tests/export/SmtpSink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace pelmora::test {

namespace {

constexpr int WaitMs = 20000;

class Connection {
public:
    explicit Connection(int fd) : fd_(fd) {}
    ~Connection() { ::close(fd_); }

    void Send(const std::string& reply) { (void)!::write(fd_, reply.data(), reply.size()); }

    // One line without its CR LF; false when the client has gone.
    bool Line(std::string& line)
    {
        for (;;) {
            if (const auto end = buffer_.find("\r\n"); end != std::string::npos) {
                line = buffer_.substr(0, end);
                buffer_.erase(0, end + 2);
                return true;
            }
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, WaitMs) <= 0) return false;
            char chunk[4096];
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n <= 0) return false;
            buffer_.append(chunk, std::size_t(n));
        }
    }

private:
    int fd_;
    std::string buffer_;
};

std::string Between(const std::string& line, char open, char close)
{
    const auto a = line.find(open);
    const auto b = line.find(close, a);
    return a == std::string::npos || b == std::string::npos ? line : line.substr(a + 1, b - a - 1);
}

bool Starts(const std::string& line, const char* command)
{
    const std::string c(command);
    if (line.size() < c.size()) return false;
    for (std::size_t i = 0; i < c.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(line[i])) != c[i]) return false;
    return true;
}

// A socket listening on 127.0.0.1, on a port the system picks.
int Listen(int& port)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener, 1) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the mail server cannot listen");
    port = ntohs(address.sin_port);
    return listener;
}

} // namespace

SmtpSink::SmtpSink(bool offerLogin)
{
    listener_ = Listen(port_);
    thread_ = std::thread([this, offerLogin] { Serve(offerLogin); });
}

SmtpSink::~SmtpSink()
{
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
}

const SmtpSink::Session& SmtpSink::Received()
{
    if (thread_.joinable()) thread_.join();
    return session_;
}

void SmtpSink::Serve(bool offerLogin)
{
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, WaitMs) <= 0) return;
    Connection client(::accept(listener_, nullptr, nullptr));
    session_.connected = true;
    client.Send("220 sink ESMTP\r\n");
    for (std::string line; client.Line(line);) {
        session_.transcript += line + "\n";
        if (Starts(line, "EHLO")) {
            client.Send(offerLogin ? "250-sink\r\n250-8BITMIME\r\n250 AUTH PLAIN LOGIN\r\n" : "250-sink\r\n250 8BITMIME\r\n");
        } else if (Starts(line, "HELO")) {
            client.Send("250 sink\r\n");
        } else if (Starts(line, "MAIL FROM:")) {
            session_.mailFrom = Between(line, '<', '>');
            client.Send("250 OK\r\n");
        } else if (Starts(line, "RCPT TO:")) {
            session_.recipients.push_back(Between(line, '<', '>'));
            client.Send("250 OK\r\n");
        } else if (Starts(line, "DATA")) {
            client.Send("354 go on\r\n");
            for (std::string data; client.Line(data) && data != ".";) {
                session_.transcript += data + "\n";
                session_.data += (data.starts_with("..") ? data.substr(1) : data) + "\r\n";
            }
            client.Send("250 taken\r\n");
        } else if (Starts(line, "AUTH")) {
            client.Send("535 no\r\n");
        } else if (Starts(line, "QUIT")) {
            client.Send("221 bye\r\n");
            return;
        } else {
            client.Send("502 not here\r\n");
        }
    }
}

SilentMailServer::SilentMailServer()
{
    listener_ = Listen(port_);
    thread_ = std::thread([this] {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, WaitMs) <= 0) return;
        const int client = ::accept(listener_, nullptr, nullptr);
        pollfd c{client, POLLIN, 0};
        char chunk[4096];
        while (::poll(&c, 1, WaitMs) > 0) {
            if (::read(client, chunk, sizeof chunk) <= 0) {
                hungUp_ = true;
                break;
            }
        }
        ::close(client);
    });
}

SilentMailServer::~SilentMailServer()
{
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
}

bool SilentMailServer::ClientHungUp()
{
    if (thread_.joinable()) thread_.join();
    return hungUp_;
}

} // namespace pelmora::test
