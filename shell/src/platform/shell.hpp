// What a platform backend (GTK/WebKitGTK today; a Windows web view later)
// provides: one window with one web view on the internal origin, the
// bundle served through the platform's scheme handler, the command bridge,
// the link hook and the navigation policy. Everything it decides is asked
// of the portable core (asset_table, bridge, navigation, links, prelude):
// the backend moves the bridge's strings and applies navigation decisions.
#pragma once

#include "core/asset_table.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace pexo {

struct ShellOptions {
    // Web view profile (local store). Empty: the per-user XDG data and cache
    // directories named after the application id.
    std::string data_dir;
    std::string cache_dir;
    // Allow a WebDriver session to drive the window (test build only).
    bool automation = false;
    // An HTTP proxy for the web view's http:// requests (test build only:
    // it sends the account server's requests to a loopback server). Empty:
    // the system's settings.
    std::string http_proxy;
    // Hands an address to the operating system. Called only for addresses
    // that passed may_open_externally().
    std::function<void(std::string_view url)> open_external;
    // Told of each read-aloud request ("speak voice=… rate=…", "cancel"),
    // never of the text (tests).
    std::function<void(std::string_view event)> on_speech;
    // Send the content security policy with each answer of the internal
    // origin. Only the test build turns it off, to show that the layers
    // behind it (navigation, the bridge's top-frame rule) hold on their own.
    bool content_policy = true;
    // Called each time the main frame finishes loading (benchmarks).
    std::function<void()> on_load_finished;
    // May change an answer of the internal origin before it is served
    // (benchmarks only; the app never sets it).
    std::function<void(Asset&)> on_asset;
};

// Opens the window and runs the event loop until it is closed.
// Returns the process exit status; on failure to start, writes the reason
// to stderr and returns non-zero with no window left open.
int run_shell(const ShellOptions& options);

// The operating system's default handler for an address.
void open_with_system(std::string_view url);

}  // namespace pexo
