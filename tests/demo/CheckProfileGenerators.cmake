# Runs every generator of the device profile folder (make_*.py) in a folder
# of its own and compares what it writes with the shipped profiles: each
# shipped profile must come from exactly one generator, byte for byte, and
# no generator may write a profile that is not shipped.
#   cmake -DPYTHON=python3 -DPROFILES=<demo/devices> -DWORK=<scratch folder>
#         -P CheckProfileGenerators.cmake

cmake_minimum_required(VERSION 3.18)

file(GLOB generators RELATIVE ${PROFILES} ${PROFILES}/make_*.py)
file(GLOB scripts ${PROFILES}/*.py)
file(GLOB shipped RELATIVE ${PROFILES} ${PROFILES}/*.json)
if(NOT generators)
  message(FATAL_ERROR "no generators (make_*.py) in ${PROFILES}")
endif()

set(problems "")
set(written "")
foreach(generator IN LISTS generators)
  set(run ${WORK}/${generator})
  file(REMOVE_RECURSE ${run})
  file(MAKE_DIRECTORY ${run})
  # The generators write next to themselves and import each other.
  file(COPY ${scripts} DESTINATION ${run})
  execute_process(COMMAND ${PYTHON} ${run}/${generator}
    WORKING_DIRECTORY ${run} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    string(APPEND problems "${generator} failed: ${out}\n")
    continue()
  endif()
  file(GLOB outputs RELATIVE ${run} ${run}/*.json)
  foreach(profile IN LISTS outputs)
    if(profile IN_LIST written)
      string(APPEND problems "${profile} is written by two generators (${generator} is the second)\n")
    endif()
    list(APPEND written ${profile})
    if(NOT profile IN_LIST shipped)
      string(APPEND problems "${generator} writes ${profile}, which is not shipped\n")
      continue()
    endif()
    file(SHA256 ${run}/${profile} made)
    file(SHA256 ${PROFILES}/${profile} kept)
    if(NOT made STREQUAL kept)
      string(APPEND problems "${profile} is not what ${generator} writes (compare with ${run}/${profile})\n")
    endif()
  endforeach()
endforeach()
foreach(profile IN LISTS shipped)
  if(NOT profile IN_LIST written)
    string(APPEND problems "no generator writes ${profile}\n")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "The profile generators do not reproduce the shipped profiles:\n${problems}"
    "Change a profile through its generator, then run the generator (python3 demo/devices/make_....py) "
    "and commit both.")
endif()
list(LENGTH written count)
message(STATUS "${count} profiles, each as its generator writes it")
