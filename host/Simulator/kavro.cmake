# The simulated KAVRO device: answers every KAVRO request of the query layer
# from the "kavro" section of a device profile.
target_sources(host_simulator PRIVATE
  ${PROJECT_SOURCE_DIR}/host/Simulator/src/KavroDevice.cpp
  ${PROJECT_SOURCE_DIR}/host/Simulator/src/KavroDevice.h
)
