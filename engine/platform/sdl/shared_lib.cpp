// dlopen and dlsym, with the reasons they give.
#include "engine/platform/sdl/shared_lib.h"

#include <dlfcn.h>

namespace eng::sdl {

void* openLibrary(const std::string& soname, const std::string& label, std::string& error) {
    // Lazy binding: the functions used are looked up by name anyway.
    void* handle = dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        const char* why = dlerror();
        error = "cannot load " + label + ": " + (why ? why : "unknown reason");
    }
    return handle;
}

void* SymbolFinder::lookUp(const char* name) {
    void* found = dlsym(handle_, name);
    if (!found && error_.empty()) error_ = label_ + " lacks " + name;
    return found;
}

}  // namespace eng::sdl
