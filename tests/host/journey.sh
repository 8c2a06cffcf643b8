#!/usr/bin/env bash
# A child's first start in the real host, headless, in English and in Arabic: from an empty data
# folder the splash and its start button; the shared-asset download, whose first pack arrives
# spoiled, so that the failure box shows and the button tries again; the main menu; the
# all-episodes download popup over it, paused and resumed, whose first pack cannot be unpacked
# either, so that it is tried again; Play; and the whole tutorial over the story's title card.
# Then a second start opens on the main menu, and Play resumes the story without the tutorial.
# The packs come over HTTP from tests/host/packs_server.py, which spoils each one once.
# Usage: journey.sh BUILD_DIR TEST_CLASSES WORK_DIR
set -uo pipefail
source "$(dirname "$0")/checks.sh"
build=$1
classes=$2
work=$3
need_book package downloads
rm -rf "$work" && mkdir -p "$work"

# The downloads run in real time, at most 64 MB a second, while the headless clock races on:
# their waits are long on that clock. The taps stand in design points, y up: the popup's pause
# button under its bar; the failure box closes at its top right corner. The tutorial's places
# are those of its pieces: the arrow over Ludra, the jar, the well, the drawer's button, the
# drawer's first line and first episode, and the Start button under the closing note, a line of
# the same height in both languages.
pause_button="307 80"
box_close="482 322"
tutorial_start="307 153"

first_script() {  # the first start's steps
    cat <<SCRIPT
wait 10.5
shot splash.png
tap $start_button
until 200000 delegateDownloadAssetsFailed
wait 1
shot assets_failed.png
tap $box_close
wait 1
tap $start_button
until 200000 sendScreen MainMenu
wait 2.1
shot popup.png
until 200000 delegateProgress 7
tap $pause_button
wait 2
shot paused.png
tap $pause_button
until 200000 message box
wait 1
shot unpack_failed.png
tap $pause_button
until 200000 delegateAllEpisodesSuccess
wait 11
shot menu.png
tap $play_button
until 20 sendScreen Tutorial
wait 1.5
shot story.png
# The welcome, then Ludra or her arrow.
wait 4
tap 111 285
# The jar and the well, then the swipes up and down under the rug.
wait 3
tap 250 76
wait 0.5
tap 350 94
wait 4
drag 307 120 307 320 0.15
wait 4
drag 307 320 307 120 0.15
wait 5
# The drawer: open it, touch a line, then an episode.
tap 600 334
wait 2
shot tutorial_drawer.png
tap 532 294
wait 4
tap 505 272
wait 4
shot tutorial_note.png
tap $tutorial_start
wait 3
shot tutorial_done.png
# The title card plays on, and hands over to the first scene.
until 30 showLoader true
SCRIPT
}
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
    if [[ $2 == first ]]; then
        first_script > "$dir/first.txt"
    else
        cp "$work/$2.txt" "$dir/$2.txt"
    fi
    # A fresh server for each start: each pack arrives spoiled once.
    serve_packs "$book/downloads" "$dir/port" --spoil MoktSharedAssets_hd.zip MoktAllEpisodes_hd.zip
    # A slow network, so that the pause lands while the pack is on its way.
    "$root/host/run" "$build" --headless --trace --data "$dir/data" --script "$dir/$2.txt" \
        --packs "$packs" --rate 65536 > "$dir/$2.trace" 2> "$dir/$2.stderr"
    local code=$?
    stop_packs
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
        write_settings "$work/$language/data/settings.plist" PelkLanguage ar
        expect_channel=Arabic
    else
        expect_channel=English
    fi

    run $language first
    expect $language first "the push channel is the language's" "addChannel $expect_channel$"
    expect $language first "the first start opens on the splash" "######## AndroidSplashScene::create$"
    expect $language first "the start button starts the shared-asset download" "startDownload$"
    expect $language first "a spoiled shared pack fails" "delegateDownloadAssetsFailed$"
    expect $language first "the shared assets arrive on the second try" "delegateDownloadAssetsSuccess$"
    expect $language first "the main menu follows" "sendScreen MainMenu$"
    expect $language first "the popup fetches all episodes" "startDownloadAll MoktAllEpisodes_hd "
    expect $language first "the popup's button pauses the download" "pauseTask 7$"
    expect $language first "a spoiled episodes pack is not unpacked" "error: cannot open the pack "
    expect $language first "the failure is shown" "message box "
    expect $language first "all episodes arrive" "delegateAllEpisodesSuccess$"
    if [[ $(grep -E -c "^[0-9]+\.[0-9]{2} startDownloadAll " "$work/$language/first.trace") == 3 ]]; then
        pass "$language: start, resume and retry each ask the host for the pack"
    else
        fail "$language: start, resume and retry each ask the host for the pack"
    fi
    expect $language first "Play resumes the saved position" "sendEvent UX Touch Resume$"
    expect $language first "the story opens on episode 1" "sendScreen Episode01$"
    expect $language first "the tutorial runs over the story" "sendScreen Tutorial$"
    for shot in splash assets_failed popup paused unpack_failed menu story tutorial_drawer \
        tutorial_note tutorial_done; do
        drawn $language $shot
    done

    run $language second
    expect $language second "the host says the splash is done" "delegateShowSplash false$"
    refuse $language second "the second start skips the splash" "######## AndroidSplashScene::create$"
    expect $language second "the second start opens on the main menu" "sendScreen MainMenu$"
    refuse $language second "nothing is downloaded again" "(startDownload|startDownloadAll)( |$)"
    expect $language second "Play resumes in the story" "sendScreen Episode01$"
    refuse $language second "the tutorial is not shown again" "sendScreen Tutorial$"
    for shot in again_menu again_story; do drawn $language $shot; done
done

report
