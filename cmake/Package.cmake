# A Debian package of the installed files: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME toka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "toka developers <toka@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "toka drives a TNC on a serial port or over TCP, decodes the packets it hears,\n\
keeps station lists and draws the stations on vector maps in a window.\n\
Also: simtnc (a simulated TNC) and trafficgen (generated packet traffic).")
# The shared libraries the programs link (SDL2, zlib, the C++ runtime) are
# found by dpkg-shlibdeps; the text font is read from the console fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "console-setup-linux")
include(CPack)
