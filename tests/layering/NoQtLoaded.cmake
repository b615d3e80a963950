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
# Qt's libraries by their names on each system: libQt6Core.so.6 (Linux),
# Qt6Core.dll (Windows, where the names may come in lower case) and
# QtCore.framework (macOS).
foreach(library IN LISTS all)
  string(TOLOWER "${library}" name)
  if(name MATCHES "(^|[/\\])(lib)?qt[0-9]*[a-z]+(\\.so|\\.dll|\\.framework|\\.dylib)")
    message(FATAL_ERROR "${PROGRAM} loads ${library}")
  endif()
endforeach()
message(STATUS "${PROGRAM} loads ${count} libraries, none of Qt")
