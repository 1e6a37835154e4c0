#include "net/connections.hpp"

#include <gio/gunixsocketaddress.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>

namespace pexo::server {
namespace {

constexpr std::string_view kBusyAnswer =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json; charset=utf-8\r\n"
    "Retry-After: 5\r\nConnection: close\r\nContent-Length: 46\r\n\r\n"
    "{\"status\":\"error\",\"err\":\"server busy, retry\"}\n";

constexpr int kAcceptsPerWake = 64;
constexpr const char* kNextRequest = "the next request";

std::string address_text(GSocketAddress* address) {
    if (!G_IS_INET_SOCKET_ADDRESS(address)) return "-";
    auto* inet = G_INET_SOCKET_ADDRESS(address);
    char* host = g_inet_address_to_string(g_inet_socket_address_get_address(inet));
    std::string out = std::string(host) + ":" + std::to_string(g_inet_socket_address_get_port(inet));
    g_free(host);
    return out;
}

struct DeadlineRef {
    Connections* self;
    std::uint64_t id;
};

}  // namespace

struct Connections::Gone {
    Connections* self;
    std::uint64_t id;
};

long raise_file_limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return -1;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    return limit.rlim_cur == RLIM_INFINITY ? -1 : static_cast<long>(limit.rlim_cur);
}

Connections::Connections(SoupServer* soup, ConnectionLimits limits, GTlsCertificate* tls)
    : soup_(soup), limits_(limits), tls_(tls) {
    if (tls_) g_object_ref(tls_);
    spare_fd_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
    g_signal_connect(soup_, "request-started", G_CALLBACK(on_request_started), this);
}

Connections::~Connections() {
    g_signal_handlers_disconnect_by_data(soup_, this);
    if (watch_) {
        g_source_destroy(watch_);
        g_source_unref(watch_);
    }
    // Connections libsoup still holds outlive this table: stop watching them.
    for (auto& [id, open] : open_) {
        if (open.deadline) g_source_remove(open.deadline);
        g_object_weak_unref(open.stream, on_gone, open.gone);
        delete open.gone;
        g_object_unref(open.socket);
    }
    if (listener_) {
        g_socket_close(listener_, nullptr);
        g_object_unref(listener_);
    }
    if (spare_fd_ >= 0) close(spare_fd_);
    if (tls_) g_object_unref(tls_);
}

bool Connections::listen(bool lan, int port, GError** error) {
    listener_ = g_socket_new(G_SOCKET_FAMILY_IPV4, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, error);
    if (!listener_) return false;
    GInetAddress* any = lan ? g_inet_address_new_any(G_SOCKET_FAMILY_IPV4)
                            : g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
    GSocketAddress* address = g_inet_socket_address_new(any, static_cast<guint16>(port));
    g_object_unref(any);
    g_socket_set_listen_backlog(listener_, limits_.listen_backlog);
    const bool ok = g_socket_bind(listener_, address, TRUE, error) && g_socket_listen(listener_, error);
    g_object_unref(address);
    if (!ok) return false;
    g_socket_set_blocking(listener_, FALSE);
    GSocketAddress* bound = g_socket_get_local_address(listener_, error);
    if (!bound) return false;
    port_ = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound));
    g_object_unref(bound);
    watch();
    return keep_alive_enabled(error);
}

// libsoup keeps a connection open after an answer only while it has a
// listening socket of its own. It is given one that takes no connection: a
// Unix socket with no name, closed once libsoup holds it (its watch then
// ends at the first turn of the loop).
bool Connections::keep_alive_enabled(GError** error) {
    GSocket* idle = g_socket_new(G_SOCKET_FAMILY_UNIX, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_DEFAULT, error);
    if (!idle) return false;
    GSocketAddress* anonymous = g_unix_socket_address_new_with_type("", 0, G_UNIX_SOCKET_ADDRESS_ANONYMOUS);
    bool ok = g_socket_bind(idle, anonymous, FALSE, error) && g_socket_listen(idle, error) &&
              soup_server_listen_socket(soup_, idle, static_cast<SoupServerListenOptions>(0), error);
    g_object_unref(anonymous);
    g_socket_close(idle, nullptr);
    g_object_unref(idle);
    return ok;
}

void Connections::watch() {
    watch_ = g_socket_create_source(listener_, G_IO_IN, nullptr);
    g_source_set_callback(watch_, G_SOURCE_FUNC(on_incoming), this, nullptr);
    g_source_attach(watch_, nullptr);
}

gboolean Connections::on_incoming(GSocket*, GIOCondition, gpointer data) {
    static_cast<Connections*>(data)->accept_pending();
    return G_SOURCE_CONTINUE;
}

gboolean Connections::on_resume(gpointer data) {
    auto* self = static_cast<Connections*>(data);
    self->watch();
    return G_SOURCE_REMOVE;
}

void Connections::accept_pending() {
    for (int i = 0; i < kAcceptsPerWake; ++i) {
        GError* error = nullptr;
        GSocket* socket = g_socket_accept(listener_, nullptr, &error);
        if (socket) {
            if (open_.size() >= static_cast<std::size_t>(limits_.max_connections)) refuse_busy(socket);
            else take(socket);
            g_object_unref(socket);
            continue;
        }
        const bool again = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_WOULD_BLOCK);
        const bool no_fd = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TOO_MANY_OPEN_FILES);
        const std::string message = error->message;
        g_error_free(error);
        if (again) return;
        // Out of file descriptors: the spare one makes room to take the
        // waiting connection off the queue and close it, so that the queue
        // keeps moving and the server answers again as soon as others close.
        if (no_fd && spare_fd_ >= 0) {
            close(spare_fd_);
            const int fd = accept(g_socket_get_fd(listener_), nullptr, nullptr);
            if (fd >= 0) close(fd);
            spare_fd_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
            std::fprintf(stderr, "refused a connection: out of file descriptors (%zu open connections)\n", open_.size());
            continue;
        }
        // Any other failure: pause a moment rather than spin on it.
        std::fprintf(stderr, "accept failed: %s\n", message.c_str());
        g_source_destroy(watch_);
        g_source_unref(watch_);
        watch_ = nullptr;
        g_timeout_add(100, on_resume, this);
        return;
    }
}

void Connections::refuse_busy(GSocket* socket) {
    g_socket_send(socket, kBusyAnswer.data(), kBusyAnswer.size(), nullptr, nullptr);
    g_socket_shutdown(socket, FALSE, TRUE, nullptr);
    g_socket_close(socket, nullptr);
    ++busy_since_log_;
    const gint64 now = g_get_monotonic_time();
    if (now - last_busy_log_ >= G_USEC_PER_SEC) {
        std::fprintf(stderr, "refused %u connection(s) with 503: %zu open connections (limit %d)\n", busy_since_log_,
                     open_.size(), limits_.max_connections);
        last_busy_log_ = now;
        busy_since_log_ = 0;
    }
}

void Connections::take(GSocket* socket) {
    g_socket_set_option(socket, IPPROTO_TCP, TCP_NODELAY, TRUE, nullptr);
    GSocketConnection* tcp = g_socket_connection_factory_create_connection(socket);
    GIOStream* stream = G_IO_STREAM(tcp);
    if (tls_) {
        GError* error = nullptr;
        GIOStream* secured = g_tls_server_connection_new(stream, tls_, &error);
        g_object_unref(tcp);
        if (!secured) {
            std::fprintf(stderr, "TLS connection failed: %s\n", error->message);
            g_error_free(error);
            return;
        }
        g_object_set(secured, "require-close-notify", FALSE, nullptr);
        stream = secured;
    }
    GSocketAddress* local = g_socket_get_local_address(socket, nullptr);
    GSocketAddress* remote = g_socket_get_remote_address(socket, nullptr);
    const std::uint64_t id = next_id_++;
    Open& open = open_[id];
    open.socket = G_SOCKET(g_object_ref(socket));
    open.peer = address_text(remote);
    by_peer_[open.peer] = id;
    open.stream = G_OBJECT(stream);
    open.gone = new Gone{this, id};
    g_object_weak_ref(open.stream, on_gone, open.gone);
    // libsoup starts the first request at once (request-started), which
    // arms the header deadline.
    soup_server_accept_iostream(soup_, stream, local, remote, nullptr);
    g_object_unref(stream);
    if (local) g_object_unref(local);
    if (remote) g_object_unref(remote);
}

void Connections::on_gone(gpointer data, GObject*) {
    auto* ref = static_cast<Gone*>(data);
    Connections* self = ref->self;
    const auto it = self->open_.find(ref->id);
    delete ref;
    if (it == self->open_.end()) return;
    if (it->second.deadline) g_source_remove(it->second.deadline);
    const auto peer = self->by_peer_.find(it->second.peer);
    if (peer != self->by_peer_.end() && peer->second == it->first) self->by_peer_.erase(peer);
    g_object_unref(it->second.socket);
    self->open_.erase(it);
}

Connections::Open* Connections::find(SoupServerMessage* msg) {
    const auto peer = by_peer_.find(address_text(soup_server_message_get_remote_address(msg)));
    if (peer == by_peer_.end()) return nullptr;
    const auto it = open_.find(peer->second);
    return it == open_.end() ? nullptr : &it->second;
}

void Connections::arm(std::uint64_t id, Open& open, int seconds, const char* waiting_for) {
    if (open.deadline) g_source_remove(open.deadline);
    open.waiting_for = waiting_for;
    open.deadline = g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(seconds) * 1000u, on_deadline,
                                       new DeadlineRef{this, id}, [](gpointer p) { delete static_cast<DeadlineRef*>(p); });
}

void Connections::on_request_started(SoupServer*, SoupServerMessage* msg, gpointer data) {
    auto* self = static_cast<Connections*>(data);
    Open* open = self->find(msg);
    if (!open) return;
    const std::uint64_t id = self->by_peer_[open->peer];
    ++open->requests;
    if (open->requests == 1) self->arm(id, *open, self->limits_.header_timeout_s, "request headers");
    else self->arm(id, *open, self->limits_.idle_timeout_s, kNextRequest);
    g_signal_connect(msg, "got-headers", G_CALLBACK(on_got_headers), self);
    g_signal_connect(msg, "got-body", G_CALLBACK(on_got_body), self);
}

void Connections::on_got_headers(SoupServerMessage* msg, gpointer data) {
    auto* self = static_cast<Connections*>(data);
    if (Open* open = self->find(msg)) self->arm(self->by_peer_[open->peer], *open, self->limits_.body_timeout_s, "the request body");
}

void Connections::on_got_body(SoupServerMessage* msg, gpointer data) {
    auto* self = static_cast<Connections*>(data);
    if (Open* open = self->find(msg)) self->arm(self->by_peer_[open->peer], *open, self->limits_.body_timeout_s, "the answer to be read");
}

gboolean Connections::on_deadline(gpointer data) {
    auto* ref = static_cast<DeadlineRef*>(data);
    const auto it = ref->self->open_.find(ref->id);
    if (it == ref->self->open_.end()) return G_SOURCE_REMOVE;
    Open& open = it->second;
    open.deadline = 0;
    // An idle keep-alive connection is closed without a word in the log.
    if (open.waiting_for != kNextRequest)
        std::fprintf(stderr, "closed a connection from %s: timed out waiting for %s\n", open.peer.c_str(), open.waiting_for);
    // libsoup sees the end of the stream, drops the connection and the
    // stream goes (on_gone).
    g_socket_shutdown(open.socket, TRUE, TRUE, nullptr);
    return G_SOURCE_REMOVE;
}

}  // namespace pexo::server
