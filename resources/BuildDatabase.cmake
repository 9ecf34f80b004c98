# cmake -DSQLITE3=<sqlite3> -DOUTPUT=<file> -DSOURCES=<a.sql|b.sql> -P BuildDatabase.cmake
# Builds a database from SQL files run in order. The new file replaces the old one only
# when every file ran, so a failing script never leaves half a database behind.
string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(partial "${OUTPUT}.partial")
file(REMOVE "${partial}" "${partial}-journal")
foreach(source IN LISTS SOURCES)
  execute_process(
    COMMAND "${SQLITE3}" -bail -batch "${partial}"
    INPUT_FILE "${source}"
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR errors)
    file(REMOVE "${partial}")
    message(FATAL_ERROR "Building ${OUTPUT} failed in ${source}: ${errors}")
  endif()
endforeach()
file(RENAME "${partial}" "${OUTPUT}")
