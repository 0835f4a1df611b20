# The engine, the formats, the solver and the driver are plain C++: no Qt header may creep in, and
# nothing plain may include from the Qt side (shell, view, dialogs).
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/engine/* ${SOURCE_DIR}/src/formats/* ${SOURCE_DIR}/src/solver/*
     ${SOURCE_DIR}/tools/sim/*)
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#[ \t]*include[ \t]*(<Q|\"Q|\"(shell|view|dialogs)/)")
    if(includes)
        message(FATAL_ERROR "${source} includes from the Qt side: ${includes}")
    endif()
endforeach()
