#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
source "$(dirname "$0")/common.sh"
install_missing "${BUILD_PACKAGES[@]}"
build
if [ ! -x "$BUILD_DIR/ui/envolventes" ]; then
    echo "The desktop program is not built yet; only the engines and their tests exist."
    exit 0
fi
exec "$BUILD_DIR/ui/envolventes"
