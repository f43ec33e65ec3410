# `make package`: a Debian package of what `make install` installs, under /usr.
# dpkg-shlibdeps names the Qt 6 runtime packages the program links against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Kelvane developers <developers@kelvane.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${KELVANE_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn the arithmetic behind elliptic-curve cryptography")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Kelvane shows the field tables of F_p, the points of y^2 = x^3 + ax + b over F_p "
  "with sums, multiples and subgroups, the same curve over the real numbers, a "
  "value-by-value walk through one sum, and ElGamal encryption with curve points, "
  "each as a demonstration and as a practice that checks the student's answers.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows ask for Times and Courier; these are the metric-compatible fonts. Qt's own
# translations put its dialog buttons and the command line's usage in the program's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-urw-base35, qt6-translations-l10n")
include(CPack)
