// pexo-bundle-serve --port N
// Serves the embedded bundle over HTTP on 127.0.0.1 with the same lookup as
// the desktop shell, for browser tests and for previewing the front-end.
#include "core/asset_table.hpp"
#include "core/content_policy.hpp"
#include "platform/glib_bytes.hpp"

#include <libsoup/soup.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void handle(SoupServer*, SoupServerMessage* msg, const char*, GHashTable*, gpointer) {
    const char* method = soup_server_message_get_method(msg);
    if (g_strcmp0(method, "GET") != 0 && g_strcmp0(method, "HEAD") != 0) {
        soup_server_message_set_status(msg, SOUP_STATUS_METHOD_NOT_ALLOWED, nullptr);
        return;
    }
    // The path as sent, still percent-encoded: the lookup decodes it once.
    GUri* uri = soup_server_message_get_uri(msg);
    const char* raw = g_uri_get_path(uri);
    auto asset = pexo::lookup(pexo::embedded_bundle(), raw ? raw : "/");
    if (!asset) {
        soup_server_message_set_status(msg, SOUP_STATUS_INTERNAL_SERVER_ERROR, nullptr);
        return;
    }
    GBytes* bytes = to_gbytes(std::move(asset->body));
    const std::string type(asset->content_type);
    soup_message_headers_replace(soup_server_message_get_response_headers(msg), "Cache-Control", "no-store");
    soup_message_headers_replace(soup_server_message_get_response_headers(msg), "Content-Security-Policy",
                                 std::string(pexo::content_security_policy()).c_str());
    soup_server_message_set_status(msg, SOUP_STATUS_OK, nullptr);
    soup_server_message_set_response(msg, type.c_str(), SOUP_MEMORY_COPY, nullptr, 0);
    soup_message_body_append_bytes(soup_server_message_get_response_body(msg), bytes);
    g_bytes_unref(bytes);
}

}  // namespace

int main(int argc, char** argv) {
    long port = -1;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--port") port = std::strtol(argv[i + 1], nullptr, 10);
    }
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "usage: pexo-bundle-serve --port N   (0 picks a free port)\n");
        return 2;
    }
    SoupServer* server = soup_server_new("server-header", "pexo-bundle-serve", nullptr);
    soup_server_add_handler(server, nullptr, handle, nullptr, nullptr);
    GInetAddress* loopback = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
    GSocketAddress* address = g_inet_socket_address_new(loopback, static_cast<guint16>(port));
    GError* error = nullptr;
    if (!soup_server_listen(server, address, static_cast<SoupServerListenOptions>(0), &error)) {
        std::fprintf(stderr, "pexo-bundle-serve: cannot listen on 127.0.0.1:%ld: %s\n", port, error->message);
        return 1;
    }
    g_object_unref(address);
    g_object_unref(loopback);
    GSList* uris = soup_server_get_uris(server);
    for (GSList* u = uris; u; u = u->next) {
        char* s = g_uri_to_string(static_cast<GUri*>(u->data));
        std::printf("pexo-bundle-serve: listening on %s\n", s);
        g_free(s);
    }
    std::fflush(stdout);
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(loop);
    return 0;
}
