#!/usr/bin/env bash
# Taps on a dialog's dim over a live button, in the real host, headless: the tap closes the
# dialog and nothing under it. On the splash, the failure box over the start button (the shared
# assets cannot be fetched: their server is not there); on the main menu, Settings over the About
# button and About over the Settings button; in a story, the parental gate over the open drawer,
# whose dim lies over the drawer's auto-play switch and the home button.
# Usage: dialogs.sh BUILD_DIR TEST_CLASSES WORK_DIR
set -uo pipefail
source "$(dirname "$0")/checks.sh"
build=$1
classes=$2
work=$3
need_book package downloads/MoktSharedAssets_hd.zip downloads/MoktAllEpisodes_hd.zip
rm -rf "$work" && mkdir -p "$work/splash"

# Design points, y up: the menu's About and Settings buttons side by side in the top right corner.
about_button="538 361"
settings_button="579 361"
# The story's drawer: its opening button, its "Write to us", its auto-play switch; the home
# button that comes in with it; the gate's close button at its top right corner.
drawer_button="600 334"
write_button="368 197"
switch_button="589 24"
home_button="28 356"
gate_close="498 336"

run() {  # run NAME [OPTIONS]: the script NAME.txt on the data folder NAME
    local name=$1
    shift
    run_host "$name" "$work/$name" "$@"
}
times() {  # times NAME TEXT PATTERN N: exactly N trace lines match
    local found
    found=$(count "$1" "$3")
    if [[ $found == "$4" ]]; then pass "$1: $2"; else fail "$1: $2 (found $found, wanted $4)"; fi
}

# The splash: the download fails, the box shows; a tap on its dim over the start button closes
# it and starts nothing; the button then tries again.
cat > "$work/splash.txt" <<SCRIPT
wait 10.5
tap $start_button
until 60 delegateDownloadAssetsFailed
wait 1
shot splash_box.png
tap $start_button
wait 1
shot splash_closed.png
tap $start_button
until 60 delegateDownloadAssetsFailed
wait 1
SCRIPT
run splash --packs "http://127.0.0.1:9/"
times splash "each try fails" "delegateDownloadAssetsFailed$" 2
times splash "the tap on the box's dim starts no download" "startDownload$" 2
drawn splash_box
drawn splash_closed

# The main menu with both packs in place: Settings, then a tap on its dim over About; About,
# then a tap on its dim over Settings. Each closes its dialog and opens nothing.
unpacked "$work/menu"
write_settings "$work/menu/settings.plist" PelkLanguage en MoktEpisodesDownloaded true
cat > "$work/menu.txt" <<SCRIPT
wait 11
tap $settings_button
wait 1
shot menu_settings.png
tap $about_button
wait 1
shot menu_settings_closed.png
tap $about_button
wait 1
shot menu_about.png
tap $settings_button
wait 1
shot menu_about_closed.png
SCRIPT
run menu
times menu "Settings opens once" "sendScreen Setting$" 1
times menu "About opens once, from its own button" "sendScreen About$" 1
if [[ $(grep -E "^[0-9]+\.[0-9]{2} sendScreen (Setting|About)$" "$work/menu.trace" |
    awk '{print $3}' | tr '\n' ' ') == "Setting About " ]]; then
    pass "menu: Settings first, then About"
else
    fail "menu: Settings first, then About"
fi
for shot in menu_settings menu_settings_closed menu_about menu_about_closed; do drawn $shot; done

# A story with its drawer open: "Write to us" opens the gate over it; taps on the gate's dim over
# the switch and the home button flip nothing and leave nothing; once the gate has gone, the
# switch answers.
unpacked "$work/story"
write_settings "$work/story/settings.plist" PelkLanguage en PelkIsTutorialShowed true \
    MoktEpisodesDownloaded true
cat > "$work/story.txt" <<SCRIPT
wait 10
tap $play_button
until 20 showLoader false
wait 3
tap $drawer_button
wait 1.5
tap $write_button
wait 1.5
shot story_gate.png
tap $switch_button
wait 0.5
tap $home_button
wait 1.5
shot story_gate_tapped.png
tap $gate_close
wait 1
tap $switch_button
wait 1
SCRIPT
run story
times story "the home button under the gate leaves nothing" "sendScreen MainMenu$" 1
times story "the switch flips once" "sendEvent UX (On|Off) AutoPlay$" 1
closed=$(grep -n "step tap $gate_close" "$work/story.trace" | head -n 1 | cut -d: -f1)
flipped=$(grep -E -n "^[0-9]+\.[0-9]{2} sendEvent UX (On|Off) AutoPlay$" "$work/story.trace" |
    head -n 1 | cut -d: -f1)
if [[ -n $closed && -n $flipped && $flipped -gt $closed ]]; then
    pass "story: the switch answers only once the gate has gone"
else
    fail "story: the switch answers only once the gate has gone"
fi
for shot in story_gate story_gate_tapped; do drawn $shot; done

report
