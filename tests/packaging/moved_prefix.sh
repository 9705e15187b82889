#!/usr/bin/env bash
# Installs the build into a prefix, moves the prefix elsewhere and plays from the moved copy:
#   moved_prefix.sh CMAKE BUILD_DIR SOURCE_DIR PNG_CHECK
set -eu
cmake=$1 build=$2 source=$3 png_check=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "moved_prefix: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
prefix=$work/moved data=$work/moved/share/keyhole

# The data is all there: the folders whole, the generated sounds as the build made them.
for folder in layout art; do
  diff -r "$source/assets/$folder" "$data/$folder" || fail "$folder differs from the source's"
done
diff -r "$build/desktop/sound" "$data/sound" || fail "the sounds differ from the build's"
ls "$build/desktop/sound"/*.wav >/dev/null 2>&1 || fail "the build made no sound"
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
