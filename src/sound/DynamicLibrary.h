#pragma once
#include <dlfcn.h>

namespace pairlet {

// A shared library opened when first needed rather than linked, so the
// program starts without it and runs on where it is missing. Symbols are
// bound lazily (resolving all of a large library at once costs more than
// the first sound) and kept to themselves. Never closed: its functions may
// be in use until the program ends.
class DynamicLibrary {
public:
    explicit DynamicLibrary(const char* soname) : handle_(dlopen(soname, RTLD_LAZY | RTLD_LOCAL)) {}
    bool loaded() const { return handle_ != nullptr; }
    // Points fn at the function of that name; false when it is not there.
    template <typename F>
    bool bind(F*& fn, const char* name) const {
        fn = handle_ ? reinterpret_cast<F*>(dlsym(handle_, name)) : nullptr;
        return fn != nullptr;
    }

private:
    void* handle_;
};

}  // namespace pairlet

// A struct named Name of pointers to the functions in LIST (an X-macro of
// function names): bindAll points them into a library, ok tells whether
// every one was found.
#define PAIRLET_FUNCTION_POINTER(f) decltype(&::f) f = nullptr;
#define PAIRLET_FUNCTION_BIND(f) ok = lib.bind(f, #f) && ok;
#define PAIRLET_FUNCTION_TABLE(Name, LIST)                 \
    struct Name {                                          \
        LIST(PAIRLET_FUNCTION_POINTER)                     \
        bool ok = false;                                   \
        void bindAll(const ::pairlet::DynamicLibrary& lib) { \
            ok = lib.loaded();                             \
            LIST(PAIRLET_FUNCTION_BIND)                    \
        }                                                  \
    };
