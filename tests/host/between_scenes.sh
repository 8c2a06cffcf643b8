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
rm -rf "$work" && mkdir -p "$work/data"
export MOKT_JAVA_OPTIONS=-Xcheck:jni
java=/usr/lib/jvm/java-17-openjdk-amd64/bin/java

# Both packs already unpacked, as after the downloads.
unzip -q "$book/downloads/MoktSharedAssets_hd.zip" -d "$work/data"
unzip -q "$book/downloads/MoktAllEpisodes_hd.zip" -d "$work/data"
touch "$work/data/.shared-assets-ready"

settings() {  # the story stands at the pasture's first chapter
    cat > "$work/data/settings.plist" <<PLIST
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>PelkLanguage</key>
	<string>en</string>
	<key>PelkIsTutorialShowed</key>
	<true/>
	<key>MoktEpisodesDownloaded</key>
	<true/>
	<key>episodeIndex</key>
	<integer>1</integer>
	<key>episodeSceneIndex</key>
	<integer>3</integer>
	<key>sceneIndex</key>
	<integer>0</integer>
	<key>chapterIndex</key>
	<integer>0</integer>
</dict>
</plist>
PLIST
}
run() {  # run NAME: the script NAME.txt, its trace in NAME.trace
    settings
    "$root/host/run" "$build" --headless --trace --size 1229x768 --data "$work/data" \
        --script "$work/$1.txt" > "$work/$1.trace" 2> "$work/$1.stderr"
    local code=$?
    [[ $code == 0 ]] && pass "$1: the run ends well" || { fail "$1: exit code $code"; cat "$work/$1.stderr"; }
    if grep -q -i "warning" "$work/$1.trace" "$work/$1.stderr"; then
        fail "$1: no warning of -Xcheck:jni"
    else
        pass "$1: no warning of -Xcheck:jni"
    fi
}
count() {  # count NAME PATTERN: the trace lines of the run, led by the clock, that match
    grep -E -c "^[0-9]+\.[0-9]{2} $2" "$work/$1.trace"
}
expect() {  # expect NAME TEXT PATTERN
    if [[ $(count "$1" "$3") -gt 0 ]]; then pass "$1: $2"; else fail "$1: $2"; fi
}
drawn() {  # drawn SHOT
    if "$java" -Djava.awt.headless=true -cp "$classes" zq.orvanta.test.ShotCheck "$work/$1.png"; then
        pass "the $1 shot shows a drawing"
    else
        fail "the $1 shot shows a drawing"
    fi
}

# Design points, y up: the menu's Play, the story's Next at the bottom right, the notice's
# button under its text.
open_menu="wait 10
tap 307 77"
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
