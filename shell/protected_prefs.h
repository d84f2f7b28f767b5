// Moved to common/protected_prefs.h; this name stays until every branch has moved over.
#pragma once

#include "common/protected_prefs.h"
