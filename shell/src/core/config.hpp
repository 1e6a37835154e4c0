// The shell's fixed configuration. Nothing here is read at run time.
#pragma once

#include <string_view>

namespace pexo::config {

inline constexpr std::string_view kDescription = "Pexo Zizurez";
// Also names the per-user data and cache directories of the web view.
inline constexpr std::string_view kAppId = "cm.pexozizurez.secondary";
inline constexpr std::string_view kProgramName = "pexo-zizurez";

inline constexpr std::string_view kWindowLabel = "main";
inline constexpr std::string_view kWindowTitle = "Pexo Zizurez Secondary Cameroun fr";
inline constexpr int kWindowWidth = 400;   // logical pixels
inline constexpr int kWindowHeight = 700;  // logical pixels

// How often a crashed web process is answered by reloading the start page.
inline constexpr int kMaxWebProcessRestarts = 3;

}  // namespace pexo::config
