# Links point one way: app/interfaces links Qt Core only; a window area links the interfaces
# and the libraries below it, never another area; no library below the areas links one.
# Only the program layer (the program and its interface-to-window registrations) links the
# areas. Reads what dxo_add_link_layers_test wrote at configure time (-DLAYERS=file) and
# names every link that breaks the rule.
cmake_minimum_required(VERSION 3.25)
include(${LAYERS})

if(NOT window_areas OR NOT "dxointerfaces" IN_LIST targets)
  message(FATAL_ERROR "No window areas or no interfaces in ${LAYERS}: nothing to check.")
endif()

set(faults)
foreach(target ${targets})
  set(links ${links_${target}})
  # A private link of a static library is passed on as $<LINK_ONLY:name>.
  list(TRANSFORM links REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1")
  list(REMOVE_DUPLICATES links)
  if(target STREQUAL "dxointerfaces")
    foreach(link ${links})
      if(NOT link STREQUAL "Qt6::Core")
        list(APPEND faults "dxointerfaces links ${link}: the interfaces depend on Qt Core only")
      endif()
    endforeach()
  endif()
  if(target IN_LIST program_layer)
    continue()
  endif()
  foreach(link ${links})
    if(link IN_LIST window_areas AND NOT link STREQUAL target)
      if(target IN_LIST window_areas)
        list(APPEND faults "window area ${target} links window area ${link}: reach its windows through app/interfaces")
      else()
        list(APPEND faults "${target} links window area ${link}: only the program links the window areas")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Links that point the wrong way:\n  ${text}")
endif()
list(LENGTH targets count)
message(STATUS "Checked the links of ${count} targets; window areas: ${window_areas}")
