# Debian's packages; `./run` installs them. Header-only libraries are found on the system path.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# Only for Beast and Asio, which serve the cloud; both are headers alone.
find_package(Boost 1.74 REQUIRED)
find_library(BOX2D box2d REQUIRED)
find_path(LATO_DIR Lato-Black.ttf PATHS /usr/share/fonts/truetype/lato /usr/share/fonts/TTF REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf libpng stb)
pkg_check_modules(CLOUD REQUIRED IMPORTED_TARGET libpq libsodium cpp-httplib)
pkg_check_modules(SVG REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libxml-2.0 libpng)
