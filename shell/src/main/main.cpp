// Pexo Zizurez: the desktop application. Takes no arguments and reads no
// settings of its own.
#include "platform/shell.hpp"

int main() {
    pexo::ShellOptions options;
    options.open_external = pexo::open_with_system;
    return pexo::run_shell(options);
}
