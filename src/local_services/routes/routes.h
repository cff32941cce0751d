#pragma once

#include "local_services/context.h"
#include "local_services/http/router.h"

namespace local_services {

// A group of routes is one function, called from the list in local_services.cpp.
void AddAccountRoutes(Router& router, Context& context);
void AddProfileRoutes(Router& router, Context& context);
void AddProgressRoutes(Router& router, Context& context);
void AddContentRoutes(Router& router, Context& context);
void AddVideoRoutes(Router& router, Context& context);
void AddReportRoutes(Router& router, Context& context);
void AddPageRoutes(Router& router, Context& context);
void AddHandwritingRoutes(Router& router, Context& context);

// The account behind the request's bearer token; without a live token the request is refused with 401.
Account RequireAccount(Context& context, const Request& request);

}  // namespace local_services
