# The layers of src/, as the README's Conventions section lists them: one home for the order,
# read by the build (which adds the folders in it and lets each library link only the folders
# below its own) and by the include_layers test (which checks every #include against it).
#
# The list is the section's lines that begin with four spaces and "src/": lowest first, one
# layer a line, the folders of a line side by side ("src/kml/ src/gpx/": neither may include
# the other). A folder may include its own headers and those of the lines before its own.

# trailbeam_read_layers(<README.md> <folders-var> <levels-var> <error-var>)
# Sets <folders-var> to the folders in order ("core;doc;..."), <levels-var> to the line of each
# (0 for the first line, as many entries as folders) and <error-var> to what is wrong with the
# list, or to "" when it reads.
function(trailbeam_read_layers readme folders_var levels_var error_var)
    set(folders)
    set(levels)
    set(error "")
    file(READ "${readme}" text)
    string(FIND "${text}" "\n## Conventions\n" start)
    if(start EQUAL -1)
        set(error "${readme} has no \"## Conventions\" section")
    else()
        string(SUBSTRING "${text}" ${start} -1 section)
        string(LENGTH "## Conventions\n" heading)
        math(EXPR after "${heading} + 1")
        string(SUBSTRING "${section}" ${after} -1 rest)
        string(FIND "${rest}" "\n## " end)
        if(NOT end EQUAL -1)
            string(SUBSTRING "${rest}" 0 ${end} rest)
        endif()
        string(REGEX MATCHALL "\n    src/[^\n]*" lines "${rest}")
        set(level 0)
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            string(REGEX MATCHALL "[^ ]+" words "${line}")
            foreach(word IN LISTS words)
                if(NOT word MATCHES "^src/([a-z0-9_]+)/$")
                    set(error "the layer line \"${line}\" of ${readme} holds \"${word}\", not a folder written src/NAME/")
                    break()
                endif()
                if(CMAKE_MATCH_1 IN_LIST folders)
                    set(error "${readme} lists src/${CMAKE_MATCH_1}/ twice among the layers")
                    break()
                endif()
                list(APPEND folders ${CMAKE_MATCH_1})
                list(APPEND levels ${level})
            endforeach()
            if(NOT error STREQUAL "")
                break()
            endif()
            math(EXPR level "${level} + 1")
        endforeach()
        if(error STREQUAL "" AND NOT folders)
            set(error "the Conventions section of ${readme} lists no layers (lines \"    src/NAME/\")")
        endif()
    endif()
    set(${folders_var} "${folders}" PARENT_SCOPE)
    set(${levels_var} "${levels}" PARENT_SCOPE)
    set(${error_var} "${error}" PARENT_SCOPE)
endfunction()

# trailbeam_layer_level(<folders> <levels> <folder> <level-var>): the line of <folder>, or -1
# when the list does not hold it.
function(trailbeam_layer_level folders levels folder level_var)
    list(FIND folders "${folder}" index)
    if(index EQUAL -1)
        set(${level_var} -1 PARENT_SCOPE)
    else()
        list(GET levels ${index} level)
        set(${level_var} ${level} PARENT_SCOPE)
    endif()
endfunction()

# trailbeam_layer_verdict(<folders> <levels> <from> <to> <verdict-var>): "" when a file of
# src/<from>/ may use src/<to>/, else why not: "above" (on a later line), "beside" (on the same
# line) or "unlisted".
function(trailbeam_layer_verdict folders levels from to verdict_var)
    set(verdict "")
    if(NOT from STREQUAL to)
        trailbeam_layer_level("${folders}" "${levels}" "${from}" from_level)
        trailbeam_layer_level("${folders}" "${levels}" "${to}" to_level)
        if(from_level EQUAL -1 OR to_level EQUAL -1)
            set(verdict unlisted)
        elseif(to_level EQUAL from_level)
            set(verdict beside)
        elseif(to_level GREATER from_level)
            set(verdict above)
        endif()
    endif()
    set(${verdict_var} "${verdict}" PARENT_SCOPE)
endfunction()
