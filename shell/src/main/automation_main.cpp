// The same shell, built for tests: a WebDriver session may drive it.
//
//   pexo-zizurez-automation [--automation] [--profile DIR] [--open-log FILE] [--speech-log FILE]
//                           [--server-proxy URL] [--no-content-policy]
//
// --profile DIR     keep the web view's data under DIR (default: a fresh
//                   temporary directory, removed at exit)
// --open-log FILE   append each address the shell would hand to the
//                   operating system to FILE instead of opening it
// --report-load     print "load finished" on stdout each time the start
//                   page has loaded (start-up benchmark)
// --speech-log FILE append a line for each read-aloud request (voice and
//                   settings, never the text) to FILE
// --server-proxy URL  send the web view's http:// requests through the
//                   HTTP proxy URL (http://127.0.0.1:PORT): requests to the
//                   account server's host reach a server on loopback
// --no-content-policy  serve the internal origin without its content security
//                   policy (tests of the navigation and bridge rules behind it)
// --bench-floor     serve the start page without the application script:
//                   the libraries and db.js load and nothing else runs
#include "platform/shell.hpp"

#include <glib.h>
#include <glib/gstdio.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    pexo::ShellOptions options;
    std::string profile, open_log;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--automation") {
            options.automation = true;
        } else if (arg == "--profile" && i + 1 < argc) {
            profile = argv[++i];
        } else if (arg == "--server-proxy" && i + 1 < argc) {
            options.http_proxy = argv[++i];
        } else if (arg == "--report-load") {
            options.on_load_finished = [] {
                std::printf("load finished\n");
                std::fflush(stdout);
            };
        } else if (arg == "--no-content-policy") {
            options.content_policy = false;
        } else if (arg == "--bench-floor") {
            options.on_asset = [](pexo::Asset& asset) {
                if (asset.key != "/index.html") return;
                std::string page(reinterpret_cast<const char*>(asset.body.data()), asset.body.size());
                const std::string tag = "<script src=\"./assets/js/functions.js\"></script>";
                if (const auto at = page.find(tag); at != std::string::npos) page.erase(at, tag.size());
                pexo::Bytes bytes(page.size());
                std::copy(page.begin(), page.end(), bytes.data());
                asset.body = std::move(bytes);
            };
        } else if (arg == "--open-log" && i + 1 < argc) {
            open_log = argv[++i];
        } else if (arg == "--speech-log" && i + 1 < argc) {
            const std::string file = argv[++i];
            options.on_speech = [file](std::string_view event) { std::ofstream(file, std::ios::app) << event << "\n"; };
        } else {
            std::fprintf(stderr, "pexo-zizurez-automation: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    std::string temporary;
    if (profile.empty()) {
        gchar* dir = g_dir_make_tmp("pexo-profile-XXXXXX", nullptr);
        if (!dir) {
            std::fprintf(stderr, "pexo-zizurez-automation: cannot make a profile directory\n");
            return 1;
        }
        temporary = profile = dir;
        g_free(dir);
    }
    options.data_dir = profile + "/data";
    options.cache_dir = profile + "/cache";
    if (open_log.empty()) {
        options.open_external = pexo::open_with_system;
    } else {
        options.open_external = [open_log](std::string_view url) {
            std::ofstream(open_log, std::ios::app) << url << "\n";
        };
    }
    const int status = pexo::run_shell(options);
    if (!temporary.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temporary, ec);
    }
    return status;
}
