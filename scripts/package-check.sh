#!/usr/bin/env bash
# The Debian package on a fresh Debian 12, from a clean clone of this repository's HEAD:
#   1. a fresh root (debootstrap) builds the package, with nothing but scripts/install-deps.sh;
#   2. another fresh root installs it with `apt-get install ./keyhole_*.deb`, an ordinary user
#      starts it headless (screenshots of the title screen, in English and with Japanese
#      picked, which is saved in the user's data folder) and it is purged again: no file of the
#      package may be left, and the user's saved record must stay.
# Needs root, debootstrap and the network. Takes a while: the build alone is minutes.
#   scripts/package-check.sh [WORK_DIR]        (default /var/tmp/keyhole-package-check)
# Leaves WORK_DIR/keyhole_*.deb, WORK_DIR/title.png, title-ja.png and the log of each stage.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-/var/tmp/keyhole-package-check}
mirror=${MIRROR:-http://deb.debian.org/debian}
jobs=${JOBS:-4}

say() { echo "package-check: $*"; }
die() { echo "package-check: $*" >&2; exit 1; }
[[ $(id -u) -eq 0 ]] || die "needs root (debootstrap and chroot)"
command -v debootstrap >/dev/null || die "needs debootstrap: apt-get install debootstrap"
mkdir -p "$work"
work=$(cd "$work" && pwd)

roots=()
unmount_all() {
  for root in "${roots[@]}"; do
    for m in "$root/dev" "$root/proc"; do
      if mountpoint -q "$m"; then umount -R "$m" || umount -lR "$m"; fi
    done
  done
}
trap unmount_all EXIT

# fresh NAME: a new copy of the pristine root in WORK_DIR/NAME, with /proc and /dev.
fresh() {
  local root=$work/$1
  # Never delete through a mount: /dev is bound in from the host.
  if grep -q -F " $root/" /proc/mounts; then die "$root still has mounts; unmount them first"; fi
  rm -rf "$root"
  cp -a "$work/base" "$root"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  roots+=("$root")
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
}
# in_root NAME CMD...: runs CMD in the root with a clean environment.
in_root() {
  local root=$work/$1
  shift
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

if [[ ! -f "$work/base/.complete" ]]; then
  say "making a minimal Debian 12 root (debootstrap)"
  rm -rf "$work/base"
  debootstrap --variant=minbase bookworm "$work/base" "$mirror" >"$work/debootstrap.log"
  touch "$work/base/.complete"
fi

say "building the package in a fresh root (log: $work/build.log)"
fresh build
git clone --quiet "$source_dir" "$work/build/root/keyhole"
in_root build bash -c "cd /root/keyhole && scripts/install-deps.sh &&
  cmake -S . -B build -G Ninja -DKEYHOLE_BENCHMARKS=OFF &&
  cmake --build build -j $jobs --target package" >"$work/build.log" 2>&1 ||
  die "the build failed; see $work/build.log"
rm -f "$work"/keyhole_*.deb
cp "$work"/build/root/keyhole/build/keyhole_*.deb "$work/"
deb=$(basename "$work"/keyhole_*.deb)
say "built $deb"

say "installing, starting and purging it in another fresh root (log: $work/run.log)"
fresh run
cp "$work/$deb" "$work/run/tmp/"
cat >"$work/run/tmp/title.txt" <<'SCRIPT'
# The title screen, once loading is over.
wait 3200
expect screen playPage
SCRIPT
cat >"$work/run/tmp/japanese.txt" <<'SCRIPT'
# Japanese picked on the title screen: drawn with the packaged fonts, kept in the saved record.
wait 3200
over combobox
press lb7/txt
expect record strloc 7
SCRIPT
in_root run bash -euo pipefail -c "
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  find / -xdev | sort >/tmp/before
  apt-get install -y -q /tmp/$deb
  dpkg-query -L keyhole | sort >/tmp/files
  useradd --create-home player
  runuser -u player -- env HOME=/home/player keyhole --headless --script /tmp/title.txt \
    --screenshot /home/player/title.png
  runuser -u player -- env HOME=/home/player keyhole --headless --script /tmp/japanese.txt \
    --screenshot /home/player/title-ja.png
  cp /home/player/title.png /home/player/title-ja.png /tmp/
  echo \"started \$(command -v keyhole) as player; the player's saved data:\"
  ls -l /home/player/.local/share/keyhole
  apt-get purge -y -q keyhole
  apt-get autoremove --purge -y -q
  # What the package owned and is still there (folders others share, such as /usr/share, stay).
  left=\$(while read -r f; do
    if [[ -e \$f ]] && { [[ ! -d \$f ]] || ! grep -q -x -F \"\$f\" /tmp/before; }; then echo \"\$f\"; fi
  done </tmp/files)
  if [[ -n \$left ]]; then echo 'left behind:'; echo \"\$left\"; exit 1; fi
  echo 'nothing of the package left behind'
  [[ -f /home/player/.local/share/keyhole/Rirov.json ]] || { echo 'the saved record went too'; exit 1; }
  echo \"the player's saved record stays\"
" >"$work/run.log" 2>&1 || die "installing, starting or purging failed; see $work/run.log"
cp "$work/run/tmp/title.png" "$work/run/tmp/title-ja.png" "$work/"
say "passed: the title screen as the installed game drew it: $work/title.png, $work/title-ja.png"
