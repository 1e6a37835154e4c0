// pexo-account-server: the school's account server (libsoup 3 + SQLite).
//
//   pexo-account-server [--db FILE] [--port N] [--listen-lan] [--allow-origin ORIGIN]...
//   pexo-account-server --version
//   pexo-account-server [--db FILE] --add-school NAME --town TOWN
//   pexo-account-server [--db FILE] --add-tutor USERNAME --subject NAME --class ID
//   pexo-account-server [--db FILE] --publish-exam --kind country|school|teacher --class ID --subject ID
//                       --name NAME --start-date YYYY-MM-DD --mcqs JSON [--school ID] [--tutor ID]
//
// This file reads the options, runs an admin command, or turns each libsoup
// message into a Request record and the Response record back; the request
// handling is in http/ and handlers/, the store in db/.
#include "admin/admin.hpp"
#include "db/database.hpp"
#include "handlers/routes.hpp"
#include "http/api.hpp"

#include <glib-unix.h>
#include <libsoup/soup.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using pexo::server::Api;
using pexo::server::Response;

struct Server {
    Api* api;
};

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

constexpr const char* kTooLarge = "pexo-too-large";

// Stops keeping the body of a request that is over the limit; the handler
// then answers 413 without looking at it.
void mark_too_large(SoupServerMessage* msg) {
    g_object_set_data(G_OBJECT(msg), kTooLarge, GINT_TO_POINTER(1));
    SoupMessageBody* body = soup_server_message_get_request_body(msg);
    soup_message_body_set_accumulate(body, FALSE);
    soup_message_body_truncate(body);
}

bool is_too_large(SoupServerMessage* msg) { return g_object_get_data(G_OBJECT(msg), kTooLarge) != nullptr; }

// Counts the body as it arrives (also for chunked bodies with no length).
void on_got_chunk(SoupServerMessage* msg, GBytes* chunk, gpointer) {
    auto* total = static_cast<goffset*>(g_object_get_data(G_OBJECT(msg), "pexo-body-bytes"));
    if (!total || is_too_large(msg)) return;
    *total += static_cast<goffset>(g_bytes_get_size(chunk));
    if (*total > static_cast<goffset>(pexo::server::kMaxBodyBytes)) mark_too_large(msg);
}

// Called once the headers are in, before the body is read. An announced body
// over the limit is refused here: a client that sent "Expect: 100-continue"
// gets the 413 at once and sends nothing; any other client's body is read
// and thrown away, not kept.
void early_handler(SoupServer*, SoupServerMessage* msg, const char*, GHashTable*, gpointer data) {
    auto* server = static_cast<Server*>(data);
    SoupMessageHeaders* headers = soup_server_message_get_request_headers(msg);
    if (soup_message_headers_get_encoding(headers) != SOUP_ENCODING_CONTENT_LENGTH) return;
    if (soup_message_headers_get_content_length(headers) <= static_cast<goffset>(pexo::server::kMaxBodyBytes)) return;
    mark_too_large(msg);
    const char* origin = header(msg, "Origin");
    send(msg, server->api->too_large(origin ? origin : ""));
    soup_message_headers_replace(soup_server_message_get_response_headers(msg), "Connection", "close");
}

void handler(SoupServer*, SoupServerMessage* msg, const char*, GHashTable*, gpointer data) {
    auto* server = static_cast<Server*>(data);
    GUri* uri = soup_server_message_get_uri(msg);
    pexo::server::Request request;
    request.method = soup_server_message_get_method(msg);
    request.path = g_uri_get_path(uri);
    if (const char* query = g_uri_get_query(uri)) request.query = query;
    request.body_too_large = is_too_large(msg);
    if (!request.body_too_large) {
        GBytes* bytes = soup_message_body_flatten(soup_server_message_get_request_body(msg));
        gsize size = 0;
        const auto* raw = static_cast<const char*>(g_bytes_get_data(bytes, &size));
        if (raw) request.body.assign(raw, size);
        g_bytes_unref(bytes);
    }
    if (const char* type = header(msg, "Content-Type")) request.content_type = type;
    if (const char* origin = header(msg, "Origin")) request.origin = origin;
    send(msg, server->api->handle(request));
}

// Access log: method, path without its query, status, time. Never the query
// string or the body, which carry secrets.
void on_request_started(SoupServer*, SoupServerMessage* msg, gpointer) {
    auto* started = g_new(gint64, 1);
    *started = g_get_monotonic_time();
    g_object_set_data_full(G_OBJECT(msg), "pexo-started", started, g_free);
    g_object_set_data_full(G_OBJECT(msg), "pexo-body-bytes", g_new0(goffset, 1), g_free);
    g_signal_connect(msg, "got-chunk", G_CALLBACK(on_got_chunk), nullptr);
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
    std::vector<std::string> origins;
    for (char** p = o.origins; p && *p; ++p) origins.emplace_back(*p);
    Api api(db, std::move(origins), pexo::server::api_routes());
    Server server{&api};

    SoupServer* soup = soup_server_new("server-header", "pexo-account-server", nullptr);
    soup_server_add_early_handler(soup, nullptr, early_handler, &server, nullptr);
    soup_server_add_handler(soup, nullptr, handler, &server, nullptr);
    g_signal_connect(soup, "request-started", G_CALLBACK(on_request_started), nullptr);
    g_signal_connect(soup, "request-finished", G_CALLBACK(on_request_finished), nullptr);
    g_signal_connect(soup, "request-aborted", G_CALLBACK(on_request_finished), nullptr);

    GError* error = nullptr;
    const auto port = static_cast<guint>(o.port);
    const gboolean listening =
        o.listen_lan ? soup_server_listen_all(soup, port, static_cast<SoupServerListenOptions>(0), &error)
                     : soup_server_listen_local(soup, port, SOUP_SERVER_LISTEN_IPV4_ONLY, &error);
    if (!listening) {
        std::fprintf(stderr, "pexo-account-server: cannot listen on port %d: %s\n", o.port, error->message);
        g_error_free(error);
        g_object_unref(soup);
        return 1;
    }
    int bound = o.port;
    GSList* uris = soup_server_get_uris(soup);
    if (uris) bound = g_uri_get_port(static_cast<GUri*>(uris->data));
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    std::printf("pexo-account-server listening on http://%s:%d/SERVER/api_v3/\n", o.listen_lan ? "0.0.0.0" : "127.0.0.1",
                bound);
    std::fflush(stdout);

    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_unix_signal_add(SIGINT, on_signal, loop);
    g_unix_signal_add(SIGTERM, on_signal, loop);
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    soup_server_disconnect(soup);
    g_object_unref(soup);
    return 0;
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
