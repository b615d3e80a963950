# The browser test's npm packages (package.json, package-lock.json in SOURCE)
# installed into DIR with `npm ci`, unless the same lock file was installed
# there already.
#
#   cmake -DSOURCE=<dir> -DDIR=<dir> -P NpmCi.cmake
cmake_minimum_required(VERSION 3.25)

set(installed "${DIR}/installed-package-lock.json")
if(EXISTS "${installed}" AND EXISTS "${DIR}/node_modules")
  file(SHA256 "${SOURCE}/package-lock.json" wanted)
  file(SHA256 "${installed}" have)
  if(wanted STREQUAL have)
    return()
  endif()
endif()

find_program(NPM npm)
if(NOT NPM)
  message(FATAL_ERROR "npm is missing: bash scripts/install-deps.sh installs it")
endif()
file(MAKE_DIRECTORY "${DIR}")
file(COPY_FILE "${SOURCE}/package.json" "${DIR}/package.json")
file(COPY_FILE "${SOURCE}/package-lock.json" "${DIR}/package-lock.json")
execute_process(COMMAND "${NPM}" ci --no-audit --no-fund --ignore-scripts WORKING_DIRECTORY "${DIR}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "npm ci failed (${status}) in ${DIR}")
endif()
file(COPY_FILE "${SOURCE}/package-lock.json" "${installed}")
