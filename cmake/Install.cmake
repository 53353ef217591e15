set(app_id com.orvane.burrowick)

# The game looks for its assets in ../share/burrowick from where it stands, so any prefix will do. The engine is
# told the folder, so that it names no game.
set(installed_assets share/burrowick)
set_property(SOURCE src/engine/assets/assets.cpp DIRECTORY src tools APPEND PROPERTY COMPILE_DEFINITIONS
             INSTALLED_ASSETS="${installed_assets}")
# Debian keeps games in games/, beside bin/; its PATH holds both /usr/games and /usr/local/games, so the menu entry
# still names the game alone.
install(TARGETS burrowick RUNTIME DESTINATION games)
install(DIRECTORY assets/ DESTINATION ${installed_assets} REGEX "/assets/(music|sounds)$" EXCLUDE)
install(FILES packaging/${app_id}.desktop DESTINATION share/applications)
install(FILES packaging/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES assets/sprites/logo/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${app_id}.svg)
install(FILES packaging/copyright DESTINATION share/doc/burrowick)

# install_compressed(SOURCE DESTINATION): Debian keeps manual pages and changelogs compressed at the most, with no name
# or time stamp in the header, so that the same text always packs to the same bytes.
function(install_compressed source destination)
  get_filename_component(name ${source} NAME)
  set(compressed ${PROJECT_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${compressed} COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/${source} > ${compressed}
                     DEPENDS ${source} COMMENT "Compressing ${name}")
  add_custom_target(compress-${name} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
install_compressed(packaging/burrowick.6 share/man/man6)
install_compressed(packaging/changelog share/doc/burrowick)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME burrowick)
set(CPACK_PACKAGE_CONTACT "The Burrowick maintainers <burrowick@orvane.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Furnish a mansion for its animals by solving puzzles")
# Debian shows the description as it is written, in lines of under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Burrowick is a cosy portrait game. Furnish the 28 rooms of a mansion, each
with an animal of its own, and earn the coins for it in six puzzle games of
840 levels.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-noto-cjk, libegl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, libnotify-bin")
include(CPack)
