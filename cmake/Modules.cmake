# Warnings are errors in our code; floating point stays exact (no fast-math, no fused contractions).
set(OPERA_WARNINGS -Wall -Wextra -Werror)
# GCC 12 at -O2/-O3 reports -Wrestrict inside libstdc++'s own std::string concatenation (GCC bug
# 105329, fixed in GCC 13): a false positive on correct code, so that one check is off for GCC 12.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND OPERA_WARNINGS -Wno-restrict)
endif()
set(OPERA_FP_FLAGS -ffp-contract=off -fno-fast-math)

function(opera_target_defaults target)
  target_compile_options(${target} PRIVATE ${OPERA_WARNINGS} ${OPERA_FP_FLAGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# opera_module(name folder [PUBLIC deps...]): a static library of every .cpp in one folder (and its
# subfolders). A module's tests live in tests/<same folder without src/>.
function(opera_module name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  if(sources)
    add_library(opera_${name} STATIC ${sources} ${headers})
    opera_target_defaults(opera_${name})
    target_link_libraries(opera_${name} ${ARGN})
  else()
    add_library(opera_${name} INTERFACE)
    target_include_directories(opera_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    set(deps ${ARGN})
    list(REMOVE_ITEM deps PUBLIC PRIVATE)
    target_link_libraries(opera_${name} INTERFACE ${deps})
  endif()
  set_property(GLOBAL APPEND PROPERTY OPERA_MODULES ${name})
  set_property(GLOBAL PROPERTY OPERA_MODULE_FOLDER_${name} ${folder})
endfunction()
