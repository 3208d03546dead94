# The README's hosting example is the consumer program's main function, as
# it stands: the example is what package-check.sh builds and runs.
#   cmake -DREADME=<README.md> -DSOURCE=<consumer/main.cpp> -P CheckReadmeExample.cmake
file(READ ${SOURCE} source)
string(FIND "${source}" "int main(" start)
if(start LESS 0)
  message(FATAL_ERROR "${SOURCE} has no main function")
endif()
string(SUBSTRING "${source}" ${start} -1 main)
file(READ ${README} readme)
string(FIND "${readme}" "${main}" found)
if(found LESS 0)
  message(FATAL_ERROR "README.md does not show the main function of ${SOURCE} as it stands: copy it into the "
    "example of \"Linking Ostrel from a host\"")
endif()
