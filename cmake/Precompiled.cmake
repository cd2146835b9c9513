# Precompiled headers: the standard library and glm (and GoogleTest and nlohmann/json for the
# test binaries) are parsed once per build instead of once per translation unit. Two anchor
# targets build them; every other target reuses one, so they are compiled twice in all. Only
# outside headers are precompiled: a change to our own headers rebuilds just what includes them.
# g++ reads the whole precompiled state into every compile, so the libraries' set holds only
# what most of their files include; a larger one made their files slower, not faster.
set(BOWHOLD_PCH_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <vector> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)
set(BOWHOLD_TEST_PCH_HEADERS <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>)

function(bowhold_pch_anchor target)
    cmake_parse_arguments(A "" "" "HEADERS;LIBS" ${ARGN})
    set(source ${CMAKE_BINARY_DIR}/${target}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Builds the precompiled headers others reuse.\n")
    add_library(${target} OBJECT ${source})
    target_link_libraries(${target} PRIVATE ${A_LIBS})
    target_precompile_headers(${target} PRIVATE ${A_HEADERS})
endfunction()

# The targets defined in `dir` and below it.
function(bowhold_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
        bowhold_targets_below(${subdir} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once at the end of the top CMakeLists.txt: every library and executable that compiles
# sources reuses an anchor; those linking GoogleTest the one that holds it as well. The anchors
# define no macros, so a target's own definitions never contradict the precompiled state.
function(bowhold_precompile_all)
    if(NOT BOWHOLD_PCH)
        return()
    endif()
    bowhold_pch_anchor(bowhold_pch HEADERS ${BOWHOLD_PCH_HEADERS})
    if(BOWHOLD_TESTS)
        bowhold_pch_anchor(bowhold_test_pch HEADERS ${BOWHOLD_PCH_HEADERS}
            ${BOWHOLD_TEST_PCH_HEADERS} LIBS GTest::gtest GTest::gmock)
    endif()
    bowhold_targets_below(${PROJECT_SOURCE_DIR} targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR target MATCHES "_pch$")
            continue()
        endif()
        get_target_property(libs ${target} LINK_LIBRARIES)
        if(BOWHOLD_TESTS AND "GTest::gtest" IN_LIST libs)
            target_precompile_headers(${target} REUSE_FROM bowhold_test_pch)
        else()
            target_precompile_headers(${target} REUSE_FROM bowhold_pch)
        endif()
    endforeach()
endfunction()
