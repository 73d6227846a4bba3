# The browser build, configured by tools/web.sh with the WebAssembly Qt's qt-cmake: the game's library with
# the web platform layer (src/platform/web/) in place of the desktop's device, and the web window
# (app/cmake/WebApp.cmake). Nothing of the tests, the benchmarks or jcyl-cli: none of them runs in a page.
#
# Given by tools/web.sh:
#   JCYL_SQLITE_DIR   the SQLite amalgamation (sqlite3.c, sqlite3.h) made from Debian's source package
#   JCYL_FONT_DIR     the game's faces subset for the web (tools/web/subset_fonts.py)

# No Qt Network: the browser's HTTP is the page's fetch (src/platform/web/WebHttp).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml QmlIntegration Quick)

if(NOT EXISTS "${JCYL_SQLITE_DIR}/sqlite3.c")
  message(FATAL_ERROR "JCYL_SQLITE_DIR must name the folder of sqlite3.c (tools/web.sh makes it)")
endif()
if(NOT EXISTS "${JCYL_FONT_DIR}/NotoSansCJKsc-Regular.otf")
  message(FATAL_ERROR "JCYL_FONT_DIR must name the folder of the subset fonts (tools/web.sh makes them)")
endif()

# Resources uncompressed: the site serves the module compressed with brotli, which packs the SVG art and
# the tables as a whole many times smaller than rcc's zlib does them file by file.
set(JCYL_RCC_OPTIONS --no-compress)
# -Oz for the window's files; Qt itself is built for size. The game's library and SQLite, where a day's work
# runs, are -O2 (jcyl_web_core, below): a day's frame took a quarter longer at -Oz, which in emscripten also
# turns inlining off (INLINING_LIMIT=1, left set by the -Oz before it on the command line, so it is reset);
# the -O2 costs 0.75 MB of the module raw and 125 KB with brotli.
set(CMAKE_C_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
set(JCYL_WEB_HOT_OPT -O2 -sINLINING_LIMIT=0)
add_compile_definitions(JCYL_WEB)

enable_language(C)
# The store without threads, extensions or the shared cache: one connection on the page's thread.
# Each file has one connection for the page's life (the one-tab lock keeps other pages out), so it keeps
# its lock between transactions (the exclusive locking mode): otherwise every transaction begins by asking
# the file system whether a hot journal exists, a missing file that emscripten's file system answers with
# a thrown JavaScript error, a quarter of a day's commit; and the page cache stays valid across commits.
add_library(jcyl_sqlite3 STATIC "${JCYL_SQLITE_DIR}/sqlite3.c")
target_include_directories(jcyl_sqlite3 SYSTEM PUBLIC "${JCYL_SQLITE_DIR}")
target_compile_definitions(jcyl_sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
  SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_OMIT_DEPRECATED SQLITE_OMIT_SHARED_CACHE SQLITE_OMIT_PROGRESS_CALLBACK
  SQLITE_OMIT_AUTHORIZATION SQLITE_OMIT_TRACE SQLITE_DQS=0 SQLITE_DEFAULT_LOCKING_MODE=1)
target_compile_options(jcyl_sqlite3 PRIVATE -w ${JCYL_WEB_HOT_OPT})
add_library(SQLite::SQLite3 ALIAS jcyl_sqlite3)

# tsl::ordered_map is header-only: its headers are copied from the host's Debian package, so that the
# host's /usr/include never enters the WebAssembly compiler's search path.
find_path(TSL_HOST_INCLUDE tsl/ordered_map.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY "${TSL_HOST_INCLUDE}/tsl" DESTINATION "${CMAKE_BINARY_DIR}/host-headers")
set(TSL_ORDERED_MAP_INCLUDE "${CMAKE_BINARY_DIR}/host-headers")

# Emscripten's libc++ lacks <coroutine>; the web layer's own stands in.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/src/platform/web/compat")

# The game's library for the browser: the web platform layer in, the desktop's lock, OpenCC and HTTP on
# sockets out.
function(jcyl_web_core_sources var)
  set(sources ${${var}})
  list(FILTER sources EXCLUDE REGEX "/src/platform/(DataFolderLock|OpenCcJianTi)\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/src/platform/(NetworkHttp|headless/LoopbackHttp)\\.(cpp|h)$")
  list(FILTER sources EXCLUDE REGEX "/src/platform/web/compat/")
  # A file with a catch block is built with exceptions (loading the game data); emscripten's exceptions
  # cost code in every function built with them, so only those files pay. A throw elsewhere still reaches
  # their catch.
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.cpp$")
      file(STRINGS "${source}" catches REGEX "catch \\(")
      if(catches)
        set_source_files_properties("${source}" PROPERTIES COMPILE_OPTIONS -fexceptions)
      endif()
    endif()
  endforeach()
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# The game's library in the browser: optimised for speed (above), with the resources below.
function(jcyl_web_core target)
  target_compile_options(${target} PRIVATE ${JCYL_WEB_HOT_OPT})
  jcyl_web_resources(${target})
endfunction()

# What the browser's game carries beyond the desktop's resources: the faces (no system fonts in a page),
# OpenCC's traditional-to-simplified dictionaries as text, dumped at build time from Debian's
# libopencc-data with Debian's opencc_dict (the data the desktop's OpenCC reads), and the sounds as FLAC,
# lossless and without the gap a lossy encoder leaves at a loop's end, in place of the WAV files.
function(jcyl_web_resources target)
  find_program(OPENCC_DICT opencc_dict NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/sounds/audio")
  set(t2s_dir "${CMAKE_BINARY_DIR}/t2s")
  set(t2s_files)
  foreach(dict TSPhrases TSCharacters)
    add_custom_command(OUTPUT "${t2s_dir}/${dict}.txt"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${t2s_dir}"
      COMMAND "${OPENCC_DICT}" -i "/usr/share/opencc/${dict}.ocd2" -o "${t2s_dir}/${dict}.txt" -f ocd2 -t text
      DEPENDS "/usr/share/opencc/${dict}.ocd2"
      COMMENT "Dumping OpenCC's ${dict} for the browser" VERBATIM)
    list(APPEND t2s_files "${t2s_dir}/${dict}.txt")
  endforeach()
  qt_add_resources(${target} "jcyl_web_t2s" PREFIX "/t2s" BASE "${t2s_dir}" FILES ${t2s_files}
    OPTIONS ${JCYL_RCC_OPTIONS})
  find_program(FLAC flac NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(GLOB wavs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/resources/audio/*.wav")
  set(flacs)
  foreach(wav IN LISTS wavs)
    get_filename_component(name "${wav}" NAME_WE)
    set(flac_file "${CMAKE_BINARY_DIR}/sounds/audio/${name}.flac")
    add_custom_command(OUTPUT "${flac_file}"
      COMMAND "${FLAC}" --silent --best --force -o "${flac_file}" "${wav}"
      DEPENDS "${wav}" COMMENT "Encoding ${name} as FLAC for the browser" VERBATIM)
    list(APPEND flacs "${flac_file}")
  endforeach()
  qt_add_resources(${target} "jcyl_web_sounds" PREFIX "/" BASE "${CMAKE_BINARY_DIR}/sounds" FILES ${flacs}
    OPTIONS ${JCYL_RCC_OPTIONS})
  qt_add_resources(${target} "jcyl_web_fonts" PREFIX "/fonts" BASE "${JCYL_FONT_DIR}"
    FILES "${JCYL_FONT_DIR}/NotoSansCJKsc-Regular.otf" "${JCYL_FONT_DIR}/NotoSansCJKsc-Bold.otf"
      "${JCYL_FONT_DIR}/NotoSansCJKsc-GB2312.otf" OPTIONS ${JCYL_RCC_OPTIONS})
endfunction()
