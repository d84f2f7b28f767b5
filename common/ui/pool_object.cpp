// The pool marker has no behaviour of its own; this file keeps the header's type in the library.
#include "common/ui/pool_object.h"
