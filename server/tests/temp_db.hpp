// A database file in a fresh temporary directory, removed afterwards.
#pragma once

#include <glib.h>
#include <glib/gstdio.h>

#include <string>

class TempDir {
public:
    TempDir() {
        char* dir = g_dir_make_tmp("pexo-server-XXXXXX", nullptr);
        path_ = dir;
        g_free(dir);
    }
    ~TempDir() {
        GDir* dir = g_dir_open(path_.c_str(), 0, nullptr);
        if (dir) {
            while (const char* name = g_dir_read_name(dir)) g_remove((path_ + "/" + name).c_str());
            g_dir_close(dir);
        }
        g_rmdir(path_.c_str());
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string file(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
