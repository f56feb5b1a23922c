# Language level, warnings, sanitizers and the build accelerators that happen to be installed.
include(CheckLinkerFlag)

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

# Fused multiply-add would make rounded coordinates, and so saved files, differ between processors.
add_compile_options(-Wall -Wextra -ffp-contract=off -fPIC)
if(VINTORA_WERROR)
    add_compile_options(-Werror)
endif()

if(VINTORA_SANITIZERS)
    add_compile_options(-fsanitize=${VINTORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VINTORA_SANITIZERS})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Without this sloppiness ccache passes over everything that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE_PROGRAM}")
endif()

# Faster than the default linker. Debian 12's mold can place the read-only relocations so that a program, depending on
# its size, refuses to start; gold has no such fault.
check_linker_flag(CXX -fuse-ld=gold VINTORA_HAS_GOLD)
if(VINTORA_HAS_GOLD)
    add_link_options(-fuse-ld=gold)
endif()
