# Each library sees only its own folder and the folders of the libraries it
# links. A header is reached by its path from the top of the tree
# ("store/Keys.h"), but the top of the tree itself is never an include
# folder: every target gets a folder of its own in the build tree that holds
# links to just its own sources. An include that reaches up to a layer the
# target does not link then fails to compile, instead of working by accident.
#
# tarovin_include_root(TARGET PUBLIC|PRIVATE PATH...): PATH is a folder or a
# single header, relative to the top of the tree.
function(tarovin_include_root target scope)
    set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
    foreach(path ${ARGN})
        if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${path})
            message(FATAL_ERROR "tarovin_include_root(${target}): no ${path} in the tree")
        endif()
        get_filename_component(parent ${root}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${root})
endfunction()
