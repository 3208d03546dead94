# The installed package: libostrel.so with the message framework, their
# headers below include/Ostrel, and the stand-in host that the package
# carries (its shared libraries, headers below include/OstrelHost, the
# device profiles and, unless OSTREL_BUILD_DEMO is off, the demo). A host
# finds it with
#     find_package(Ostrel 0.1 REQUIRED)
#     target_link_libraries(app PRIVATE Ostrel::ostrel)
# (Ostrel::simulator and Ostrel::host_resources for the stand-in host's
# simulated devices and resources), or with pkg-config (`pkg-config --cflags
# --libs ostrel`, or `ostrel-host` for the stand-in host as well).

include(CMakePackageConfigHelpers)

get_property(_ostrel_targets GLOBAL PROPERTY OSTREL_EXPORTED_TARGETS)
# The headers are C++17: every exported target asks for it, so a host whose
# own standard is older compiles the files that use Ostrel as C++17.
foreach(target IN LISTS _ostrel_targets)
  target_compile_features(${target} PUBLIC cxx_std_17)
endforeach()
install(TARGETS ${_ostrel_targets}
  EXPORT OstrelTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(OSTREL_BUILD_DEMO)
  install(TARGETS ostrel-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(EXPORT OstrelTargets
  NAMESPACE Ostrel::
  DESTINATION ${OSTREL_INSTALL_CMAKEDIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/OstrelConfig.cmake.in
  ${PROJECT_BINARY_DIR}/OstrelConfig.cmake
  INSTALL_DESTINATION ${OSTREL_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OstrelConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/OstrelConfig.cmake
  ${PROJECT_BINARY_DIR}/OstrelConfigVersion.cmake
  DESTINATION ${OSTREL_INSTALL_CMAKEDIR})

# The prefix is found from the file's own place, so a copy installed with
# --prefix works too.
file(RELATIVE_PATH OSTREL_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
# ostrel.pc: the library; ostrel-host.pc: the stand-in host's simulator and
# resources on top of it.
foreach(pc ostrel ostrel-host)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
