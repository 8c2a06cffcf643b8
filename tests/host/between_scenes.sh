#!/usr/bin/env bash
# What comes while one story scene gives way to the next, in the real host, headless: a tap on
# Next right after a scene's fade, before its first chapter has started, starts the second
# chapter once and the first not at all; and an update notice pushed while the loading scene
# stands is shown on the scene that follows, where its button answers. Both in Wendrik's
# pasture (episode 2, group 3), reached from the main menu's Play.
# Usage: between_scenes.sh BUILD_DIR TEST_CLASSES WORK_DIR
set -uo pipefail
source "$(dirname "$0")/checks.sh"
build=$1
classes=$2
work=$3
need_book package downloads/MoktAllEpisodes_hd.zip
rm -rf "$work" && mkdir -p "$work"
# Both packs already unpacked, as after the downloads.
unpacked "$work/data"

run() {  # run NAME: the script NAME.txt from the pasture's first chapter
    story_settings "$work/data" 1 3
    run_host "$1" "$work/data"
}

# Design points, y up: the story's Next at the bottom right, the notice's button under its text.
open_menu="wait 10
tap $play_button"
next_button="tap 588 25"
update_button="tap 307 79"

# The pasture's music starts when its fade has ended; the tap lands within three frames.
shown="until 20 E02_music_Pasture.mp3"
cat > "$work/next.txt" <<SCRIPT
$open_menu
$shown
$next_button
wait 3
shot next.png
SCRIPT
run next
first=$(count next "playAudio .*E02S04C01_narration00a_en")
second=$(count next "playAudio .*E02S04C01_narration01a_en")
expect next "the tap is Next's" "playAudio .*MainMenu_Button01"
starts=$(count next "chapter [0-9]+$")
[[ $starts == 1 && $(count next "chapter 1$") == 1 ]] && pass "next: one chapter starts, the second" ||
    fail "next: $starts chapter starts: $(grep -E ' chapter [0-9]+$' "$work/next.trace" | tr '\n' ' ')"
[[ $second == 1 ]] && pass "next: the second chapter's narration plays once" ||
    fail "next: the second chapter's narration plays $second times"
[[ $first == 0 ]] && pass "next: the first chapter's narration never plays" ||
    fail "next: the first chapter's narration plays $first times"
drawn next

printf 'delegateShouldUpdate\n' > "$work/update.push"
cat > "$work/update.txt" <<SCRIPT
$open_menu
until 20 showLoader true
push $work/update.push
$shown
wait 1.5
shot update.png
$update_button
wait 0.5
SCRIPT
run update
expect update "the notice is pushed while the loader shows" "delegateShouldUpdate$"
expect update "the notice stands over the pasture and its button answers" "######## goToiTunesStore\.$"
drawn update

report
