// The server's listening socket and its connections, in front of libsoup:
// accepting (with a listen backlog and a cap on open connections), the
// time each connection may take to send its request or read its answer,
// and TLS. libsoup then reads and answers the requests of each connection.
#pragma once

#include <libsoup/soup.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace pexo::server {

struct ConnectionLimits {
    int max_connections = 768;     // open connections; more are answered 503 and closed
    int listen_backlog = 1024;     // connections the kernel queues before they are accepted
    int header_timeout_s = 10;     // from the connection to the first request's complete headers
    int idle_timeout_s = 15;       // from an answer to the next request's complete headers (keep-alive)
    int body_timeout_s = 60;       // to receive a request's body, and again to send its answer
};

class Connections {
public:
    // `tls` (may be null) makes every connection TLS with that certificate.
    Connections(SoupServer* soup, ConnectionLimits limits, GTlsCertificate* tls);
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    // Listens on 127.0.0.1, or on every IPv4 interface with `lan`; port 0
    // picks a free one. False with `error` set when it cannot.
    bool listen(bool lan, int port, GError** error);
    int port() const { return port_; }
    std::size_t open_count() const { return open_.size(); }

private:
    struct Gone;
    struct Open {
        GSocket* socket = nullptr;  // a reference of ours, to close it on a deadline
        GObject* stream = nullptr;  // libsoup's, watched (weak reference) to know when it goes
        Gone* gone = nullptr;
        std::string peer;
        unsigned requests = 0;
        guint deadline = 0;  // the pending timeout source, 0 when none
        const char* waiting_for = "";
    };

    static gboolean on_incoming(GSocket*, GIOCondition, gpointer self);
    static gboolean on_resume(gpointer self);
    static void on_gone(gpointer data, GObject* stream);
    static void on_request_started(SoupServer*, SoupServerMessage* msg, gpointer self);
    static void on_got_headers(SoupServerMessage* msg, gpointer self);
    static void on_got_body(SoupServerMessage* msg, gpointer self);
    static gboolean on_deadline(gpointer data);

    bool keep_alive_enabled(GError** error);
    void accept_pending();
    void watch();
    void take(GSocket* socket);
    void refuse_busy(GSocket* socket);
    Open* find(SoupServerMessage* msg);
    void arm(std::uint64_t id, Open& open, int seconds, const char* waiting_for);

    SoupServer* soup_;
    ConnectionLimits limits_;
    GTlsCertificate* tls_;
    GSocket* listener_ = nullptr;
    GSource* watch_ = nullptr;
    int spare_fd_ = -1;  // kept open to accept-and-close when the process is out of descriptors
    int port_ = 0;
    std::uint64_t next_id_ = 1;
    std::unordered_map<std::uint64_t, Open> open_;
    std::unordered_map<std::string, std::uint64_t> by_peer_;
    gint64 last_busy_log_ = 0;
    unsigned busy_since_log_ = 0;
};

// Raises the soft limit of open files to the hard limit; gives the limit now
// in force.
long raise_file_limit();

}  // namespace pexo::server
