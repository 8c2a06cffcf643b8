#!/usr/bin/env bash
# Taps on a dialog's dim over a live button, in the real host, headless: the tap closes the
# dialog and nothing under it. On the splash, the failure box over the start button (the shared
# assets cannot be fetched: their server is not there); on the main menu, Settings over the About
# button and About over the Settings button.
# Usage: dialogs.sh BUILD_DIR TEST_CLASSES WORK_DIR
set -uo pipefail
source "$(dirname "$0")/checks.sh"
build=$1
classes=$2
work=$3
need_book package downloads/MoktSharedAssets_hd.zip downloads/MoktAllEpisodes_hd.zip
rm -rf "$work" && mkdir -p "$work/splash" "$work/menu"
export MOKT_JAVA_OPTIONS=-Xcheck:jni
java=/usr/lib/jvm/java-17-openjdk-amd64/bin/java

# Design points, y up: the splash's start button centred on the bottom edge; the menu's About and
# Settings buttons side by side in the top right corner.
start_button="307 20"
about_button="538 361"
settings_button="579 361"

run() {  # run NAME [OPTIONS]: the script NAME.txt on the data folder NAME, its trace in NAME.trace
    local name=$1
    shift
    "$root/host/run" "$build" --headless --trace --size 1229x768 --data "$work/$name" \
        --script "$work/$name.txt" "$@" > "$work/$name.trace" 2> "$work/$name.stderr"
    local code=$?
    [[ $code == 0 ]] && pass "$name: the run ends well" || {
        fail "$name: exit code $code"
        tail -n 20 "$work/$name.trace" "$work/$name.stderr"
    }
    if grep -q -i "warning" "$work/$name.trace" "$work/$name.stderr"; then
        fail "$name: no warning of -Xcheck:jni"
    else
        pass "$name: no warning of -Xcheck:jni"
    fi
}
count() {  # count NAME PATTERN: the trace lines of the run, led by the clock, that match
    grep -E -c "^[0-9]+\.[0-9]{2} $2" "$work/$1.trace"
}
times() {  # times NAME TEXT PATTERN N: exactly N trace lines match
    local found
    found=$(count "$1" "$3")
    if [[ $found == "$4" ]]; then pass "$1: $2"; else fail "$1: $2 (found $found, wanted $4)"; fi
}
drawn() {  # drawn SHOT
    if "$java" -Djava.awt.headless=true -cp "$classes" zq.orvanta.test.ShotCheck "$work/$1.png"; then
        pass "the $1 shot shows a drawing"
    else
        fail "the $1 shot shows a drawing"
    fi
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
unzip -q "$book/downloads/MoktSharedAssets_hd.zip" -d "$work/menu"
unzip -q "$book/downloads/MoktAllEpisodes_hd.zip" -d "$work/menu"
touch "$work/menu/.shared-assets-ready"
cat > "$work/menu/settings.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>PelkLanguage</key>
	<string>en</string>
	<key>MoktEpisodesDownloaded</key>
	<true/>
</dict>
</plist>
PLIST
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

report
