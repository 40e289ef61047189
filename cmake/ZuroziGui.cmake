# The Qt program: every ui/ folder of the core subsystems plus the UI-only folders. The painter
# of the print runs (src/printing/ui/paint) is its own library, zurozi_paint, linked here.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Network)
# SANE scans card images (the platform's scanner interface; its "test" backend serves the tests).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SANE REQUIRED IMPORTED_TARGET sane-backends)
set(CMAKE_AUTOMOC ON)
zurozi_sources(GUI_UI_SOURCES UI
  src/logstore src/settings src/places src/entry src/printing src/views)
list(FILTER GUI_UI_SOURCES EXCLUDE REGEX "/src/printing/ui/paint/")
file(GLOB_RECURSE GUI_ONLY_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/widgets/*.cpp
  ${CMAKE_SOURCE_DIR}/src/app/*.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
list(FILTER GUI_ONLY_SOURCES EXCLUDE REGEX "/src/app/ZurozI\\.cpp$")
list(FILTER GUI_ONLY_SOURCES EXCLUDE REGEX "/src/platform/picture/")
add_library(zurozi_gui STATIC ${GUI_UI_SOURCES} ${GUI_ONLY_SOURCES})
target_include_directories(zurozi_gui PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(zurozi_gui PUBLIC zurozi_core zurozi_paint Qt6::Widgets Qt6::PrintSupport Qt6::Network
                      PRIVATE PkgConfig::SANE)
set_target_properties(zurozi_gui PROPERTIES AUTOMOC ON)
add_executable(ZurozI ${CMAKE_SOURCE_DIR}/src/app/ZurozI.cpp)
target_link_libraries(ZurozI PRIVATE zurozi_gui)

# The help pages: copied beside the program (build/help, where the program looks first),
# installed into share/zurozi/help, and the sources' data/help named as the last place to
# look, for a program run from a build folder outside the checkout.
file(GLOB ZUROZI_HELP_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/help/*)
set(help_copies)
foreach(page IN LISTS ZUROZI_HELP_PAGES)
  get_filename_component(name ${page} NAME)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/help/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page} ${CMAKE_BINARY_DIR}/help/${name}
    DEPENDS ${page}
    VERBATIM)
  list(APPEND help_copies ${CMAKE_BINARY_DIR}/help/${name})
endforeach()
add_custom_target(zurozi_help_pages ALL DEPENDS ${help_copies})
add_dependencies(ZurozI zurozi_help_pages)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/help DESTINATION share/zurozi)
target_compile_definitions(zurozi_gui PRIVATE
  ZUROZI_SOURCE_HELP_DIR="${CMAKE_SOURCE_DIR}/data/help")
