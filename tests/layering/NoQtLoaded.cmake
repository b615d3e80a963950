# cmake -DPROGRAM=<file> -P NoQtLoaded.cmake
# Fails when PROGRAM needs a Qt library at run time (directly or through another library).
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${PROGRAM}"
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved)
set(all ${resolved} ${unresolved})
list(LENGTH all count)
if(count EQUAL 0)
  message(FATAL_ERROR "found no run-time libraries of ${PROGRAM} at all; the check cannot tell")
endif()
foreach(library IN LISTS all)
  if(library MATCHES "libQt")
    message(FATAL_ERROR "${PROGRAM} loads ${library}")
  endif()
endforeach()
message(STATUS "${PROGRAM} loads ${count} libraries, none of Qt")
