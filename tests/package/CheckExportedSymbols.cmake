# Fails when the shared library defines a dynamic symbol of a host namespace.
#   cmake -DNM=nm -DLIBRARY=libostrel.so -P CheckExportedSymbols.cmake
# A symbol belongs to the namespace its name starts with, after the prefixes
# that name a class's data ("vtable for ", "typeinfo for ", ...). Symbols of
# the library's own namespaces may mention host types in their parameters.

set(host_namespaces Vantel relvar quellon Abilex TaloraGUIToolkit talora simulator HostResources)

execute_process(COMMAND ${NM} -DC --defined-only ${LIBRARY}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${err}")
endif()

string(REPLACE "\n" ";" lines "${out}")
list(JOIN host_namespaces "|" alternatives)
set(found "")
set(count 0)
foreach(line IN LISTS lines)
  # "<address> <type> <name>"
  if(NOT line MATCHES "^[0-9a-fA-F]+ [A-Za-z] (.*)$")
    continue()
  endif()
  math(EXPR count "${count} + 1")
  set(name "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^((vtable|VTT|typeinfo|typeinfo name|construction vtable|guard variable|non-virtual thunk|virtual thunk|covariant return thunk|TLS init function|TLS wrapper function) (for|to) )+" "" name "${name}")
  if(name MATCHES "^(${alternatives})::")
    string(APPEND found "  ${CMAKE_MATCH_0} ... ${name}\n")
  endif()
endforeach()

if(count EQUAL 0)
  message(FATAL_ERROR "${LIBRARY} defines no dynamic symbols: wrong file?")
endif()
if(found)
  message(FATAL_ERROR "${LIBRARY} defines symbols of the host:\n${found}")
endif()
message(STATUS "${count} dynamic symbols, none of the host's")
