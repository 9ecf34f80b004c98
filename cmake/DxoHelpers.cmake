# Adds every direct subfolder of DIR that has a CMakeLists.txt, and recurses one level for
# grouping folders (libs/data/korbase), so a new module needs no edit of its parent.
function(dxo_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir}
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    set(path ${dir}/${child})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${path})
      if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${path}/CMakeLists.txt)
        add_subdirectory(${path})
      elseif(NOT child STREQUAL "tests")
        dxo_add_subdirectories(${path})
      endif()
    endif()
  endforeach()
endfunction()

# dxo_program_part(target ...)
# Marks targets as part of the program folder, so `dxo_program` builds them without the tests.
function(dxo_program_part)
  set_property(GLOBAL APPEND PROPERTY DXO_PROGRAM_PARTS ${ARGN})
endfunction()

# dxo_place_outside_program_folder(folder target ...)
# Puts programs that are no part of the program folder (tests, hosts, build tools, benchmarks)
# in build/<folder>. They find the program folder's libraries relative to themselves only
# ($ORIGIN/../dxo), never by the build's absolute path: a copy of the build loads its own
# libraries (and so its own templates), whether or not the original still exists.
function(dxo_place_outside_program_folder folder)
  file(RELATIVE_PATH to_program ${CMAKE_BINARY_DIR}/${folder} ${DXO_PROGRAM_DIR})
  set_target_properties(${ARGN} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder}
    BUILD_RPATH "$ORIGIN/${to_program}")
endfunction()

# dxo_add_library(name SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A shared library in the program folder; its folder is the public include root.
function(dxo_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  # Every library carries its version as a "what" string ("@(#)DXO version 2.9.5"), so the
  # version of a library file can be read from the file without loading it (HelpLibraries).
  set(version_record ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.cpp)
  file(CONFIGURE OUTPUT ${version_record} @ONLY CONTENT
    "[[gnu::used]] static const char versionRecord[] = \"@(#)DXO version @PROJECT_VERSION@\";\n")
  add_library(${name} SHARED ${ARG_SOURCES} ${version_record})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  # Classes register themselves with the object factory when their library loads; a caller
  # that creates them only by identifier must still load the library.
  target_link_options(${name} INTERFACE "LINKER:--no-as-needed")
  dxo_program_part(${name})
endfunction()

# dxo_add_gtest(name SOURCES ... LIBS ...)
# A GoogleTest program kept out of the program folder; each case becomes a CTest test.
# Widget-free and widget tests alike run on the offscreen platform.
function(dxo_add_gtest name)
  if(NOT DXO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} dxo_testsupport GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/platform/testsupport/QtPrinters.h)
  dxo_place_outside_program_folder(tests ${name})
  set_property(GLOBAL APPEND PROPERTY DXO_TEST_TARGETS ${name})
  # The test main sets the offscreen platform and the source and program folders itself.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# dxo_add_module(name [WINDOW_AREA] [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [TEST_LIBS ...])
# A shared library of every .cpp in the calling folder, and a test program of every .cpp
# in its tests/ folder (when there is one). New files need no edit here. The tests link what
# the library links, privately too. A WINDOW_AREA is one of the program's window areas, which
# reach each other only through app/interfaces (see cmake/CheckLinkLayers.cmake).
function(dxo_add_module name)
  cmake_parse_arguments(ARG "WINDOW_AREA" "" "PUBLIC_LIBS;PRIVATE_LIBS;TEST_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return() # a module folder before its first class lands
  endif()
  dxo_add_library(${name} SOURCES ${sources} ${headers}
    PUBLIC_LIBS ${ARG_PUBLIC_LIBS} PRIVATE_LIBS ${ARG_PRIVATE_LIBS})
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(test_sources)
    file(GLOB test_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
    dxo_add_gtest(${name}_tests SOURCES ${test_sources} ${test_headers}
      LIBS ${name} ${ARG_PRIVATE_LIBS} ${ARG_TEST_LIBS})
  endif()
  if(ARG_WINDOW_AREA)
    set_property(GLOBAL APPEND PROPERTY DXO_WINDOW_AREAS ${name})
  endif()
endfunction()

# dxo_program_layer(target ...)
# Marks the targets that may link every window area: the program and the library that says
# which window serves which interface.
function(dxo_program_layer)
  set_property(GLOBAL APPEND PROPERTY DXO_PROGRAM_LAYER ${ARGN})
endfunction()

# dxo_add_link_layers_test()
# Called once every target exists: writes what each library of the program folder (and the
# interfaces) links into the build folder, and adds the test that reads it back with
# cmake/CheckLinkLayers.cmake.
function(dxo_add_link_layers_test)
  if(NOT DXO_BUILD_TESTS)
    return()
  endif()
  get_property(areas GLOBAL PROPERTY DXO_WINDOW_AREAS)
  get_property(program_layer GLOBAL PROPERTY DXO_PROGRAM_LAYER)
  get_property(parts GLOBAL PROPERTY DXO_PROGRAM_PARTS)
  set(targets)
  foreach(target dxointerfaces ${parts})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "UTILITY") # the program folder's pages and databases link nothing
      list(APPEND targets ${target})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES targets)
  set(content "set(window_areas \"${areas}\")\nset(program_layer \"${program_layer}\")\nset(targets \"${targets}\")\n")
  foreach(target ${targets})
    set(links)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own ${target} LINK_LIBRARIES)
      if(own)
        list(APPEND links ${own})
      endif()
    endif()
    get_target_property(passed_on ${target} INTERFACE_LINK_LIBRARIES)
    if(passed_on)
      list(APPEND links ${passed_on})
    endif()
    string(APPEND content "set(links_${target} [==[${links}]==])\n")
  endforeach()
  set(file ${CMAKE_BINARY_DIR}/link-layers.cmake)
  file(WRITE ${file} "${content}")
  add_test(NAME LinkLayers.WindowAreasLinkNoOtherAreaAndTheInterfacesOnlyQtCore
           COMMAND ${CMAKE_COMMAND} -DLAYERS=${file} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLinkLayers.cmake)
endfunction()
