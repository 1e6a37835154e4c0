#include "http/rate_limit.hpp"

#include <algorithm>

namespace pexo::server {
namespace {

constexpr std::int64_t kWindow = 60;

void drop_expired(std::deque<std::int64_t>& times, std::int64_t now) {
    while (!times.empty() && times.front() <= now - kWindow) times.pop_front();
}

}  // namespace

// The table holds only keys with an event in the last minute: it is swept
// once a minute, so it never grows beyond the clients of that minute.
void RateLimit::forget_old(std::int64_t now) {
    if (now - swept_at_ < kWindow) return;
    swept_at_ = now;
    for (auto it = events_.begin(); it != events_.end();) {
        drop_expired(it->second, now);
        it = it->second.empty() ? events_.erase(it) : std::next(it);
    }
}

bool RateLimit::exhausted(const std::string& key, std::int64_t now) {
    forget_old(now);
    const auto it = events_.find(key);
    if (it == events_.end()) return false;
    drop_expired(it->second, now);
    return it->second.size() >= static_cast<std::size_t>(std::max(per_minute_, 0));
}

void RateLimit::count(const std::string& key, std::int64_t now) {
    forget_old(now);
    auto& times = events_[key];
    drop_expired(times, now);
    times.push_back(now);
}

std::int64_t RateLimit::retry_after(const std::string& key, std::int64_t now) const {
    const auto it = events_.find(key);
    if (it == events_.end() || it->second.empty()) return 1;
    return std::max<std::int64_t>(1, it->second.front() + kWindow - now);
}

}  // namespace pexo::server
