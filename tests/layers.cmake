# Each layer includes only from those below it: the plain code (engine, formats, solver, driver) no
# Qt header and nothing of the Qt side; the Qt services nothing of the dialogs, the view or the
# window; the dialogs and the view nothing of the window.
function(refuse folders pattern what)
    set(globs)
    foreach(folder IN LISTS folders)
        list(APPEND globs ${SOURCE_DIR}/${folder}/*)
    endforeach()
    file(GLOB_RECURSE sources ${globs})
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^#[ \t]*include[ \t]*${pattern}")
        if(includes)
            message(FATAL_ERROR "${source} includes ${what}: ${includes}")
        endif()
    endforeach()
endfunction()

refuse("src/engine;src/formats;src/solver;tools/sim" "(<Q|\"Q|\"(qtsupport|shell|view|dialogs)/)" "from the Qt side")
refuse("src/qtsupport" "\"(shell|view|dialogs)/" "from the dialogs, the view or the window")
refuse("src/view;src/dialogs" "\"shell/" "from the window")
