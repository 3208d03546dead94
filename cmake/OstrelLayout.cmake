# Where things go in the build tree and in an installed copy. The build tree
# mirrors the installed layout: shared libraries in <libdir>, the simulated
# device profiles in <datadir>/ostrel/devices, so the simulator finds its
# profiles next to its library in both.

set(OSTREL_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/Ostrel)
set(OSTREL_HOST_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/OstrelHost)
set(OSTREL_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Ostrel)
set(OSTREL_INSTALL_PROFILEDIR ${CMAKE_INSTALL_DATADIR}/ostrel/devices)

set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR})

# The simulator's default profile folder, relative to its library.
file(RELATIVE_PATH OSTREL_PROFILEDIR_FROM_LIBDIR
  ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_DATADIR}/ostrel/devices)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/ostrel)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/demo/devices
  ${PROJECT_BINARY_DIR}/${OSTREL_INSTALL_PROFILEDIR} SYMBOLIC)
# A multi-configuration generator makes each configuration's libraries in a
# folder of its own below <libdir> (<libdir>/Release, ...), where the
# simulator looks for the profiles by the same relative path.
foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES)
  get_filename_component(_ostrel_profiles
    ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR}/${config}/${OSTREL_PROFILEDIR_FROM_LIBDIR} ABSOLUTE)
  get_filename_component(_ostrel_profiles_parent ${_ostrel_profiles} DIRECTORY)
  file(MAKE_DIRECTORY ${_ostrel_profiles_parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/demo/devices ${_ostrel_profiles} SYMBOLIC)
endforeach()

# Installed programs and libraries find the package's libraries by a path
# relative to themselves.
file(RELATIVE_PATH _ostrel_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set(CMAKE_INSTALL_RPATH "$ORIGIN" "$ORIGIN/${_ostrel_bin_to_lib}")

# The library's own headers are included by their folder ("logical/...",
# "ui/...", "JSONStruct/..."), as they are installed below include/Ostrel. In
# the build tree each library reaches its folders through an include folder
# that holds only them (links to the sources), never the whole tree:
# the message records for the message framework, logical/ and ui/ for the
# library. Generated headers have a folder of their own.
set(OSTREL_RECORDS_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include/records)
set(OSTREL_SOURCE_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include/library)
set(OSTREL_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/generated/include/Ostrel)
file(MAKE_DIRECTORY ${OSTREL_RECORDS_INCLUDE_DIR} ${OSTREL_SOURCE_INCLUDE_DIR} ${OSTREL_GENERATED_INCLUDE_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/JSONStruct ${OSTREL_RECORDS_INCLUDE_DIR}/JSONStruct SYMBOLIC)
foreach(dir logical ui)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${dir} ${OSTREL_SOURCE_INCLUDE_DIR}/${dir} SYMBOLIC)
endforeach()

# Targets that the package installs and exports, in the order they are made.
set_property(GLOBAL PROPERTY OSTREL_EXPORTED_TARGETS "")

# Installs the headers of the calling folder below `destination`: every *.h
# under `folder` (relative to the calling folder), keeping the sub-folders.
function(ostrel_install_headers folder destination)
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder}
    DESTINATION ${destination}
    FILES_MATCHING PATTERN "*.h")
endfunction()

# One of the host's shared libraries, made in the calling folder: headers in
# its include/ folder, installed with the stand-in host that the package
# carries, exported as Ostrel::<export name>.
function(ostrel_host_library target)
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
    WINDOWS_EXPORT_ALL_SYMBOLS ON)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${OSTREL_HOST_INSTALL_INCLUDEDIR}>)
  ostrel_warnings(${target})
  set_property(GLOBAL APPEND PROPERTY OSTREL_EXPORTED_TARGETS ${target})
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/ DESTINATION ${OSTREL_HOST_INSTALL_INCLUDEDIR})
endfunction()
