# The engine, the geometry and the driver are plain C++: no Qt header may creep in.
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/engine/* ${SOURCE_DIR}/src/view/geometry.* ${SOURCE_DIR}/tools/sim/*)
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#[ \t]*include[ \t]*[<\"]Q")
    if(includes)
        message(FATAL_ERROR "${source} includes Qt: ${includes}")
    endif()
endforeach()
