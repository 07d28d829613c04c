# SPDX-License-Identifier: GPL-3.0-or-later
# Packages every build needs; sourced by run.sh, test.sh and bench.sh.
BUILD_PACKAGES=(cmake ninja-build g++ clang llvm libclang-rt-14-dev libgtest-dev libgmock-dev
                libbenchmark-dev zlib1g-dev qt6-base-dev fp-utils
                # SVG: the code tree picture and the icon sizes rendered from the icon.
                qt6-svg-dev
                # Fonts for the windows: the window tests measure captions, and
                # FreeFont draws the control pictures of packed bytes.
                fonts-dejavu-core fonts-liberation fonts-freefont-ttf
                # Qt's German texts, which the tests check, and the tools that
                # gather and compile Bitwerk's own translations.
                qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
                # The installation check: desktop entry, AppStream data, the
                # Debian package with its library dependencies, its lintian
                # check and the manual pages (lexgrog, man --warnings).
                desktop-file-utils appstream dpkg-dev lintian man-db
                # The worksheet tests read the PDF's text and pages.
                poppler-utils)
# Only for starting the program and looking at it: the desktop opener and a
# viewer for the help file.
RUN_PACKAGES=(xdg-utils xchm)
