// GTK 3 / WebKitGTK 4.1 backend of the shell.
#include "core/asset_table.hpp"
#include "core/bridge.hpp"
#include "core/config.hpp"
#include "core/content_policy.hpp"
#include "core/links.hpp"
#include "core/navigation.hpp"
#include "core/prelude.hpp"
#include "core/store_aside.hpp"
#include "platform/glib_bytes.hpp"
#include "platform/gtk/speech_gtk.hpp"
#include "platform/shell.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <memory>
#include <string>

extern "C" const unsigned char pexo_window_icon[];
extern "C" const std::size_t pexo_window_icon_size;

namespace pexo {
namespace {

struct Shell {
    ShellOptions options;
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
    int restarts = 0;
    std::unique_ptr<SystemSpeech> speech;
    std::unique_ptr<Bridge> bridge;
};

std::string str(const char* s) { return s ? s : ""; }

void open_if_allowed(Shell& shell, std::string_view url) {
    if (!may_open_externally(url)) {
        std::fprintf(stderr, "%s: refused to open %.*s\n", config::kProgramName.data(),
                     static_cast<int>(std::min<std::size_t>(url.size(), 200)), url.data());
        return;
    }
    if (shell.options.open_external) shell.options.open_external(url);
}

// ---- scheme handler: the bundle on pexo://app -------------------------

void on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
    const auto& shell = *static_cast<Shell*>(data);
    const std::string uri = str(webkit_uri_scheme_request_get_uri(request));
    if (!is_internal_url(uri)) {
        GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "unknown host");
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    auto asset = lookup(embedded_bundle(), std::string_view(uri).substr(kOrigin.size()));
    if (!asset) {
        GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, "the bundle is damaged");
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    if (shell.options.on_asset) shell.options.on_asset(*asset);
    GBytes* bytes = to_gbytes(std::move(asset->body));
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    WebKitURISchemeResponse* response =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
    const std::string type(asset->content_type);
    webkit_uri_scheme_response_set_content_type(response, type.c_str());
    // Without the header too, fetch/XHR see a null content type.
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", type.c_str());
    if (shell.options.content_policy)
        soup_message_headers_append(headers, "Content-Security-Policy", std::string(content_security_policy()).c_str());
    webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
    webkit_uri_scheme_response_set_status(response, 200, nullptr);
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
    g_bytes_unref(bytes);
}

// ---- bridge ---------------------------------------------------------------
//
// The page's bridge lives in the top frame of the internal origin only. The
// engine does not tell a message handler which frame posted, so the handlers
// are registered in a script world of their own, and the only script that
// runs in that world is the relay below, injected into the top frame of the
// internal origin. It passes the page's calls (events on the document) to
// the handlers and their answers back. Embedded frames, whatever their
// origin, have no handler in any world they can reach.

constexpr const char* kBridgeWorld = "pexo-bridge";

constexpr std::string_view kRelay = R"JS(
(function () {
  'use strict';
  var handlers = window.webkit && window.webkit.messageHandlers;
  if (!handlers) return;
  document.addEventListener('pexo:call', function (ev) {
    var call;
    try { call = JSON.parse(String(ev.detail)); } catch (e) { return; }
    if (!Array.isArray(call) || typeof call[1] !== 'string') return;
    if (call[0] !== '__BRIDGE__' && call[0] !== '__OPEN__') return;
    Promise.resolve(handlers[call[0]].postMessage(call[1])).then(function (answer) {
      if (typeof answer === 'string') document.dispatchEvent(new CustomEvent('pexo:answer', { detail: answer }));
    }, function () {});
  });
})();
)JS";

// The page's side of the relay: post(channel, text, deliver).
constexpr std::string_view kPostJs = R"JS((function () {
    var waiting = null;
    document.addEventListener('pexo:answer', function (ev) {
      if (waiting && typeof ev.detail === 'string') waiting(ev.detail);
    });
    return function (channel, text, deliver) {
      if (channel === '__BRIDGE__') waiting = deliver;
      document.dispatchEvent(new CustomEvent('pexo:call', { detail: JSON.stringify([channel, text]) }));
    };
  })())JS";

std::string with_channels(std::string_view js) {
    std::string out(js);
    for (auto [from, to] : {std::pair{std::string_view("__BRIDGE__"), kBridgeChannel},
                            std::pair{std::string_view("__OPEN__"), kOpenChannel}}) {
        for (auto pos = out.find(from); pos != std::string::npos; pos = out.find(from, pos + to.size())) {
            out.replace(pos, from.size(), to);
        }
    }
    return out;
}

bool view_is_internal(WebKitWebView* view) { return is_internal_url(str(webkit_web_view_get_uri(view))); }

gboolean on_bridge_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                           gpointer data) {
    auto& shell = *static_cast<Shell*>(data);
    if (!view_is_internal(shell.view) || !jsc_value_is_string(message)) {
        webkit_script_message_reply_return_error_message(reply, "the bridge is not available here");
        return TRUE;
    }
    char* text = jsc_value_to_string(message);
    JSCContext* context = jsc_value_get_context(message);
    webkit_script_message_reply_ref(reply);
    g_object_ref(context);
    shell.bridge->receive(text, [reply, context](std::string envelope) {
        JSCValue* value = jsc_value_new_string(context, envelope.c_str());
        webkit_script_message_reply_return_value(reply, value);
        g_object_unref(value);
        webkit_script_message_reply_unref(reply);
        g_object_unref(context);
    });
    g_free(text);
    return TRUE;
}

gboolean on_open_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                         gpointer data) {
    auto& shell = *static_cast<Shell*>(data);
    if (view_is_internal(shell.view) && jsc_value_is_string(message)) {
        char* url = jsc_value_to_string(message);
        open_if_allowed(shell, url);
        g_free(url);
    }
    JSCValue* nothing = jsc_value_new_undefined(jsc_value_get_context(message));
    webkit_script_message_reply_return_value(reply, nothing);
    g_object_unref(nothing);
    return TRUE;
}

// ---- navigation policy ---------------------------------------------------
//
// Every navigation is decided by pexo::decide_navigation before it starts.
// The engine's navigation actions do not say which frame navigates, so they
// are asked as AnyFrame; the top frame's document is asked again, as
// TopFrame, when its answer is in and before it is shown (the only step at
// which the engine names the top frame). Addresses that no frame may show
// never start; the video hosts' pages are the only outside documents that
// reach the second question.

void apply(Shell& shell, WebKitPolicyDecision* decision, NavigationDecision verdict, const std::string& uri) {
    if (verdict == NavigationDecision::Allow) {
        webkit_policy_decision_use(decision);
        return;
    }
    webkit_policy_decision_ignore(decision);
    if (verdict == NavigationDecision::OpenExternally) open_if_allowed(shell, uri);
}

bool clicked_by_user(WebKitNavigationAction* action) {
    return webkit_navigation_action_is_user_gesture(action) &&
           webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
    auto& shell = *static_cast<Shell*>(data);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
        if (!webkit_response_policy_decision_is_main_frame_main_resource(response)) return FALSE;
        const std::string uri = str(webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response)));
        apply(shell, decision, decide_navigation(uri, NavigationKind::TopFrame), uri);
        return TRUE;
    }
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const std::string uri = str(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
    NavigationKind kind;
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        kind = webkit_navigation_action_is_user_gesture(action) ? NavigationKind::NewWindowByUser
                                                                : NavigationKind::NewWindow;
    } else {
        kind = clicked_by_user(action) ? NavigationKind::AnyFrameByUser : NavigationKind::AnyFrame;
    }
    apply(shell, decision, decide_navigation(uri, kind), uri);
    return TRUE;
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    auto& shell = *static_cast<Shell*>(data);
    if (event == WEBKIT_LOAD_FINISHED && shell.options.on_load_finished) shell.options.on_load_finished();
}

GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction* action, gpointer data) {
    auto& shell = *static_cast<Shell*>(data);
    const std::string uri = str(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
    const auto kind = webkit_navigation_action_is_user_gesture(action) ? NavigationKind::NewWindowByUser
                                                                        : NavigationKind::NewWindow;
    if (decide_navigation(uri, kind) == NavigationDecision::OpenExternally) open_if_allowed(shell, uri);
    return nullptr;  // never a second window
}

gboolean on_script_dialog(WebKitWebView*, WebKitScriptDialog*, gpointer) { return TRUE; }

gboolean on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                   gpointer data) {
    auto& shell = *static_cast<Shell*>(data);
    std::fprintf(stderr, "%s: the web process ended (%s)\n", config::kProgramName.data(),
                 reason == WEBKIT_WEB_PROCESS_CRASHED ? "crashed" : "exceeded its memory limit");
    if (reason != WEBKIT_WEB_PROCESS_TERMINATED_BY_API && shell.restarts < config::kMaxWebProcessRestarts) {
        ++shell.restarts;
        webkit_web_view_load_uri(view, kStartUrl.data());
    }
    return TRUE;
}

// ---- window -------------------------------------------------------------

GdkPixbuf* window_icon() {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (!loader) return nullptr;
    GdkPixbuf* icon = nullptr;
    if (gdk_pixbuf_loader_write(loader, pexo_window_icon,
                                static_cast<gsize>(pexo_window_icon_size), nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
        icon = gdk_pixbuf_loader_get_pixbuf(loader);
        if (icon) g_object_ref(icon);
    }
    g_object_unref(loader);
    return icon;
}

std::vector<std::string> preferred_languages() {
    // The process locale (LC_ALL, LC_CTYPE or LANG, as the engine itself
    // would read it), as a BCP 47 tag: "fr_FR.UTF-8" -> "fr-FR".
    std::string locale = str(setlocale(LC_CTYPE, nullptr));
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {"en-US"};
    for (auto& c : locale) {
        if (c == '_') c = '-';
    }
    return {locale};
}

WebKitWebContext* make_context(Shell& shell) {
    const std::string id(config::kAppId);
    const std::string data_dir = shell.options.data_dir.empty()
                                     ? std::string(g_get_user_data_dir()) + "/" + id
                                     : shell.options.data_dir;
    const std::string cache_dir = shell.options.cache_dir.empty()
                                      ? std::string(g_get_user_cache_dir()) + "/" + id
                                      : shell.options.cache_dir;
    pexo::set_web_data_dir(data_dir);
    WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
        "base-data-directory", data_dir.c_str(), "base-cache-directory", cache_dir.c_str(), nullptr);
    if (!shell.options.http_proxy.empty()) {
        WebKitNetworkProxySettings* proxy = webkit_network_proxy_settings_new(nullptr, nullptr);
        webkit_network_proxy_settings_add_proxy_for_scheme(proxy, "http", shell.options.http_proxy.c_str());
        webkit_website_data_manager_set_network_proxy_settings(manager, WEBKIT_NETWORK_PROXY_MODE_CUSTOM, proxy);
        webkit_network_proxy_settings_free(proxy);
    }
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
    g_object_unref(manager);

    webkit_web_context_register_uri_scheme(context, kScheme.data(), on_scheme_request, &shell, nullptr);

    const auto langs = preferred_languages();
    std::vector<const char*> c_langs;
    for (const auto& l : langs) c_langs.push_back(l.c_str());
    c_langs.push_back(nullptr);
    webkit_web_context_set_preferred_languages(context, c_langs.data());
    return context;
}

void add_handler(WebKitUserContentManager* manager, std::string_view channel, GCallback callback, Shell& shell) {
    const std::string name(channel);
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, name.c_str(), kBridgeWorld);
    g_signal_connect(manager, ("script-message-with-reply-received::" + name).c_str(), callback, &shell);
}

WebKitUserContentManager* make_content_manager(Shell& shell) {
    WebKitUserContentManager* manager = webkit_user_content_manager_new();
    add_handler(manager, kBridgeChannel, G_CALLBACK(on_bridge_message), shell);
    add_handler(manager, kOpenChannel, G_CALLBACK(on_open_message), shell);

    const std::string origin_pattern = std::string(kOrigin) + "/*";
    const char* allow[] = {origin_pattern.c_str(), nullptr};
    const std::string relay = with_channels(kRelay);
    WebKitUserScript* relay_script =
        webkit_user_script_new_for_world(relay.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kBridgeWorld, allow, nullptr);
    webkit_user_content_manager_add_script(manager, relay_script);
    webkit_user_script_unref(relay_script);

    const std::string prelude = page_prelude(with_channels(kPostJs), shell.bridge->speaks());
    WebKitUserScript* script =
        webkit_user_script_new(prelude.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);
    return manager;
}

WebKitWebView* make_view(Shell& shell, WebKitWebContext* context) {
    WebKitUserContentManager* content = make_content_manager(shell);
    WebKitWebsitePolicies* policies = webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);
    WebKitSettings* settings = webkit_settings_new_with_settings(
        "javascript-can-open-windows-automatically", FALSE, "enable-developer-extras", shell.options.automation,
        "enable-write-console-messages-to-stdout", shell.options.automation, "media-playback-requires-user-gesture",
        FALSE, "hardware-acceleration-policy", WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER, nullptr);
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                              content, "website-policies", policies, "settings", settings,
                                              "is-controlled-by-automation", shell.options.automation, nullptr));
    g_object_unref(settings);
    g_object_unref(policies);
    g_object_unref(content);

    g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), &shell);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), &shell);
    g_signal_connect(view, "create", G_CALLBACK(on_create), &shell);
    g_signal_connect(view, "script-dialog", G_CALLBACK(on_script_dialog), &shell);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), &shell);
    return view;
}

WebKitWebView* on_automation_create_view(WebKitAutomationSession*, gpointer data) {
    return static_cast<Shell*>(data)->view;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, config::kProgramName.data());
    webkit_application_info_set_version(info, PEXO_VERSION_MAJOR, PEXO_VERSION_MINOR, PEXO_VERSION_PATCH);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_view), data);
}

}  // namespace

int run_shell(const ShellOptions& options) {
    g_set_prgname(config::kProgramName.data());
    g_set_application_name(config::kDescription.data());
    if (!gtk_init_check(nullptr, nullptr)) {
        std::fprintf(stderr, "%s: cannot start: no display could be opened for the window\n",
                     config::kProgramName.data());
        return 1;
    }

    Shell shell;
    shell.options = options;
    // The engine's own speech has English voices only; the system's
    // espeak-ng speaks French too.
    shell.speech = SystemSpeech::create();
    shell.bridge = std::make_unique<Bridge>(shell.speech.get(), options.on_speech);
    WebKitWebContext* context = make_context(shell);
    if (options.automation) {
        webkit_web_context_set_automation_allowed(context, TRUE);
        g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), &shell);
    }
    shell.view = make_view(shell, context);
    if (!shell.view) {
        std::fprintf(stderr, "%s: cannot start: the web view could not be created\n", config::kProgramName.data());
        g_object_unref(context);
        return 1;
    }

    shell.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_set_name(shell.window, config::kWindowLabel.data());
    gtk_window_set_role(GTK_WINDOW(shell.window), config::kWindowLabel.data());
    gtk_window_set_title(GTK_WINDOW(shell.window), config::kWindowTitle.data());
    gtk_window_set_default_size(GTK_WINDOW(shell.window), config::kWindowWidth, config::kWindowHeight);
    gtk_window_set_resizable(GTK_WINDOW(shell.window), TRUE);
    if (GdkPixbuf* icon = window_icon()) {
        gtk_window_set_icon(GTK_WINDOW(shell.window), icon);
        gtk_window_set_default_icon(icon);
        g_object_unref(icon);
    }
    gtk_container_add(GTK_CONTAINER(shell.window), GTK_WIDGET(shell.view));
    g_signal_connect(shell.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    g_signal_connect_swapped(shell.view, "close", G_CALLBACK(gtk_widget_destroy), shell.window);

    webkit_web_view_load_uri(shell.view, kStartUrl.data());
    gtk_widget_show_all(shell.window);
    gtk_window_present(GTK_WINDOW(shell.window));
    gtk_widget_grab_focus(GTK_WIDGET(shell.view));

    gtk_main();
    g_object_unref(context);
    return 0;
}

void open_with_system(std::string_view url) {
    const std::string u(url);
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri(u.c_str(), nullptr, &error)) {
        std::fprintf(stderr, "%s: cannot open %s: %s\n", config::kProgramName.data(), u.c_str(),
                     error ? error->message : "no handler");
        g_clear_error(&error);
    }
}

}  // namespace pexo
