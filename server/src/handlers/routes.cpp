#include "handlers/routes.hpp"

#include "handlers/handlers.hpp"

namespace pexo::server {

std::vector<Route> api_routes() {
    using namespace handlers;
    return {
        {"Misc/load_schools", "GET", load_schools},
        {"Misc/add_user", "POST", add_user},
        {"Misc/backup_udata", "POST", backup_scores, true},
        {"Misc/backup_school_mock", "POST", backup_school_mock, true},
        {"Misc/backup_country_mock", "POST", backup_country_mock, true},
        {"Misc/backup_teacher_mock", "POST", backup_teacher_mock, true},
        {"Misc/load_all_online_subjects_by_eduSystem", "GET", load_catalogue},
        {"Misc/update_user_subjects", "POST", update_user_subjects},
        {"Misc/teacher_subscription/{key}/{tutor}", "POST", subscribe_to_tutor},
    };
}

}  // namespace pexo::server
