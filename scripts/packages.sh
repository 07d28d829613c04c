# Packages every build needs; sourced by run.sh, test.sh and bench.sh.
BUILD_PACKAGES=(cmake ninja-build g++ clang llvm libclang-rt-14-dev libgtest-dev libgmock-dev
                libbenchmark-dev zlib1g-dev qt6-base-dev qt6-svg-dev fp-utils
                # Fonts for the windows: the window tests measure captions, and
                # FreeFont draws the control pictures of packed bytes.
                fonts-dejavu-core fonts-liberation fonts-freefont-ttf)
# Only for starting the program and looking at it.
RUN_PACKAGES=(xchm)
