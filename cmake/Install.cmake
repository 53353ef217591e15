set(app_id com.orvane.burrowick)

# The game looks for its assets in ../share/burrowick from where it stands, so any prefix will do. The engine is
# told the folder, so that it names no game.
set(installed_assets share/burrowick)
set_property(SOURCE src/engine/assets/assets.cpp DIRECTORY src tools APPEND PROPERTY COMPILE_DEFINITIONS
             INSTALLED_ASSETS="${installed_assets}")
install(TARGETS burrowick RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION ${installed_assets} REGEX "/assets/(music|sounds)$" EXCLUDE)
install(FILES packaging/${app_id}.desktop DESTINATION share/applications)
install(FILES packaging/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES assets/sprites/logo/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${app_id}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME burrowick)
set(CPACK_PACKAGE_CONTACT "The Burrowick maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Furnish a mansion for its animals by solving puzzles")
set(CPACK_PACKAGE_DESCRIPTION "A cosy portrait game of 28 rooms and six puzzle games with 840 levels.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-noto-cjk, libegl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, libnotify-bin")
include(CPack)
