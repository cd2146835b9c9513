# bowhold_module(<target> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# One static library per module folder; the folder's parent is the include root, so
# headers are included as "engine/core/GameObject.h".
function(bowhold_module target)
    cmake_parse_arguments(M "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${target} STATIC ${M_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
endfunction()
