#!/usr/bin/env bash
# The game as a player gets it: installed into a scratch prefix that is then moved, and packaged
# as a .deb unpacked into a scratch root, each run headless from there with the source and build
# trees out of reach (hidden in a private mount namespace where the system allows one).
#   check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

# Runs the installed program with the trees hidden, in a home of its own.
run() {
  local program=$1; shift
  local env=(env -i HOME="$scratch/home" XDG_STATE_HOME="$scratch/home/state" PATH=/usr/bin:/bin)
  if unshare -rm true 2>/dev/null; then
    unshare -rm sh -c 'mount -t tmpfs none "$2" && mount -t tmpfs none "$1" && shift 2 && exec "$@"' \
      sh "$source" "$build" "${env[@]}" "$program" "$@"
  else
    echo "check_install: no private mount namespace here; the trees stay in place" >&2
    "${env[@]}" "$program" "$@"
  fi
}

check_runs() {
  local program=$1
  [ "$(run "$program" --version)" = "shoreline $(cat "$build/version.txt")" ] ||
    fail "$program --version says something else"
  local out
  out=$(cd / && run "$program" --headless --scene Harbour --frames 30 --save "$scratch/save" 2>&1) ||
    fail "$program did not run: $out"
  grep -q "ran 30 frames" <<<"$out" || fail "$program ran otherwise: $out"
  if strings "$program" | grep -qF "$source"; then fail "$program names the source tree"; fi
}

# 1. cmake --install into a prefix, then moved: everything is found beside the program.
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
mv "$scratch/prefix" "$scratch/moved"
for f in bin/shoreline share/shoreline/assets/scenes/Level1.json share/applications/shoreline.desktop \
    share/icons/hicolor/256x256/apps/shoreline.png; do
  [ -e "$scratch/moved/$f" ] || fail "the install has no $f"
done
entry="$scratch/moved/share/applications/shoreline.desktop"
grep -q '^Exec=shoreline$' "$entry" || fail "the menu entry does not start shoreline"
out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] || fail "the menu entry: $out"
check_runs "$scratch/moved/bin/shoreline"

# 2. The .deb: its dependencies, its files under /usr, and the program run from them.
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null) || fail "cpack failed"
deb=$(ls "$scratch"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2 libepoxy libsqlite3 libgl1 fonts-dejavu-core; do
  grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
# What installing it would do, every dependency found (nothing on this machine changes).
out=$(apt-get install --simulate "$deb" 2>&1) || fail "the package would not install: $out"
grep -q '^Inst shoreline ' <<<"$out" || fail "installing the package would do otherwise: $out"
dpkg-deb -x "$deb" "$scratch/root"
check_runs "$scratch/root/usr/bin/shoreline"
echo "check_install: installed and packaged ($(basename "$deb")), both run"
