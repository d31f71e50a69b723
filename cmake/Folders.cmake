# Precompiles library headers for the target and for those that name it in tunecrest_reuse_headers().
function(tunecrest_precompile target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  # g++ never writes the same precompiled header twice, so ccache is given the list to hash in its place.
  file(CONFIGURE OUTPUT "CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum" CONTENT "${ARGN}")
endfunction()

function(tunecrest_reuse_headers target owner)
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

set(TUNECREST_STANDARD_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <span> <string> <string_view> <unordered_map> <utility> <vector> <fmt/core.h>
    <tsl/ordered_map.h>)

# One static library for a folder of src/ that knows no Qt. It may include only the folders that it links.
function(tunecrest_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(tunecrest_${folder} INTERFACE)
    target_link_libraries(tunecrest_${folder} INTERFACE ${ARGN})
    return()
  endif()
  add_library(tunecrest_${folder} STATIC ${sources})
  target_link_libraries(tunecrest_${folder} PUBLIC ${ARGN})
  if(folder STREQUAL "engine")
    tunecrest_precompile(tunecrest_engine ${TUNECREST_STANDARD_HEADERS})
  else()
    tunecrest_reuse_headers(tunecrest_${folder} tunecrest_engine)
  endif()
endfunction()

# Compiles assets/text into the target, as the table behind engine::shipped_texts().
function(tunecrest_embed_texts target)
  file(GLOB texts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/text/*.txt")
  set(script "${PROJECT_SOURCE_DIR}/cmake/EmbedTexts.cmake")
  add_custom_command(
    OUTPUT shipped_texts.cpp
    COMMAND "${CMAKE_COMMAND}" "-DTEXTS=${texts}" -DOUTPUT=shipped_texts.cpp -P "${script}"
    DEPENDS ${texts} "${script}"
    VERBATIM)
  target_sources(${target} PRIVATE shipped_texts.cpp)
  set_source_files_properties(shipped_texts.cpp PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
endfunction()
