# Installs the Debian packages that building, running and testing need.
# Sourced by run.sh and test.sh.
SORVEL_PACKAGES="g++ cmake ninja-build ccache pkg-config qt6-base-dev libjpeg62-turbo-dev libzip-dev libgtest-dev \
xvfb xauth fonts-dejavu-core procps clang libclang-rt-14-dev \
qt6-translations-l10n qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libsqlite3-dev"

# What the tests need besides: LibreOffice and poppler read the documents back; the
# install test validates the desktop files and builds the Debian package.
SORVEL_TEST_PACKAGES="libreoffice-writer-nogui poppler-utils desktop-file-utils appstream dpkg-dev file"

sorvel_install_deps() { # sorvel_install_deps [more packages...]
  local missing=""
  for p in $SORVEL_PACKAGES "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  echo "Installing:$missing"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Please install as root:$missing" >&2; return 1; }
    sudo=sudo
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

sorvel_build() { # sorvel_build DIR [cmake options...]
  local dir=$1; shift
  cmake -S "$SORVEL_ROOT" -B "$dir" -G Ninja "$@" >/dev/null &&
    cmake --build "$dir" -j2
}
