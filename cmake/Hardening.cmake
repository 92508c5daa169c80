# The protections Debian builds its own packages with (dpkg-buildflags with
# hardening=+all on Debian 12), for every build: the .deb, ./run and a plain
# cmake --install alike, whatever flags the builder passes.

# Debian's optimisation level; -O3 was no faster where a player could tell
# (bench/README.md). Only CMake's own default is replaced, so a value the
# builder chose is kept, and an old build folder moves to -O2 too.
if(CMAKE_CXX_FLAGS_RELEASE STREQUAL "-O3 -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags used by the CXX compiler during RELEASE builds." FORCE)
endif()

# A position-independent executable, so the loader can place it anywhere.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# Full RELRO: relocations done at start, then the GOT is read-only.
add_link_options(LINKER:-z,relro LINKER:-z,now)

# Checked string and memory calls need the optimiser to know buffer sizes,
# and they only hide overflows from AddressSanitizer, which checks the same
# calls itself. A builder's own setting (dpkg-buildflags' CPPFLAGS) wins.
if(NOT PAIRLET_SANITIZE AND NOT "${CMAKE_CXX_FLAGS}" MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
