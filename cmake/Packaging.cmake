# SPDX-FileCopyrightText: 2026 Zespół Kalmenar
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `make package` builds build-release/kalmenar_<version>_<arch>.deb from the
# release preset's install rules.

# The program calls itself 1.9b. dpkg takes that as it is, and it sorts after a plain 1.9 and
# before 1.10; "1.9~b" would instead claim to be a pre-release of a 1.9 still to come.
set(CPACK_PACKAGE_VERSION "1.9b")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kalmenar")
set(CPACK_PACKAGE_VENDOR "Zespół Kalmenar")
set(CPACK_PACKAGE_CONTACT "kalmenar@example.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "estimate the chance of conception from the menstrual cycle")
set(CPACK_PACKAGE_DESCRIPTION
    "Kalmenar works out from the day the last period began, the cycle length and the day of an\n\
intercourse which day of the cycle that is, whether it falls in the fertile days, and gives a\n\
rough chance of conception. It also holds fourteen short encyclopaedic texts on reproductive\n\
health. The program is in Polish; it saves nothing and connects to nothing.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zespół Kalmenar <kalmenar@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/kalmenar")
# dpkg-shlibdeps finds the libraries the binary links (Qt Widgets, Gui, Core, libstdc++, libc);
# what it cannot see are the xcb platform plugin Qt loads at start and the windows' font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")

include(CPack)
