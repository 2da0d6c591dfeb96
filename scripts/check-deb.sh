#!/usr/bin/env bash
# Proves that the Debian package installs and runs on a clean Debian 12 with nothing but what it
# declares: the package goes into a fresh root made by debootstrap, apt takes its dependencies from
# Debian's archive, and there the program starts from its desktop entry's command, as a user with an
# empty home, makes the demo base through the first-start offer and shows its main window.
#   scripts/check-deb.sh [--root DIR] [--shots DIR] [PACKAGE.deb]
#   --root DIR    the Debian root (default /work/deb-root; made when missing, kept afterwards)
#   --shots DIR   where the screenshots go (default build/check-deb)
#   PACKAGE.deb   default: the newest build/tovira_*.deb (made by `cpack -G DEB` in build/)
# Runs as root (debootstrap, chroot). Takes some minutes the first time.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root=/work/deb-root
shots=$top/build/check-deb
deb=""
while [ $# -gt 0 ]; do
    case "$1" in
        --root) root=${2:?--root takes a folder}; shift 2 ;;
        --shots) shots=${2:?--shots takes a folder}; shift 2 ;;
        -*) echo "check-deb: unknown option $1" >&2; exit 2 ;;
        *) deb=$1; shift ;;
    esac
done
if [ -z "$deb" ]; then
    deb=$(ls -t "$top"/build/tovira_*.deb 2>/dev/null | head -n 1 || true)
fi
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
    echo "check-deb: no package; run 'cpack -G DEB' in build/ first" >&2
    exit 2
fi
mkdir -p "$shots"

if [ ! -x "$root/usr/bin/apt-get" ]; then
    echo "== debootstrap bookworm $root"
    debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi

mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -l "${mounted[$i]}" 2>/dev/null || true
    done
}
trap cleanup EXIT
# The root is made a mount of its own: inside a chroot the kernel lists only the mounts below the
# new root, and the program tells a local folder by the mount it lies on (it would take an unlisted
# one for a network folder and turn the personal folders off).
if ! mountpoint -q "$root"; then
    mount --bind "$root" "$root"
    mounted+=("$root")
fi
# QtWebEngine's processes share memory through /dev/shm: the root gets a tmpfs of its own there.
for fs in proc dev dev/pts dev/shm; do
    if ! mountpoint -q "$root/$fs"; then
        case "$fs" in
            proc) mount -t proc proc "$root/proc" ;;
            dev/shm) mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm" ;;
            *) mount --bind "/$fs" "$root/$fs" ;;
        esac
        mounted+=("$root/$fs")
    fi
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Package scripts may not start services in the root.
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== apt install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -q
# The package alone first: its declared dependencies must be enough for what follows.
in_root apt-get install -y -q --no-install-recommends --reinstall "/tmp/$(basename "$deb")"
in_root dpkg -s tovira | grep -E '^(Version|Depends):'
# Only for the check: a display, keys, screenshots and the validators.
in_root apt-get install -y -q --no-install-recommends xvfb xauth xdotool imagemagick desktop-file-utils appstream

echo "== validators"
in_root desktop-file-validate /usr/share/applications/ua.morvel.Tovira.desktop
in_root appstreamcli validate --no-net /usr/share/metainfo/ua.morvel.Tovira.metainfo.xml

exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/ua.morvel.Tovira.desktop" | head -n 1)
echo "== the desktop entry's command: $exec_line"
# A user with an empty home: the first start has no base.
in_root sh -c 'id tovira-check >/dev/null 2>&1 || useradd -m tovira-check'
in_root sh -c 'rm -rf /home/tovira-check/.local /home/tovira-check/.config /tmp/tovira-check-*.png'
cat > "$root/tmp/tovira-check-run.sh" <<EOF
#!/bin/sh
# Under Xvfb: the first start offers a base; Enter takes its default, the demo base.
cd "\$HOME"
export QTWEBENGINE_DISABLE_SANDBOX=1
$exec_line > /tmp/tovira-check-app.log 2>&1 &
app=\$!
sleep 6
import -window root /tmp/tovira-check-1-offer.png
xdotool mousemove 640 400
window=\$(xdotool search --name '^Tovira\$' | head -n 1)
[ -n "\$window" ] && xdotool windowfocus "\$window"
xdotool key Return
sleep 2
import -window root /tmp/tovira-check-2-progress.png
state="\$HOME/.local/share/Morvel/Tovira1.3U/tovira-basegen.state"
for i in \$(seq 1 180); do
    grep -qx 'state=complete' "\$state" 2>/dev/null && break
    sleep 1
done
sleep 15
import -window root /tmp/tovira-check-3-main.png
ls "\$HOME/.local/share/Morvel/Tovira1.3U" > /tmp/tovira-check-folder.txt
kill \$app 2>/dev/null
sleep 2
kill -9 \$app 2>/dev/null
wait \$app 2>/dev/null
grep -qx 'state=complete' "\$state"
EOF
chmod 755 "$root/tmp/tovira-check-run.sh"
status=0
in_root su tovira-check -s /bin/sh -c 'xvfb-run -a -s "-screen 0 1280x800x24" /tmp/tovira-check-run.sh' || status=$?
cp "$root"/tmp/tovira-check-*.png "$shots"/ 2>/dev/null || true
echo "== the user's program folder:"
cat "$root/tmp/tovira-check-folder.txt" 2>/dev/null || true
echo "== the program's output:"
cat "$root/tmp/tovira-check-app.log" 2>/dev/null || true
if [ "$status" -ne 0 ]; then
    echo "check-deb: the demo base was not made in the user's folder" >&2
    exit 1
fi
echo "check-deb: installed and started; screenshots in $shots"
