# The README's hosting example is the consumer's host program as it stands:
# the first C++ listing of "Linking Ostrel from a host" is the whole of
# consumer/main.cpp, which package-check.sh builds and runs, so the listing
# compiles as printed.
#   cmake -DREADME=<README.md> -DSOURCE=<consumer/main.cpp> -DLISTING=<file> -P CheckReadmeExample.cmake
# On a difference the listing is written to LISTING, to compare with SOURCE.
file(READ ${README} readme)
set(section "## Linking Ostrel from a host\n")
string(FIND "${readme}" "${section}" at)
if(at LESS 0)
  message(FATAL_ERROR "${README} has no section \"Linking Ostrel from a host\"")
endif()
string(SUBSTRING "${readme}" ${at} -1 readme)
set(fence "```cpp\n")
string(FIND "${readme}" "${fence}" at)
string(FIND "${readme}" "\n## " next)
if(at LESS 0 OR (next GREATER_EQUAL 0 AND next LESS at))
  message(FATAL_ERROR "the section \"Linking Ostrel from a host\" of ${README} has no C++ listing")
endif()
string(LENGTH "${fence}" length)
math(EXPR at "${at} + ${length}")
string(SUBSTRING "${readme}" ${at} -1 readme)
string(FIND "${readme}" "\n```" end)
if(end LESS 0)
  message(FATAL_ERROR "the C++ listing of \"Linking Ostrel from a host\" in ${README} does not end")
endif()
math(EXPR end "${end} + 1")
string(SUBSTRING "${readme}" 0 ${end} listing)

file(READ ${SOURCE} source)
if(NOT listing STREQUAL source)
  file(WRITE ${LISTING} "${listing}")
  message(FATAL_ERROR "the C++ listing of \"Linking Ostrel from a host\" in ${README} is not ${SOURCE} as it "
    "stands (the listing is in ${LISTING}): copy the whole file into the README")
endif()
