# How a room, a program, a test program and a fuzzer are declared.
#
# Each takes the .cpp files of its own folder and below, so a new file needs no listing. FOLDERS names other folders
# to take instead, and EXCLUDE names folders to leave to another target.

# Adds every folder at or below the given ones that has a CMakeLists.txt.
function(vexa_add_folders)
    foreach(root ${ARGN})
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

function(vexa_fill_target name precompiled)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FOLDERS;EXCLUDE;SOURCES;PUBLIC;PRIVATE")
    if(NOT arg_FOLDERS AND NOT arg_SOURCES)
        set(arg_FOLDERS .)
    endif()
    foreach(folder ${arg_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
        list(APPEND arg_SOURCES ${found})
    endforeach()
    foreach(folder ${arg_EXCLUDE})
        list(FILTER arg_SOURCES EXCLUDE REGEX "^${folder}(/|$)")
    endforeach()

    target_sources(${name} PRIVATE ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(TARGET ${precompiled})
        target_precompile_headers(${name} REUSE_FROM ${precompiled})
    endif()
endfunction()

# vexa_add_room(vexa-bot PUBLIC vexa-simulation [PRIVATE …] [FOLDERS …] [EXCLUDE …] [SOURCES …])
function(vexa_add_room name)
    add_library(${name} STATIC)
    vexa_fill_target(${name} standard-headers ${ARGN})
endfunction()

# vexa_add_program(vexa-match PRIVATE vexa-simulation)
function(vexa_add_program name)
    add_executable(${name})
    vexa_fill_target(${name} standard-headers ${ARGN})
endfunction()

# A library of fixtures and drivers that several test programs share.
function(vexa_add_test_support name)
    add_library(${name} STATIC)
    vexa_fill_target(${name} test-headers ${ARGN})
    target_link_libraries(${name} PUBLIC GTest::gmock)
endfunction()

# vexa_add_tests(core-tests PRIVATE vexa-core ALONE "Crowd.*Flood*")
# ALONE names, as GoogleTest filters, the tests that load the whole machine, and so run with no other test beside them.
function(vexa_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ALONE")
    add_executable(${name})
    vexa_fill_target(${name} test-headers ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    # A race in a program that the test starts (vexa-services) shows only in what the test writes out.
    set(failure "")
    if(VEXA_SANITIZE_THREAD)
        set(failure FAIL_REGULAR_EXPRESSION "WARNING: ThreadSanitizer")
    endif()
    set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    if(NOT arg_ALONE)
        gtest_discover_tests(${name} ${discovery} PROPERTIES TIMEOUT 600 ${failure})
        return()
    endif()
    list(JOIN arg_ALONE ":" alone)
    gtest_discover_tests(${name} ${discovery} TEST_FILTER "-${alone}" PROPERTIES TIMEOUT 600 ${failure})
    gtest_discover_tests(${name} ${discovery} TEST_FILTER "${alone}" PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE ${failure})
endfunction()

# vexa_add_fuzzer(envelope-fuzzer SOURCES EnvelopeFuzzer.cpp PRIVATE vexa-shared)
# Exists only in the sanitized build, where ctest runs it on a small, fixed number of inputs.
function(vexa_add_fuzzer name)
    if(NOT VEXA_SANITIZE)
        return()
    endif()
    vexa_add_program(${name} ${ARGN})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
    add_test(NAME ${name} COMMAND ${name} -runs=5000 -seed=1)
endfunction()

# Lets the fuzzers see which branches of a room their inputs reach.
function(vexa_guide_fuzzers name)
    if(VEXA_SANITIZE)
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
        set_target_properties(${name} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
    endif()
endfunction()
