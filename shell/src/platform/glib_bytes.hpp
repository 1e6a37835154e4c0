// Hands a decoded file to GLib without copying it.
#pragma once

#include "core/asset_table.hpp"

#include <glib.h>

namespace pexo {

inline GBytes* to_gbytes(Bytes&& bytes) {
    const std::size_t size = bytes.size();
    std::uint8_t* data = bytes.release();
    return g_bytes_new_with_free_func(data, size, [](gpointer p) { delete[] static_cast<std::uint8_t*>(p); }, data);
}

}  // namespace pexo
