# The Debian package of the installed game (cpack -G DEB). Its dependencies come from the
# program's linked libraries; the two the program opens only when it needs them are named here.
set(CPACK_PACKAGE_NAME puzzlepair)
set(CPACK_PACKAGE_VENDOR "The Puzzle Pair developers")
set(CPACK_PACKAGE_CONTACT "The Puzzle Pair developers <puzzlepair@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two sliding puzzles behind one start screen")
set(CPACK_PACKAGE_DESCRIPTION "Slide blocks until the red one leaves the board, or slide tiles \
until a track joins start and goal for the ball. Hundreds of levels, hints and undo.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "librsvg2-2, libsdl2-mixer-2.0-0")
set(CPACK_STRIP_FILES ON)
include(CPack)
