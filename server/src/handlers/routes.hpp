// The account server's route table.
#pragma once

#include "http/router.hpp"

#include <vector>

namespace pexo::server {

std::vector<Route> api_routes();

}  // namespace pexo::server
