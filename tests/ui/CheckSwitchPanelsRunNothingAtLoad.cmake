# Fails when an object file of the switch panels has a dynamic initialiser,
# code that runs when the library is loaded: the model sheets and every
# other object of those files must be built on first use instead.
#   cmake -DNM=nm -DSOURCES=<source folder> -DOBJECTS="a.o|b.o|..." -P CheckSwitchPanelsRunNothingAtLoad.cmake
# SOURCES is the folder of the panel sources (ui/DevicePanelStatus), OBJECTS
# the library's object files separated by "|". Each source checked must have
# its object among them.
#
# The compilers name a file's initialiser function _GLOBAL__sub_I_<file>.
# The sanitizers' and the coverage counters' own constructors carry a
# priority first (_GLOBAL__sub_I_00099_0_<file>) and are not the file's code.

string(REPLACE "|" ";" objects "${OBJECTS}")
file(GLOB sources RELATIVE ${SOURCES} ${SOURCES}/*SwitchPanels.cpp)
list(APPEND sources SwitchPanel.cpp SwitchPanelFamilies.cpp ChassisSwitchPanel.cpp)
list(LENGTH sources count)
if(count LESS 4)
  message(FATAL_ERROR "no switch panel sources in ${SOURCES}: wrong folder?")
endif()

set(found "")
foreach(source IN LISTS sources)
  set(object "")
  foreach(candidate IN LISTS objects)
    if(candidate MATCHES "/${source}\\.(o|obj)$")
      set(object "${candidate}")
    endif()
  endforeach()
  if(NOT object)
    message(FATAL_ERROR "no object file of ${source} among the library's objects")
  endif()
  execute_process(COMMAND ${NM} ${object} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${object}: ${err}")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  foreach(line IN LISTS lines)
    # The compiler may split a cold part off the function (name.cold).
    if(line MATCHES " (_GLOBAL__sub_I_[^0-9][^ ]*)$")
      set(name "${CMAKE_MATCH_1}")
      if(NOT name MATCHES "\\.cold$")
        string(APPEND found "  ${source}: ${name}\n")
      endif()
    endif()
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "switch panel files that run code when the library is loaded:\n${found}"
                      "Build such objects on first use (a function-local static) or make them constexpr.")
endif()
message(STATUS "${count} switch panel files, none with a dynamic initialiser")
