# The include checker on a checkout in miniature (tests/data/include_layers): it must fail,
# naming each fault of the fixture and nothing else (the fixture's fine includes: of its own
# folder, of a layer below, of the library, a commented one; layer lines of other sections).
#
#   cmake -DCHECKER=<check_include_layers.cmake> -DFIXTURE=<folder> -P checker_test.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DTRAILBEAM_SOURCE_DIR=${FIXTURE} -P ${CHECKER}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
    message(FATAL_ERROR "The checker passed the fixture's faults:\n${out}${err}")
endif()

set(expected [[
src/stray/ is not among the layers of README.md's Conventions
README.md lists src/gone/ among the layers, but there is no such folder
src/left/left.cpp:3: #include "right/right.h": src/right/ sits beside src/left/ on their layer line
src/low/climb.cpp:2: #include <top/top.h>: src/top/ is on a layer line after src/low/
src/right/right.h:4: #include "top/top.h": src/top/ is on a layer line after src/right/
src/stray/stray.h:3: #include "top/top.h": src/stray/ is not among the layers
src/top/top.cpp:4: #include "top.h": an include of src/ names its folder ("doc/kml_tree.h")
]])
# The faults come first, one a line, then CMake's own error line.
string(FIND "${err}" "CMake Error" end)
if(end EQUAL -1)
    message(FATAL_ERROR "The checker failed without its summary:\n${err}")
endif()
string(SUBSTRING "${err}" 0 ${end} faults)
if(NOT faults STREQUAL expected)
    message(FATAL_ERROR "The checker's faults differ.\nExpected:\n${expected}\nGot:\n${faults}")
endif()
if(NOT err MATCHES "7 fault\\(s\\) against the layer order")
    message(FATAL_ERROR "The checker's count differs:\n${err}")
endif()
message("The checker names each of the fixture's 7 faults and nothing else.")
