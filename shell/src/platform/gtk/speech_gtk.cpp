#include "platform/gtk/speech_gtk.hpp"

#include <gio/gio.h>
#include <gio/gunixinputstream.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace pexo {

// One utterance on its way: the engine writing WAV into the player.
struct SystemSpeech::Run {
    GSubprocess* engine = nullptr;
    GSubprocess* player = nullptr;
    GCancellable* cancellable = nullptr;
    std::function<void(bool)> done;
    bool finished = false;

    void finish(bool whole) {
        if (finished) return;
        finished = true;
        if (done) done(whole);
    }
    void stop() {
        if (player) g_subprocess_force_exit(player);
        if (engine) g_subprocess_force_exit(engine);
        g_cancellable_cancel(cancellable);
        finish(false);
    }
    ~Run() {
        if (engine) g_object_unref(engine);
        if (player) g_object_unref(player);
        g_object_unref(cancellable);
    }
};

namespace {

struct Waiting {
    std::shared_ptr<SystemSpeech::Run> run;
};

void on_player_exited(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Waiting> waiting(static_cast<Waiting*>(data));
    GError* error = nullptr;
    const bool ok = g_subprocess_wait_finish(G_SUBPROCESS(source), result, &error);
    if (error) g_error_free(error);
    auto& run = *waiting->run;
    if (run.finished) return;
    const bool whole = ok && g_subprocess_get_if_exited(run.player) && g_subprocess_get_exit_status(run.player) == 0;
    run.finish(whole);
}

GSubprocess* spawn(const std::vector<std::string>& args, GSubprocessFlags flags, int stdin_fd) {
    GSubprocessLauncher* launcher = g_subprocess_launcher_new(flags);
    if (stdin_fd >= 0) g_subprocess_launcher_take_stdin_fd(launcher, stdin_fd);
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    GError* error = nullptr;
    GSubprocess* p = g_subprocess_launcher_spawnv(launcher, argv.data(), &error);
    if (!p) {
        std::fprintf(stderr, "read-aloud: cannot start %s: %s\n", args[0].c_str(), error->message);
        g_error_free(error);
    }
    g_object_unref(launcher);
    return p;
}

}  // namespace

std::unique_ptr<SystemSpeech> SystemSpeech::create() {
    for (const char* program : {"espeak-ng", "aplay"}) {
        char* found = g_find_program_in_path(program);
        if (!found) return nullptr;
        g_free(found);
    }
    return std::unique_ptr<SystemSpeech>(new SystemSpeech());
}

SystemSpeech::~SystemSpeech() { cancel(); }

void SystemSpeech::cancel() {
    if (current_) current_->stop();
    current_.reset();
}

void SystemSpeech::speak(const Utterance& u, std::function<void(bool)> done) {
    cancel();
    auto run = std::make_shared<Run>();
    run->cancellable = g_cancellable_new();
    run->done = std::move(done);
    current_ = run;

    run->engine = spawn(speech_command(u),
                        static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_SILENCE), -1);
    if (!run->engine) {
        run->finish(false);
        return;
    }
    const int wav = g_unix_input_stream_get_fd(G_UNIX_INPUT_STREAM(g_subprocess_get_stdout_pipe(run->engine)));
    run->player = spawn({"aplay", "-q", "-"}, G_SUBPROCESS_FLAGS_STDERR_SILENCE, dup(wav));
    // The player holds the pipe now; closing our end lets the engine see a
    // broken pipe if the player goes away.
    g_input_stream_close(g_subprocess_get_stdout_pipe(run->engine), nullptr, nullptr);
    if (!run->player) {
        run->stop();
        return;
    }
    g_subprocess_wait_async(run->player, run->cancellable, on_player_exited, new Waiting{run});
}

}  // namespace pexo
