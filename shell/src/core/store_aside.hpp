// Setting a damaged local store aside. Plain C++, no GUI.
//
// The web view keeps the pages' IndexedDB databases in the folder
// "databases/indexeddb" of its data directory (older engines: "indexeddb"). When the page finds its store damaged,
// the learner may start again: that folder is renamed (never deleted), and
// the engine makes a new one on the next open.
#pragma once

#include "commands.hpp"

#include <filesystem>
#include <string>

namespace pexo {

// The web view's data directory, as the backend chose it (set before the
// page can ask; empty until then).
void set_web_data_dir(std::string dir);
std::filesystem::path web_data_dir();

// Renames that folder to indexeddb.damaged-<UTC time> beside it
// (with -2, -3, … when that name is taken). Answers the new folder's name;
// fails when there is no such folder or it cannot be renamed.
CommandResult set_store_aside(const nlohmann::json& args);

}  // namespace pexo
