# The language, the warnings and the flags that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Wimplicit-fallthrough
                    -Wno-missing-field-initializers -fsigned-char -pthread)
add_link_options(-pthread)

# Locks say what they guard and which of them come first (core/Mutex.h), and the compiler checks it. The order
# (ACQUIRED_BEFORE, ACQUIRED_AFTER) is checked only by the beta part of the analysis.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-Wthread-safety -Wthread-safety-beta)
endif()

if(VEXA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(VEXA_SANITIZE_THREAD)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

if(VEXA_SIMULATION_ONLY)
    return()
endif()

# Most of our files are short, so parsing the standard library would be most of the build.
set(standardHeaders algorithm array chrono cmath coroutine cstdint deque filesystem functional map memory optional
                    ranges set span string string_view unordered_map utility variant vector fmt/core.h)

function(vexa_add_precompiled_header name)
    list(TRANSFORM ARGN REPLACE "(.+)" "<\\1>" OUTPUT_VARIABLE headers)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${headers})

    # The compiled header names its own folder. ccache is shown a checksum of its recipe instead, so that
    # checkouts in different folders share their object files.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    string(SHA1 recipe "${headers} ${CMAKE_CXX_COMPILER_VERSION}")
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT ${recipe})
endfunction()

add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
vexa_add_precompiled_header(standard-headers ${standardHeaders})
vexa_add_precompiled_header(test-headers ${standardHeaders} gtest/gtest.h gmock/gmock.h)
target_compile_definitions(test-headers PRIVATE GTEST_HAS_PTHREAD=1)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
