# The hardening that Debian builds its packages with, as dpkg-buildflags gives
# it with hardening=+all: fortified string and memory functions, a stack
# protector, a position-independent program, and relocations read-only once
# loaded, all bound at start (-z relro -z now). The top CMakeLists.txt takes
# these for the build that makes the package, not for the sanitizer build,
# which brings checks of its own and must stay as it is.

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The fortified functions need the optimiser; a Debug build would only warn.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro LINKER:-z,now)
