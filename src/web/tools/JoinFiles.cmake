# cmake -DOUTPUT=FILE -DFILES=A,B,... -P JoinFiles.cmake: FILE holds A, B, ...
# one after the other (the page's style sheets, served as one file).
string(REPLACE "," ";" files "${FILES}")
set(joined "")
foreach(file IN LISTS files)
  file(READ "${file}" text)
  string(APPEND joined "${text}")
endforeach()
file(WRITE "${OUTPUT}" "${joined}")
