#!/usr/bin/env bash
# A child's first start in the real host, headless, in English and in Arabic: from an empty data
# folder the splash, its start button, the shared-asset download, the main menu, the
# all-episodes download popup over it, Play and the story's title card with the tutorial; then a
# second start opens on the main menu, and Play resumes the story without the tutorial.
# Usage: journey.sh BUILD_DIR TEST_CLASSES WORK_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1
classes=$2
work=$3
book=$root/build/book
if [[ ! -d $book/package || ! -d $book/downloads ]]; then
    echo "skip: the sample book is not built (cmake --build ... --target book)"
    exit 0
fi
rm -rf "$work" && mkdir -p "$work"
export MOKT_JAVA_OPTIONS=-Xcheck:jni
java=/usr/lib/jvm/java-17-openjdk-amd64/bin/java
passed=0
failed=0
pass() { echo "ok   $1"; passed=$((passed + 1)); }
fail() { echo "FAIL $1"; failed=$((failed + 1)); }

# The downloads run at the host's pace, in real time: their waits are generous.
# Places in design points, y up: the splash's start button sits centred on the bottom edge, the
# menu's Play button centred above it.
start_button="307 20"
play_button="307 77"

cat > "$work/first.txt" <<SCRIPT
wait 10.5
shot splash.png
tap $start_button
until 900 sendScreen MainMenu
wait 2.1
shot popup.png
until 900 delegateAllEpisodesSuccess
wait 11
shot menu.png
tap $play_button
until 20 sendScreen Tutorial
wait 1.5
shot story.png
SCRIPT
cat > "$work/second.txt" <<SCRIPT
wait 10
shot again_menu.png
tap $play_button
until 20 showLoader false
wait 1
shot again_story.png
SCRIPT

run() {  # run LANGUAGE SCRIPT: one start of the host on the language's data folder
    local dir=$work/$1
    cp "$work/$2.txt" "$dir/$2.txt"
    "$root/host/run" "$build" --headless --trace --data "$dir/data" --script "$dir/$2.txt" \
        > "$dir/$2.trace" 2> "$dir/$2.stderr"
    local code=$?
    [[ $code == 0 ]] && pass "$1 $2 start ends well" || {
        fail "$1 $2 start: exit code $code"
        tail -n 20 "$dir/$2.trace" "$dir/$2.stderr"
    }
    if grep -q -i "warning" "$dir/$2.trace" "$dir/$2.stderr"; then
        fail "$1 $2 start: a warning of -Xcheck:jni"
    fi
}
expect() {  # expect LANGUAGE SCRIPT NAME PATTERN
    if grep -E -q "^[0-9]+\.[0-9]{2} $4" "$work/$1/$2.trace"; then pass "$1: $3"; else fail "$1: $3"; fi
}
refuse() {  # refuse LANGUAGE SCRIPT NAME PATTERN: no trace line matches
    if grep -E -q "^[0-9]+\.[0-9]{2} $4" "$work/$1/$2.trace"; then fail "$1: $3"; else pass "$1: $3"; fi
}
drawn() {  # drawn LANGUAGE SHOT
    if "$java" -Djava.awt.headless=true -cp "$classes" zq.orvanta.test.ShotCheck \
        "$work/$1/$2.png"; then
        pass "$1: the $2 shot shows a drawing"
    else
        fail "$1: the $2 shot shows a drawing"
    fi
}

for language in en ar; do
    mkdir -p "$work/$language/data"
    if [[ $language == ar ]]; then
        # The interface language is the one setting a child may have chosen before.
        cat > "$work/$language/data/settings.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>PelkLanguage</key>
	<string>ar</string>
</dict>
</plist>
PLIST
        expect_channel=Arabic
    else
        expect_channel=English
    fi

    run $language first
    expect $language first "the push channel is the language's" "addChannel $expect_channel$"
    expect $language first "the first start opens on the splash" "######## AndroidSplashScene::create$"
    expect $language first "the start button starts the shared-asset download" "startDownload$"
    expect $language first "the shared assets arrive" "delegateDownloadAssetsSuccess$"
    expect $language first "the main menu follows" "sendScreen MainMenu$"
    expect $language first "the popup fetches all episodes" "startDownloadAll MoktAllEpisodes_hd "
    expect $language first "all episodes arrive" "delegateAllEpisodesSuccess$"
    expect $language first "Play resumes the saved position" "sendEvent UX Touch Resume$"
    expect $language first "the story opens on episode 1" "sendScreen Episode01$"
    expect $language first "the tutorial runs over the story" "sendScreen Tutorial$"
    for shot in splash popup menu story; do drawn $language $shot; done

    run $language second
    expect $language second "the host says the splash is done" "delegateShowSplash false$"
    refuse $language second "the second start skips the splash" "######## AndroidSplashScene::create$"
    expect $language second "the second start opens on the main menu" "sendScreen MainMenu$"
    refuse $language second "nothing is downloaded again" "(startDownload|startDownloadAll)( |$)"
    expect $language second "Play resumes in the story" "sendScreen Episode01$"
    refuse $language second "the tutorial is not shown again" "sendScreen Tutorial$"
    for shot in again_menu again_story; do drawn $language $shot; done
done

echo "$passed passed, $failed failed"
((failed == 0))
