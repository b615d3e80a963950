# The page's service worker: its template with the site's files and their
# version put in.
#
#   cmake -DTEMPLATE=sw.js -DOUTPUT=<dir>/sw.js -DDIR=<dir> -DFILES=<a,b> -P SiteWorker.cmake
#
# The version is a hash of every file's contents, so that it changes exactly
# when one of them does.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" files "${FILES}")
set(hashes "")
set(urls "\"./\"")
foreach(file IN LISTS files)
  file(SHA256 "${DIR}/${file}" hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND urls ", \"${file}\"")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 CAMTUNE_SITE_VERSION)
set(CAMTUNE_SITE_FILES "${urls}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
