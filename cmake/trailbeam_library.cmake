# One library per folder of src/, each seeing only what its layer may use.
#
# A library's include root holds its own folder alone: ${PROJECT_BINARY_DIR}/include/F/ has
# one entry, a link F -> src/F, so "F/x.h" is found there and nothing else is. A folder sees
# another folder's headers only through that folder's root, which comes with linking its
# library; and a library links only the folders on the README's layer lines before its own
# (checked here, when the build is configured). So an include that climbs the layers, or goes
# across to a folder beside its own, does not compile. The include_layers test checks the
# include lines themselves against the same list.

include(${CMAKE_CURRENT_LIST_DIR}/trailbeam_layers.cmake)

trailbeam_read_layers(${PROJECT_SOURCE_DIR}/README.md TRAILBEAM_LAYER_FOLDERS
                      TRAILBEAM_LAYER_LEVELS layers_error)
if(NOT layers_error STREQUAL "")
    message(FATAL_ERROR "The layer list: ${layers_error}")
endif()
# The build follows the list: a change of it configures again.
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/README.md)

# Every folder of src/ is a layer: one that the list lacks would be left out of the build, and
# of the test of its includes.
file(GLOB src_entries LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/src
     ${PROJECT_SOURCE_DIR}/src/*)
foreach(entry IN LISTS src_entries)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${entry} AND NOT entry IN_LIST TRAILBEAM_LAYER_FOLDERS)
        message(FATAL_ERROR "src/${entry}/ is not among the layers of README.md's Conventions: "
                            "add it on the line of its layer")
    endif()
endforeach()
foreach(folder IN LISTS TRAILBEAM_LAYER_FOLDERS)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${folder}/CMakeLists.txt)
        message(FATAL_ERROR "README.md's layers list src/${folder}/, which has no CMakeLists.txt")
    endif()
endforeach()

# trailbeam_library(<target> SOURCES <file>... [PUBLIC <lib>...] [PRIVATE <lib>...]
#                   [FOLDER <folder>])
# A static library of the folder FOLDER of src/ (by default the folder of the calling
# CMakeLists.txt), exporting that folder's headers alone. PUBLIC: the libraries its headers
# include (their users need them too); PRIVATE: those only its sources include. Our own
# libraries among them must be of its own folder or of a layer line before its own.
function(trailbeam_library name)
    cmake_parse_arguments(PARSE_ARGV 1 L "" "FOLDER" "SOURCES;PUBLIC;PRIVATE")
    if(L_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "trailbeam_library(${name}): unknown arguments ${L_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT L_FOLDER)
        get_filename_component(L_FOLDER ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    endif()
    if(NOT L_FOLDER IN_LIST TRAILBEAM_LAYER_FOLDERS)
        message(FATAL_ERROR "trailbeam_library(${name}): src/${L_FOLDER}/ is not among the layers")
    endif()

    foreach(lib IN LISTS L_PUBLIC L_PRIVATE)
        if(TARGET ${lib})
            get_target_property(lib_folder ${lib} TRAILBEAM_FOLDER)
            if(lib_folder)
                trailbeam_layer_verdict("${TRAILBEAM_LAYER_FOLDERS}" "${TRAILBEAM_LAYER_LEVELS}"
                                        ${L_FOLDER} ${lib_folder} verdict)
                if(NOT verdict STREQUAL "")
                    if(verdict STREQUAL "beside")
                        set(where "sits beside src/${L_FOLDER}/ on their layer line")
                    else()
                        set(where "is on a layer line after src/${L_FOLDER}/")
                    endif()
                    message(FATAL_ERROR "${name} links ${lib}, whose src/${lib_folder}/ ${where}: "
                                        "a library links only folders of the layer lines before "
                                        "its own")
                endif()
            endif()
        elseif(lib MATCHES "^trailbeam_")
            # The folders are added lowest first, so a library below is always there already.
            message(FATAL_ERROR "${name} links ${lib}, which is not defined yet: a library of "
                                "src/${L_FOLDER}/ links only folders of the layer lines before "
                                "its own")
        endif()
    endforeach()

    # The link is made again when it leads elsewhere (a build folder kept while the checkout
    # moved).
    set(root ${PROJECT_BINARY_DIR}/include/${L_FOLDER})
    set(link_target "")
    if(IS_SYMLINK ${root}/${L_FOLDER})
        file(READ_SYMLINK ${root}/${L_FOLDER} link_target)
    endif()
    if(NOT link_target STREQUAL "${PROJECT_SOURCE_DIR}/src/${L_FOLDER}")
        file(MAKE_DIRECTORY ${root})
        file(REMOVE ${root}/${L_FOLDER})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${L_FOLDER} ${root}/${L_FOLDER} SYMBOLIC)
    endif()

    add_library(${name} STATIC ${L_SOURCES})
    set_target_properties(${name} PROPERTIES TRAILBEAM_FOLDER ${L_FOLDER})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE})
endfunction()

# trailbeam_generated_header(<target> <template> <header>)
# Configures <template> (@VAR@ references) into the header "<folder>/<header>" of the target's
# folder, reached through an include root of the build tree that the target exports beside its
# own, so that a generated header is included like any other of its folder.
function(trailbeam_generated_header name template header)
    get_target_property(folder ${name} TRAILBEAM_FOLDER)
    set(root ${PROJECT_BINARY_DIR}/generated/${folder})
    configure_file(${template} ${root}/${folder}/${header} @ONLY)
    target_include_directories(${name} PUBLIC ${root})
endfunction()

# trailbeam_check_folder_targets(): once the folders are added. Every library of src/ must come
# from trailbeam_library, and no target there may take all of src/ as an include root: it
# would open every folder to whatever links it, and the layers would no longer be guarded.
function(trailbeam_check_folder_targets)
    foreach(folder IN LISTS TRAILBEAM_LAYER_FOLDERS)
        get_directory_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder}
                               BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            get_target_property(made ${target} TRAILBEAM_FOLDER)
            if(type MATCHES "_LIBRARY$" AND NOT made)
                message(FATAL_ERROR "${target} of src/${folder}/ is not made by trailbeam_library "
                                    "(cmake/trailbeam_library.cmake)")
            endif()
            if(type STREQUAL "UTILITY")
                continue()
            endif()
            foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
                get_target_property(dirs ${target} ${property})
                if(dirs AND "${PROJECT_SOURCE_DIR}/src" IN_LIST dirs)
                    message(FATAL_ERROR "${target} of src/${folder}/ takes all of src/ as an "
                                        "include root: a folder's headers come with its library")
                endif()
            endforeach()
        endforeach()
    endforeach()
endfunction()
