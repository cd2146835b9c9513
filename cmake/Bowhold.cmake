# bowhold_module(<target> [DEPS ...] [PRIVATE_DEPS ...])
# Called from a module folder's CMakeLists.txt: one static library of every .cpp in the folder.
# The repository root is the include root ("engine/core/GameObject.h"). The target is recorded
# under its layer (the top folder) so each layer's test binary links all of its modules.
function(bowhold_module target)
    cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
    else()
        # A module of headers only.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${M_DEPS})
    endif()
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" layer "${relative}")
    set_property(GLOBAL APPEND PROPERTY BOWHOLD_LAYER_${layer} ${target})
endfunction()

# Adds every module folder (a folder below the current one with a CMakeLists.txt).
function(bowhold_add_modules)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    list(SORT lists)
    foreach(list_file ${lists})
        get_filename_component(dir ${list_file} DIRECTORY)
        add_subdirectory(${dir})
    endforeach()
endfunction()

# All module libraries of a layer ("engine", "framework", "game").
function(bowhold_layer_libraries layer out)
    get_property(libs GLOBAL PROPERTY BOWHOLD_LAYER_${layer})
    set(${out} ${libs} PARENT_SCOPE)
endfunction()

# With BOWHOLD_UNITY, every library and executable compiles its sources in batches of a few
# files (unity build): the headers and templates the files of a batch share are parsed and
# instantiated once instead of once per file. Names in a file's anonymous namespace must
# therefore not repeat another's of the same target.
function(bowhold_unity_all)
    if(NOT BOWHOLD_UNITY)
        return()
    endif()
    bowhold_targets_below(${PROJECT_SOURCE_DIR} targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
            set_property(TARGET ${target} PROPERTY UNITY_BUILD ON)
        endif()
    endforeach()
endfunction()
