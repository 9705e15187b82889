#!/usr/bin/env bash
# Installs the build into a prefix, moves the prefix elsewhere and plays from the moved copy:
#   moved_prefix.sh CMAKE BUILD_DIR SOURCE_DIR SOUND_DIR PNG_CHECK
set -eu -o pipefail
cmake=$1 build=$2 source=$3 sound=$4 png_check=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "moved_prefix: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
prefix=$work/moved data=$work/moved/share/keyhole

# same_files FROM TO: every file under FROM is under TO too, byte for byte.
same_files() {
  (cd "$1" && find . -type f) | while read -r file; do
    cmp -s "$1/$file" "$2/$file" || fail "${file#./} is not installed as in $1"
  done
}
# The data is all there: every asset, every sound the build made.
same_files "$source/assets" "$data"
ls "$sound"/*.wav >/dev/null 2>&1 || fail "the build made no sound"
same_files "$sound" "$data/sound"
for file in share/applications/keyhole.desktop share/icons/hicolor/scalable/apps/keyhole.svg \
            share/metainfo/com.example.keyhole.metainfo.xml; do
  [[ -f "$prefix/$file" ]] || fail "$file is not installed"
done
for size in 48 128 256; do
  "$png_check" "$prefix/share/icons/hicolor/${size}x$size/apps/keyhole.png" $size $size 16 ||
    fail "the ${size}px icon"
done

# The moved copy plays a script headless, from its own data: the walkthroughs it plays are the
# ones under the moved prefix, not the build tree's.
mkdir "$work/profile"
"$prefix/bin/keyhole" --headless --autoplay --profile "$work/profile" >"$work/out" ||
  { cat "$work/out"; fail "autoplay from the moved prefix failed"; }
grep -q -F "autoplay: $data/walkthroughs/level1.txt" "$work/out" ||
  { cat "$work/out"; fail "the walkthroughs did not come from $data"; }
