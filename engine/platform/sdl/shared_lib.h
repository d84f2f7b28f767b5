// Libraries loaded with dlopen when first needed instead of linked: opening one and finding its
// functions by name.
#pragma once

#include <string>
#include <type_traits>

namespace eng::sdl {

// The library, never unloaded (what it brings, GLib among it, does not support being unloaded);
// null with "cannot load <label>: <why>" in error.
void* openLibrary(const std::string& soname, const std::string& label, std::string& error);

// Looks functions up in an opened library (and what it depends on); the first one missing is
// named in error().
class SymbolFinder {
public:
    SymbolFinder(void* handle, std::string label) : handle_(handle), label_(std::move(label)) {}

    template <class Fn>
    void operator()(Fn& fn, const char* name) {
        fn = reinterpret_cast<Fn>(lookUp(name));
    }
    bool complete() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    void* lookUp(const char* name);
    void* handle_;
    std::string label_;
    std::string error_;
};

}  // namespace eng::sdl
