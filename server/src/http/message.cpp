#include "http/message.hpp"

namespace pexo::server {

Response error_response(int status, std::string reason) {
    return Response{status, {}, nlohmann::json{{"status", "error"}, {"err", std::move(reason)}}};
}

void refuse(int status, std::string reason) { throw Refusal{status, std::move(reason)}; }

}  // namespace pexo::server
