#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Only what is missing is installed, so a second run costs nothing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev lld
  libsqlite3-dev sqlite3
  libtinyxml2-dev
  unixodbc unixodbc-dev odbc-mariadb tdsodbc mariadb-server mariadb-client
  libsdl2-dev libsdl2-image-dev libx11-dev libcairo2-dev libpango1.0-dev
  fonts-liberation2 fonts-dejavu-core fontconfig
  libcups2-dev libcurl4-openssl-dev cups
  libsodium-dev libssl-dev libqrencode-dev libiec16022-dev
  zbar-tools dmtx-utils xdotool imagemagick tesseract-ocr
  python3 python3-xlrd python3-xlwt python3-aiosmtpd xdg-utils
  xvfb xauth x11-utils poppler-utils tango-icon-theme
  libcpp-httplib-dev openssl tzdata faketime strace
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
