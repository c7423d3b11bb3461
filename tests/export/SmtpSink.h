#pragma once

#include <string>
#include <thread>
#include <vector>

namespace pelmora::test {

// A mail server for one session on 127.0.0.1, on a port the system picks:
// it takes whatever it is sent and keeps it. It offers no TLS; it offers a
// login when asked to, and refuses every login it is given.
class SmtpSink {
public:
    struct Session {
        std::string mailFrom;
        std::vector<std::string> recipients;
        std::string data;       // the message, dots unstuffed
        std::string transcript; // every line the client sent
        bool connected = false;
    };

    explicit SmtpSink(bool offerLogin = false);
    ~SmtpSink();
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;

    int Port() const { return port_; }
    // Waits for the session to end (or for 20 seconds without one).
    const Session& Received();

private:
    void Serve(bool offerLogin);

    int listener_ = -1;
    int port_ = 0;
    Session session_;
    std::thread thread_;
};

// A mail server on 127.0.0.1 that takes one connection and never answers
// on it.
class SilentMailServer {
public:
    SilentMailServer();
    ~SilentMailServer();
    SilentMailServer(const SilentMailServer&) = delete;
    SilentMailServer& operator=(const SilentMailServer&) = delete;

    int Port() const { return port_; }
    // Waits for the client to close the connection (or for 20 seconds
    // without that); true when it did.
    bool ClientHungUp();

private:
    int listener_ = -1;
    int port_ = 0;
    bool hungUp_ = false;
    std::thread thread_;
};

} // namespace pelmora::test
