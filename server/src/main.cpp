// pexo-account-server: the school's account server (libsoup 3 + SQLite).
//
//   pexo-account-server [--db FILE] [--port N] [--listen-lan] [--allow-origin ORIGIN]...
//                       [--tls-cert FILE --tls-key FILE] [--max-connections N] [--header-timeout S]
//                       [--idle-timeout S] [--body-timeout S] [--signup-limit N] [--refusal-limit N]
//   pexo-account-server --version
//   pexo-account-server [--db FILE] --add-school NAME --town TOWN
//   pexo-account-server [--db FILE] --add-tutor USERNAME --subject NAME --class ID
//   pexo-account-server [--db FILE] --publish-exam --kind country|school|teacher --class ID --subject ID
//                       --name NAME --start-date YYYY-MM-DD --mcqs JSON [--school ID] [--tutor ID]
//
// This file reads the options, runs an admin command, or turns each libsoup
// message into a Request record and the Response record back; the request
// handling is in http/ and handlers/, the store in db/, the listening socket
// and the connections' limits in net/.
#include "admin/admin.hpp"
#include "db/database.hpp"
#include "handlers/routes.hpp"
#include "http/api.hpp"
#include "net/connections.hpp"

#include <glib-unix.h>
#include <libsoup/soup.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using pexo::server::Api;
using pexo::server::Response;

// The bodies being received, all requests together, may hold this much
// memory; a body that would go over it is refused 503 and dropped.
constexpr goffset kBodyBudgetBytes = 256 * 1024 * 1024;

struct Server {
    Api* api;
    goffset body_bytes = 0;  // held by the requests being received
};

struct BodyCount {
    Server* server;
    goffset bytes = 0;    // this request's body so far
    goffset limit = 0;    // its route's limit
    bool held = true;     // the body is kept (not over a limit)
};

void release_body(gpointer data) {
    auto* count = static_cast<BodyCount*>(data);
    if (count->held) count->server->body_bytes -= count->bytes;
    delete count;
}

void send(SoupServerMessage* msg, const Response& response) {
    SoupMessageHeaders* headers = soup_server_message_get_response_headers(msg);
    for (const auto& [name, value] : response.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
    soup_server_message_set_status(msg, static_cast<guint>(response.status), nullptr);
    if (response.body) {
        const std::string text = response.body->dump();
        soup_server_message_set_response(msg, "application/json; charset=utf-8", SOUP_MEMORY_COPY, text.data(),
                                         text.size());
    }
}

const char* header(SoupServerMessage* msg, const char* name) {
    return soup_message_headers_get_one(soup_server_message_get_request_headers(msg), name);
}

constexpr const char* kBodyCount = "pexo-body-count";
constexpr const char* kTooLarge = "pexo-too-large";
constexpr const char* kBusy = "pexo-busy";

BodyCount* body_count(SoupServerMessage* msg) {
    return static_cast<BodyCount*>(g_object_get_data(G_OBJECT(msg), kBodyCount));
}

// Stops keeping the body of a request (over its limit, or over the budget
// of all bodies); the handler then answers without looking at it.
void drop_body(SoupServerMessage* msg, const char* why) {
    g_object_set_data(G_OBJECT(msg), why, GINT_TO_POINTER(1));
    SoupMessageBody* body = soup_server_message_get_request_body(msg);
    soup_message_body_set_accumulate(body, FALSE);
    soup_message_body_truncate(body);
    if (BodyCount* count = body_count(msg); count && count->held) {
        count->server->body_bytes -= count->bytes;
        count->held = false;
    }
}

bool flagged(SoupServerMessage* msg, const char* why) { return g_object_get_data(G_OBJECT(msg), why) != nullptr; }

// Counts the body as it arrives (also for chunked bodies with no length).
void on_got_chunk(SoupServerMessage* msg, GBytes* chunk, gpointer) {
    BodyCount* count = body_count(msg);
    if (!count || !count->held) return;
    const auto size = static_cast<goffset>(g_bytes_get_size(chunk));
    count->bytes += size;
    count->server->body_bytes += size;
    if (count->bytes > count->limit) drop_body(msg, kTooLarge);
    else if (count->server->body_bytes > kBodyBudgetBytes) drop_body(msg, kBusy);
}

void answer_early(SoupServerMessage* msg, Response response) {
    send(msg, response);
    soup_message_headers_replace(soup_server_message_get_response_headers(msg), "Connection", "close");
}

// Called once the headers are in, before the body is read: sets the body's
// limit from its route. An announced body over it is refused here: a client
// that sent "Expect: 100-continue" gets the 413 at once and sends nothing;
// any other client's body is read and thrown away, not kept.
void early_handler(SoupServer*, SoupServerMessage* msg, const char*, GHashTable*, gpointer data) {
    auto* server = static_cast<Server*>(data);
    GUri* uri = soup_server_message_get_uri(msg);
    auto* count = new BodyCount{server};
    count->limit = static_cast<goffset>(server->api->body_limit(soup_server_message_get_method(msg), g_uri_get_path(uri)));
    g_object_set_data_full(G_OBJECT(msg), kBodyCount, count, release_body);
    g_signal_connect(msg, "got-chunk", G_CALLBACK(on_got_chunk), nullptr);

    SoupMessageHeaders* headers = soup_server_message_get_request_headers(msg);
    if (soup_message_headers_get_encoding(headers) != SOUP_ENCODING_CONTENT_LENGTH) return;
    const goffset length = soup_message_headers_get_content_length(headers);
    const char* origin = header(msg, "Origin");
    if (length > count->limit) {
        drop_body(msg, kTooLarge);
        answer_early(msg, server->api->too_large(origin ? origin : ""));
    } else if (server->body_bytes + length > kBodyBudgetBytes) {
        drop_body(msg, kBusy);
        answer_early(msg, server->api->busy(origin ? origin : ""));
    }
}

void handler(SoupServer*, SoupServerMessage* msg, const char*, GHashTable*, gpointer data) {
    auto* server = static_cast<Server*>(data);
    GUri* uri = soup_server_message_get_uri(msg);
    pexo::server::Request request;
    request.method = soup_server_message_get_method(msg);
    request.path = g_uri_get_path(uri);
    if (const char* query = g_uri_get_query(uri)) request.query = query;
    if (flagged(msg, kBusy)) {
        const char* origin = header(msg, "Origin");
        answer_early(msg, server->api->busy(origin ? origin : ""));
        return;
    }
    request.body_too_large = flagged(msg, kTooLarge);
    if (!request.body_too_large) {
        GBytes* bytes = soup_message_body_flatten(soup_server_message_get_request_body(msg));
        gsize size = 0;
        const auto* raw = static_cast<const char*>(g_bytes_get_data(bytes, &size));
        if (raw) request.body.assign(raw, size);
        g_bytes_unref(bytes);
    }
    if (const char* type = header(msg, "Content-Type")) request.content_type = type;
    if (const char* origin = header(msg, "Origin")) request.origin = origin;
    GSocketAddress* peer = soup_server_message_get_remote_address(msg);
    if (G_IS_INET_SOCKET_ADDRESS(peer)) {
        char* ip = g_inet_address_to_string(g_inet_socket_address_get_address(G_INET_SOCKET_ADDRESS(peer)));
        request.peer = ip;
        g_free(ip);
    }
    send(msg, server->api->handle(request));
}

// Access log: method, path without its query, status, time. Never the query
// string or the body, which carry secrets.
void on_request_started(SoupServer*, SoupServerMessage* msg, gpointer) {
    auto* started = g_new(gint64, 1);
    *started = g_get_monotonic_time();
    g_object_set_data_full(G_OBJECT(msg), "pexo-started", started, g_free);
}

void on_request_finished(SoupServer*, SoupServerMessage* msg, gpointer) {
    const auto* started = static_cast<const gint64*>(g_object_get_data(G_OBJECT(msg), "pexo-started"));
    const double ms = started ? static_cast<double>(g_get_monotonic_time() - *started) / 1000.0 : 0.0;
    GUri* uri = soup_server_message_get_uri(msg);
    std::fprintf(stderr, "%s %s %u %.1f ms\n", soup_server_message_get_method(msg), uri ? g_uri_get_path(uri) : "-",
                 soup_server_message_get_status(msg), ms);
}

gboolean on_signal(gpointer loop) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
}

struct Options {
    char* db = nullptr;
    int port = 8080;
    gboolean listen_lan = FALSE;
    char** origins = nullptr;
    char* add_school = nullptr;
    char* town = nullptr;
    char* add_tutor = nullptr;
    char* subject = nullptr;
    char* class_id = nullptr;
    gboolean publish_exam = FALSE;
    char* kind = nullptr;
    char* name = nullptr;
    char* start_date = nullptr;
    char* mcqs = nullptr;
    char* school = nullptr;
    char* tutor = nullptr;
    char* system = nullptr;
    gboolean version = FALSE;
    char* tls_cert = nullptr;
    char* tls_key = nullptr;
    pexo::server::ConnectionLimits limits;
    pexo::server::ApiLimits api_limits;
};

std::string str(const char* s) { return s ? s : ""; }

int run_admin(const Options& o, pexo::server::Database& db) {
    nlohmann::json result;
    try {
        const std::string system = o.system ? o.system : "2";
        if (o.add_school) {
            result = pexo::server::add_school(db, system, o.add_school, str(o.town));
        } else if (o.add_tutor) {
            result = pexo::server::add_tutor(db, system, o.add_tutor, str(o.subject), str(o.class_id));
        } else {
            pexo::server::ExamSpec e;
            e.system = system;
            e.kind = str(o.kind);
            e.class_id = str(o.class_id);
            e.subject = str(o.subject);
            e.name = str(o.name);
            e.start_date = str(o.start_date);
            e.mcqs = str(o.mcqs);
            e.school = str(o.school);
            e.tutor = str(o.tutor);
            result = pexo::server::publish_exam(db, e);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pexo-account-server: %s\n", e.what());
        return 2;
    }
    std::printf("%s\n", result.dump().c_str());
    return 0;
}

int serve(const Options& o, pexo::server::Database& db) {
    GTlsCertificate* tls = nullptr;
    if (o.tls_cert) {
        GError* error = nullptr;
        tls = g_tls_certificate_new_from_files(o.tls_cert, o.tls_key, &error);
        if (!tls) {
            std::fprintf(stderr, "pexo-account-server: cannot load the TLS certificate: %s\n", error->message);
            g_error_free(error);
            return 1;
        }
    }
    const long files = pexo::server::raise_file_limit();
    pexo::server::ConnectionLimits limits = o.limits;
    // Each connection holds one descriptor; the store, the log and libsoup
    // need a few more.
    if (files > 0 && limits.max_connections > files - 64) {
        limits.max_connections = static_cast<int>(std::max(1L, files - 64));
        std::fprintf(stderr, "pexo-account-server: at most %d connections (open files limited to %ld)\n",
                     limits.max_connections, files);
    }

    std::vector<std::string> origins;
    for (char** p = o.origins; p && *p; ++p) origins.emplace_back(*p);
    Api api(db, std::move(origins), pexo::server::api_routes(), o.api_limits);
    Server server{&api};

    SoupServer* soup = soup_server_new("server-header", "pexo-account-server", nullptr);
    soup_server_add_early_handler(soup, nullptr, early_handler, &server, nullptr);
    soup_server_add_handler(soup, nullptr, handler, &server, nullptr);
    g_signal_connect(soup, "request-started", G_CALLBACK(on_request_started), nullptr);
    g_signal_connect(soup, "request-finished", G_CALLBACK(on_request_finished), nullptr);
    g_signal_connect(soup, "request-aborted", G_CALLBACK(on_request_finished), nullptr);

    int status = 0;
    {
        pexo::server::Connections connections(soup, limits, tls);
        GError* error = nullptr;
        if (!connections.listen(o.listen_lan, o.port, &error)) {
            std::fprintf(stderr, "pexo-account-server: cannot listen on port %d: %s\n", o.port, error->message);
            g_error_free(error);
            status = 1;
        } else {
            std::printf("pexo-account-server listening on %s://%s:%d/SERVER/api_v3/\n", tls ? "https" : "http",
                        o.listen_lan ? "0.0.0.0" : "127.0.0.1", connections.port());
            std::fflush(stdout);
            GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
            g_unix_signal_add(SIGINT, on_signal, loop);
            g_unix_signal_add(SIGTERM, on_signal, loop);
            g_main_loop_run(loop);
            g_main_loop_unref(loop);
        }
    }
    g_object_unref(soup);
    if (tls) g_object_unref(tls);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    // Every text option is declared as a file name so that GLib keeps its bytes.
    const GOptionEntry entries[] = {
        {"db", 0, 0, G_OPTION_ARG_FILENAME, &o.db, "Database file (default pexo-account.sqlite)", "FILE"},
        {"port", 0, 0, G_OPTION_ARG_INT, &o.port, "Port (default 8080; 0 picks a free one)", "N"},
        {"listen-lan", 0, 0, G_OPTION_ARG_NONE, &o.listen_lan, "Listen on every interface, not only loopback", nullptr},
        {"allow-origin", 0, 0, G_OPTION_ARG_FILENAME_ARRAY, &o.origins, "Also allow this web origin (repeatable)", "ORIGIN"},
        {"add-school", 0, 0, G_OPTION_ARG_FILENAME, &o.add_school, "Add a school (with --town), then exit", "NAME"},
        {"town", 0, 0, G_OPTION_ARG_FILENAME, &o.town, "Town of the school", "TOWN"},
        {"add-tutor", 0, 0, G_OPTION_ARG_FILENAME, &o.add_tutor, "Add a tutor (with --subject, --class), then exit", "USERNAME"},
        {"subject", 0, 0, G_OPTION_ARG_FILENAME, &o.subject, "Subject name or id", "SUBJECT"},
        {"class", 0, 0, G_OPTION_ARG_FILENAME, &o.class_id, "Class id (1 to 12)", "ID"},
        {"publish-exam", 0, 0, G_OPTION_ARG_NONE, &o.publish_exam, "Publish a mock exam, then exit", nullptr},
        {"kind", 0, 0, G_OPTION_ARG_FILENAME, &o.kind, "Exam kind: country, school or teacher", "KIND"},
        {"name", 0, 0, G_OPTION_ARG_FILENAME, &o.name, "Exam name", "NAME"},
        {"start-date", 0, 0, G_OPTION_ARG_FILENAME, &o.start_date, "First day of the exam", "YYYY-MM-DD"},
        {"mcqs", 0, 0, G_OPTION_ARG_FILENAME, &o.mcqs, "JSON list of the exam's question ids", "JSON"},
        {"school", 0, 0, G_OPTION_ARG_FILENAME, &o.school, "School id (school exams)", "ID"},
        {"tutor", 0, 0, G_OPTION_ARG_FILENAME, &o.tutor, "Tutor id (teacher exams)", "ID"},
        {"system", 0, 0, G_OPTION_ARG_FILENAME, &o.system, "Education system id or name (default 2)", "ID"},
        {"version", 0, 0, G_OPTION_ARG_NONE, &o.version, "Print the version, then exit", nullptr},
        {"tls-cert", 0, 0, G_OPTION_ARG_FILENAME, &o.tls_cert, "Serve HTTPS with this PEM certificate (with --tls-key)", "FILE"},
        {"tls-key", 0, 0, G_OPTION_ARG_FILENAME, &o.tls_key, "PEM private key of the certificate", "FILE"},
        {"max-connections", 0, 0, G_OPTION_ARG_INT, &o.limits.max_connections,
         "Open connections at most; more are answered 503 (default 768)", "N"},
        {"header-timeout", 0, 0, G_OPTION_ARG_INT, &o.limits.header_timeout_s,
         "Seconds a new connection has to send its request headers (default 10)", "S"},
        {"idle-timeout", 0, 0, G_OPTION_ARG_INT, &o.limits.idle_timeout_s,
         "Seconds a kept-alive connection may wait for its next request (default 15)", "S"},
        {"body-timeout", 0, 0, G_OPTION_ARG_INT, &o.limits.body_timeout_s,
         "Seconds to receive a request body, and to send an answer (default 60)", "S"},
        {"signup-limit", 0, 0, G_OPTION_ARG_INT, &o.api_limits.signups_per_minute,
         "Sign-ups per minute from one address (default 5)", "N"},
        {"refusal-limit", 0, 0, G_OPTION_ARG_INT, &o.api_limits.refusals_per_minute,
         "Refused secrets and sign-ups per minute from one address before it must wait (default 10)", "N"},
        {nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr},
    };
    GOptionContext* context = g_option_context_new("- the school account server of Pexo Zizurez Secondary");
    g_option_context_add_main_entries(context, entries, nullptr);
    GError* error = nullptr;
    if (!g_option_context_parse(context, &argc, &argv, &error) || argc > 1) {
        std::fprintf(stderr, "pexo-account-server: %s\n", error ? error->message : "unexpected argument");
        if (error) g_error_free(error);
        g_option_context_free(context);
        return 2;
    }
    g_option_context_free(context);
    if (o.version) {
        std::printf("pexo-account-server %s\n", PEXO_VERSION);
        return 0;
    }
    // Text options are taken as bytes (GLib would convert them from the
    // locale's charset, which fails for "Yaoundé" under the C locale); they
    // must be UTF-8.
    for (const char* text : {o.add_school, o.town, o.add_tutor, o.subject, o.class_id, o.kind, o.name, o.start_date,
                             o.mcqs, o.school, o.tutor, o.system}) {
        if (text && !g_utf8_validate(text, -1, nullptr)) {
            std::fprintf(stderr, "pexo-account-server: option values must be UTF-8 text\n");
            return 2;
        }
    }
    if ((o.tls_cert == nullptr) != (o.tls_key == nullptr)) {
        std::fprintf(stderr, "pexo-account-server: give --tls-cert and --tls-key together\n");
        return 2;
    }
    for (const int n : {o.limits.max_connections, o.limits.header_timeout_s, o.limits.idle_timeout_s,
                        o.limits.body_timeout_s, o.api_limits.signups_per_minute, o.api_limits.refusals_per_minute}) {
        if (n < 1 || n > 1000000) {
            std::fprintf(stderr, "pexo-account-server: limits and timeouts must be 1 to 1000000\n");
            return 2;
        }
    }
    if (o.port < 0 || o.port > 65535) {
        std::fprintf(stderr, "pexo-account-server: --port must be 0 to 65535\n");
        return 2;
    }
    const int commands = (o.add_school ? 1 : 0) + (o.add_tutor ? 1 : 0) + (o.publish_exam ? 1 : 0);
    if (commands > 1) {
        std::fprintf(stderr, "pexo-account-server: give one admin command at a time\n");
        return 2;
    }

    std::unique_ptr<pexo::server::Database> db;
    try {
        db = std::make_unique<pexo::server::Database>(o.db ? o.db : "pexo-account.sqlite");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pexo-account-server: %s\n", e.what());
        return 1;
    }
    return commands ? run_admin(o, *db) : serve(o, *db);
}
