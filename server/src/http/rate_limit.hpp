// Counting requests by client address over the last minute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

namespace pexo::server {

class RateLimit {
public:
    // At most `per_minute` events of one key in any 60 seconds.
    explicit RateLimit(int per_minute) : per_minute_(per_minute) {}

    // True when the key has used up its events of the last minute at `now`
    // (seconds of a monotonic clock).
    bool exhausted(const std::string& key, std::int64_t now);
    // Counts one event of the key at `now`.
    void count(const std::string& key, std::int64_t now);
    // Seconds until the key's oldest event of the window leaves it.
    std::int64_t retry_after(const std::string& key, std::int64_t now) const;

    std::size_t keys() const { return events_.size(); }

private:
    void forget_old(std::int64_t now);

    int per_minute_;
    std::unordered_map<std::string, std::deque<std::int64_t>> events_;
    std::int64_t swept_at_ = 0;
};

}  // namespace pexo::server
