# Installation under a prefix (bin/, share/) and the Debian package built by CPack.
include(GNUInstallDirs)

install(TARGETS vestrio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The remote control's module, loaded from there only while the remote control is on.
if(TARGET vestrio_remote_face)
  install(TARGETS vestrio_remote_face LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/vestrio)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/docs/a_lire.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/vestrio)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/vestrio.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The example show read at start-up while the user has no default.dat of their own.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/default.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/vestrio)
foreach(optional
    "packaging/70-vestrio-usb.rules;${CMAKE_INSTALL_DATADIR}/vestrio"
    "ui/vestrio.svg;${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
  list(GET optional 0 file)
  list(GET optional 1 destination)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${file})
    install(FILES ${PROJECT_SOURCE_DIR}/${file} DESTINATION ${destination})
  endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vestrio)
set(CPACK_PACKAGE_VENDOR "Vestrio")
set(CPACK_PACKAGE_CONTACT "Vestrio developers <vestrio@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "32-channel light and relay sequencer (parallel, serial and USB outputs)")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The dependencies are those of the shared libraries the executable really uses.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# French dialogs come from Qt's own catalogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
