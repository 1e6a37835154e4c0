// The request handlers, one file per resource. Each runs inside the
// request's transaction, answers 200 with its JSON body, and refuses (4xx)
// through refuse() before it has changed anything it would keep.
#pragma once

#include "http/router.hpp"

namespace pexo::server::handlers {

// schools.cpp
Response load_schools(const Call& call);

// learners.cpp
Response add_user(const Call& call);
Response update_user_subjects(const Call& call);

// scores.cpp
Response backup_scores(const Call& call);
Response backup_school_mock(const Call& call);
Response backup_country_mock(const Call& call);
Response backup_teacher_mock(const Call& call);

// catalogue.cpp
Response load_catalogue(const Call& call);

// subscriptions.cpp
Response subscribe_to_tutor(const Call& call);

}  // namespace pexo::server::handlers
