# The game in the browser: jcyl.js and jcyl.wasm with Qt's qtloader.js, a web main (app/web/) over the
# same QML module as the desktop window. build-web/web-files.txt names the files the site needs.

# The views as QML byte code: compiled to C++ as on the desktop they would be a megabyte more of the
# download, for bindings that run a few times a second.
set_target_properties(jcyl_qml PROPERTIES QT_QMLCACHEGEN_ARGUMENTS "--only-bytecode")

file(GLOB JCYL_WEB_APP_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/web/*.h")
qt_add_executable(jcyl ${JCYL_WEB_APP_SOURCES})
target_link_libraries(jcyl PRIVATE jcyl_qml jcyl_qmlplugin Qt6::Quick)
# Only what the game draws with: no image format plugins (PNG is Qt's own), no TUIO touch.
qt_import_plugins(jcyl EXCLUDE_BY_TYPE imageformats generic)
qt_import_qml_plugins(jcyl)

set(JCYL_WEB_JS_DIR "${PROJECT_SOURCE_DIR}/src/platform/web")
file(GLOB JCYL_WEB_PRE_JS CONFIGURE_DEPENDS "${JCYL_WEB_JS_DIR}/*.pre.js")
file(GLOB JCYL_WEB_LIBRARY_JS CONFIGURE_DEPENDS "${JCYL_WEB_JS_DIR}/*.lib.js")
foreach(js IN LISTS JCYL_WEB_PRE_JS)
  target_link_options(jcyl PRIVATE "SHELL:--pre-js ${js}")
endforeach()
foreach(js IN LISTS JCYL_WEB_LIBRARY_JS)
  target_link_options(jcyl PRIVATE "SHELL:--js-library ${js}")
endforeach()
set_property(TARGET jcyl APPEND PROPERTY LINK_DEPENDS ${JCYL_WEB_PRE_JS} ${JCYL_WEB_LIBRARY_JS})
target_link_options(jcyl PRIVATE -Oz "SHELL:-s INITIAL_MEMORY=33554432"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']")
# Qt's own link options switch exception catching off; as a link item this comes after them and wins.
target_link_libraries(jcyl PRIVATE "-sDISABLE_EXCEPTION_CATCHING=0")

# The documents are pages of the site, beside the game's page.
file(GLOB JCYL_WEB_DOCUMENTS CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/documents/*.html")
foreach(document IN LISTS JCYL_WEB_DOCUMENTS)
  get_filename_component(name "${document}" NAME)
  configure_file("${document}" "${CMAKE_BINARY_DIR}/${name}" COPYONLY)
  list(APPEND JCYL_WEB_DOCUMENT_NAMES "${name}")
endforeach()
set_target_properties(jcyl PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
list(JOIN JCYL_WEB_DOCUMENT_NAMES "\n" JCYL_WEB_DOCUMENT_LINES)
file(WRITE "${CMAKE_BINARY_DIR}/web-files.txt" "jcyl.js\njcyl.wasm\nqtloader.js\n${JCYL_WEB_DOCUMENT_LINES}\n")
