#!/usr/bin/env bash
# Builds the Debian package, installs it, checks what it puts on the desktop, starts the installed
# game the way the menu entry does in an X server of its own, then removes the package and checks
# that its files are gone. Needs root or sudo rights for dpkg, so CI runs it after the tests rather
# than through ctest. A mukur3 package installed before is replaced, and removed at the end.
set -euo pipefail
MUKUR3_CMAKE_ARGS=()
MUKUR3_EXTRA_PACKAGES=(appstream desktop-file-utils man-db xvfb xdotool x11-utils)
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/setup.sh"

id=org.mukur3.Mukur3
sizes=(16 22 24 32 48 64 128 256)
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo -n); fi

work=$(mktemp -d)
game=""
xvfb=""
installed=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    [ -n "$installed" ] && "${sudo[@]}" dpkg -r mukur3 >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build_dir" && cpack -G DEB -B "$work/deb" >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/deb/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Package Version Architecture Section Maintainer Depends
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
# The libraries that dpkg-shlibdeps finds, besides the fonts named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6multimedia6 libc6 fonts-ipafont-gothic; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed"
done
# The metainfo found beside the menu entry it launches.
dpkg-deb -x "$deb" "$work/tree"
appstreamcli validate-tree --no-net "$work/tree" || fail "appstreamcli validate-tree"

# A slim image's dpkg leaves out manual pages; this one is ours to check.
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -q --no-install-recommends \
    -o DPkg::Options::=--path-include=/usr/share/man/man6/mukur3.6 "$deb" >"$work/apt.log" ||
    { cat "$work/apt.log"; fail "apt-get install"; }
installed=1
mapfile -t files < <(dpkg -L mukur3 | while read -r f; do [ -f "$f" ] && echo "$f"; done)

desktop=/usr/share/applications/$id.desktop
metainfo=/usr/share/metainfo/$id.metainfo.xml
expected=(/usr/bin/mukur3 /usr/bin/mukur3-solve "$desktop" "$metainfo" /usr/share/man/man6/mukur3.6)
for size in "${sizes[@]}"; do
    expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
for f in "${expected[@]}"; do
    [ -f "$f" ] || fail "not installed: $f"
done
for f in /usr/bin/mukur3 /usr/bin/mukur3-solve; do
    [ -x "$f" ] || fail "$f is not executable"
done
/usr/bin/mukur3-solve --kind 0 --level 0 --seed 1 --budget-ms 50 >/dev/null || fail "mukur3-solve does not run"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx "Icon=$id" "$desktop" || fail "the desktop file names another icon"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
for size in "${sizes[@]}"; do
    icon=/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
        fail "$icon: $(file -b "$icon")"
done
# Rendered without a warning from man or groff.
warnings=$(man --warnings -l /usr/share/man/man6/mukur3.6 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the man page: $warnings"
man -l /usr/share/man/man6/mukur3.6 2>/dev/null | grep -q "mukur3-solve" || fail "the man page renders empty"

# Start the command of the menu entry (field codes dropped) with settings of its own.
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$desktop" | sed 's/ *%[fFuUdDnNickvm]//g')"
exe=$(PATH=/usr/bin:/bin command -v "${command[0]}") || fail "Exec ${command[0]} not found"
dpkg -S "$exe" | grep -q '^mukur3:' || fail "Exec runs $exe, which is not the package's"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
mkdir -m 0700 "$work/run"
mkdir "$work/config"
(
    export DISPLAY=:$(cat "$work/display") XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
    unset QT_QPA_PLATFORM
    exec "$exe" "${command[@]:1}"
) >"$work/game.log" 2>&1 &
game=$!
export DISPLAY=:$(cat "$work/display")
window=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$game" --name 'Level' | tail -1) || true
[ -n "$window" ] || { cat "$work/game.log"; fail "no game window"; }
echo "window: $(xdotool getwindowname "$window")"
# The desktop matches the window to its menu entry by class.
class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
xprop -id "$window" WM_CLASS | grep -q "\"$class\"" || fail "window class $(xprop -id "$window" WM_CLASS)"
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { cat "$work/game.log"; fail "the game ended with $status after SIGTERM"; }

"${sudo[@]}" dpkg -r mukur3 >/dev/null
installed=""
for f in "${files[@]}"; do
    [ ! -e "$f" ] || fail "left after removal: $f"
done
echo "package test passed: ${#files[@]} files installed and removed"
