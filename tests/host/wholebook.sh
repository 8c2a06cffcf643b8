#!/usr/bin/env bash
# The whole book in the real host, headless, under -Xcheck:jni: from an empty data folder the
# splash and its shared-asset download, the main menu and its all-episodes download, Play, then
# every scene of the seven episodes in auto-play, the three games left by their exit buttons,
# and every end of an episode (the prompt when the coin shows one, the finish scene, the next
# episode's card and its Continue button) until the last finish leads back to the main menu.
# The trace must name every scene in the book's order, once each, and hold no error and no
# warning of the virtual machine. The packs come over HTTP from tests/host/packs_server.py.
#
# The data folder starts with one settings file: the interface language and the tutorial
# marked as shown (the journey runs it). Auto-play is switched on in the side drawer over the
# title card.
#
# Usage: wholebook.sh BUILD_DIR TEST_CLASSES WORK_DIR LANGUAGE WIDTHxHEIGHT
set -uo pipefail
source "$(dirname "$0")/checks.sh"
build=$1
classes=$2
work=$3
language=$4
size=$5
need_book package downloads
height=${size#*x}
if ((height > 768)); then
    set_name=ipadhd
elif ((height > 384)); then
    set_name=hd
else
    set_name=sd
fi
rm -rf "$work" && mkdir -p "$work/data"

# Every scene of the book, in its order, episode by episode.
episodes=(
    "Intro E01Scene01 E01Scene02 E01Scene03 E01Scene04 E01Scene05 E01Scene06 E01Scene07
     E01Scene07_02 E01Scene08 Pacman E01Scene09 E01Scene10 E01Scene11"
    "E02Scene01 E02Scene02 E02Scene03 E02Scene04 E02Scene05 E02Scene06 PaperScene01 E02Scene07
     E02Scene08 E02Scene09"
    "E03Scene01 E03Scene02 E03Scene03 FallingDatesIntro E03Scene04 E03Scene05 E03Scene06
     E03Scene07 E03Scene08 E03Scene09 E03Scene10 E03Scene11"
    "E04Scene01 E04Scene02 E04Scene03 E04Scene04 E04Papers E04Scene06 E04Scene07 E04Scene08
     E04Scene09 E04Scene10 E04Scene11 E04Scene12 E04Scene13"
    "E05Scene01 E05Scene02 E05Scene03 E05Scene04 E05Scene05 E05Scene06 E05Scene07 E05Scene08
     E05Scene09 E05Scene10 E05Scene11 E05Scene12 E05Scene13 E05Scene14"
    "E06Scene01 E06Scene02 E06Scene03 E06Scene04 E06Scene05 E06Scene06 E06Scene07 E06Scene08
     E06Scene09 E06Scene10 E06Scene11 E06Scene12 E06Scene13 E06Scene14 E06Scene15 E06Scene16"
    "E07Scene01 E07Scene02 E07Scene03 E07Scene04 E07Scene05 E07Scene06 CatchMuslimGame
     E07Scene07 E07Scene08 E07Scene09 E07Scene10 E07Scene11 E07Scene12 E07Scene13 E07Scene14"
)

# Places in design points, y up. The prompt's close button at the top right of its card; the
# next episode's Continue button at the bottom right of its card; the games' exit buttons 10
# points inside the top left corner; the chapter's next button 6 points inside the bottom right.
# The side drawer's button and its auto-play switch stand where they are in both languages.
prompt_close="441 279"
continue_button="422 77"
game_exit="25 359"
next_button="590 24"
drawer_open="600 334"
autoplay_switch="588 24"
drawer_close="316 334"

# The steps a scene needs beyond auto-play, right after the trace names it.
scene_steps() {
    case $1 in
    Intro)
        # Auto-play on, through the side drawer's switch: the drawer opens from its button at
        # the top right, the switch sits in its bottom right corner, the button closes it.
        echo "wait 2"
        echo "tap $drawer_open"
        echo "wait 2"
        echo "tap $autoplay_switch"
        echo "wait 1"
        echo "tap $drawer_close"
        ;;
    E0?Scene01)
        # Each episode's opening camp is drawn in the window's asset set (its first chapter
        # stands long enough for the shot).
        echo "wait 4"
        echo "shot $1.png"
        ;;
    Pacman | FallingDatesIntro | CatchMuslimGame)
        # The game's intro stands once the fade is over; its exit button goes on with the story.
        echo "wait 3"
        echo "tap $game_exit"
        ;;
    E04Scene02)
        # The walk: a finger drawn to the right of the feet, then only the next button ends it.
        echo "wait 3"
        echo "drag 390 150 590 150 0.5"
        echo "wait 2"
        echo "tap $next_button"
        ;;
    E04Scene04)
        # The light over the dunes waits for a touch in auto-play too.
        echo "wait 3"
        echo "tap 430 290"
        ;;
    PaperScene01 | E04Papers)
        # The three sheets torn by the child's swipes, one after the other: a swipe while a
        # sheet tears is lost, so a fourth follows.
        echo "wait 3"
        for _ in 1 2 3 4; do
            echo "drag 200 192 400 192 0.1"
            echo "wait 2"
        done
        ;;
    E04Scene11)
        # The dust blows off in three stages: the first by itself, each of the two others when
        # the child blows into the microphone once the scene listens.
        for _ in 1 2; do
            echo "until 120 isBlowing"
            echo "blow"
        done
        ;;
    esac
}

# The end of an episode: the end-of-episode loading scene, then either the prompt (closed by
# its close button) or at once the finish scene; its banner, then the next episode's card with
# Continue, or after the last episode the main menu.
episode_end() {  # episode_end NUMBER
    echo "# The end of episode $1."
    echo "until 900 showLoader false"
    echo "until 900 showLoader true"
    echo "until 10 showLoader false"
    echo "wait 2"
    echo "tap $prompt_close"
    if (($1 < 7)); then
        echo "until 30 sendScreen Episode Finish"
        echo "wait 1"
        echo "tap $continue_button"
    else
        echo "until 30 sendScreen MainMenu"
        echo "wait 3"
    fi
}

{
    cat <<SCRIPT
wait 10.5
tap $start_button
until 100000 delegateDownloadAssetsSuccess
until 30 sendScreen MainMenu
until 100000 delegateAllEpisodesSuccess
wait 12
tap $play_button
SCRIPT
    number=0
    for list in "${episodes[@]}"; do
        number=$((number + 1))
        for key in $list; do
            echo "until 900 scene $key"
            scene_steps "$key"
        done
        episode_end $number
    done
} > "$work/script.txt"

write_settings "$work/data/settings.plist" PelkLanguage "$language" PelkIsTutorialShowed true

serve_packs "$book/downloads" "$work/port"
started=$(date +%s.%N)
"$root/host/run" "$build" --headless --trace --size "$size" --data "$work/data" \
    --script "$work/script.txt" --packs "$packs" \
    > "$work/trace.txt" 2> "$work/stderr.txt"
code=$?
ended=$(date +%s.%N)
stop_packs
seconds=$(awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.1f", b - a }')
clock=$(awk '/^[0-9]+\.[0-9][0-9] / { t = $1 } END { print t }' "$work/trace.txt")
echo "the run took $seconds s of wall clock for $clock s of the book's clock"

if [[ $code == 0 ]]; then
    pass "the run ends well"
else
    fail "the run: exit code $code"
    tail -n 30 "$work/trace.txt" "$work/stderr.txt"
fi
expect() {  # expect NAME PATTERN: a trace line, led by the clock, matches
    if grep -E -q "^[0-9]+\.[0-9]{2} $2" "$work/trace.txt"; then pass "$1"; else fail "$1"; fi
}
expect "the library launches with the $set_name set" "launch $size scale "
expect "the shared assets come for the $set_name set" "startDownload$"
expect "the episodes pack is the $set_name one" "startDownloadAll MoktAllEpisodes_${set_name} "
expect "the drawer's switch turns auto-play on" "sendEvent UX On AutoPlay$"

# Every scene once, in the book's order.
for list in "${episodes[@]}"; do printf '%s\n' $list; done > "$work/expected_scenes.txt"
sed -E -n 's/^[0-9]+\.[0-9]{2} scene (.*)$/\1/p' "$work/trace.txt" > "$work/scenes.txt"
if diff -u "$work/expected_scenes.txt" "$work/scenes.txt" > "$work/scenes.diff"; then
    pass "all $(wc -l < "$work/expected_scenes.txt") scenes, in order, each once"
else
    fail "the scenes in the trace differ from the book's order"
    head -n 20 "$work/scenes.diff"
fi
# Each game is left by its exit button: the button's sound comes between the game's scene and
# the next (auto-play alone does not leave a game).
for game in Pacman FallingDatesIntro CatchMuslimGame; do
    if awk -v game="$game" '
        $2 == "scene" { inside = ($3 == game) }
        inside && /playAudio .*MainMenu_Button01/ { left = 1 }
        END { exit !left }' "$work/trace.txt"; then
        pass "$game is left by its exit button"
    else
        fail "$game is left by its exit button"
    fi
done
# The coin decides at each end whether the prompt comes first; it adds a loading scene between
# the episode's last scene and the next scene (or the main menu).
last_scenes=$(for list in "${episodes[@]}"; do printf '%s\n' $list | tail -n 1; done)
for n in 1 2 3 4 5 6 7; do
    if "$java" -Djava.awt.headless=true -cp "$classes" \
        zq.orvanta.test.ShotCheck "$work/E0${n}Scene01.png" > /dev/null; then
        pass "episode $n's first scene shows a drawing"
    else
        fail "episode $n's first scene shows a drawing"
    fi
done
prompts=$(awk -v lasts="$(echo $last_scenes)" '
    BEGIN { split(lasts, l, " "); for (i in l) last[l[i]] = 1 }
    $2 == "scene" { if (counting && loaders == 3) p++; counting = ($3 in last); loaders = 0 }
    counting && $2 == "showLoader" && $3 == "true" { loaders++ }
    END { if (counting && loaders == 3) p++; print p + 0 }' "$work/trace.txt")
echo "the prompt came at $prompts of the 7 ends of an episode"
finishes=$(grep -E -c "^[0-9]+\.[0-9]{2} playAudio .*FinishScene_Music01" "$work/trace.txt")
[[ $finishes == 7 ]] && pass "seven finish scenes" || fail "$finishes finish scenes, not 7"
cards=$(grep -E -c "^[0-9]+\.[0-9]{2} sendScreen Episode Finish$" "$work/trace.txt")
[[ $cards == 6 ]] && pass "six next-episode cards" || fail "$cards next-episode cards, not 6"
for n in 2 3 4 5 6 7; do
    expect "Continue opens episode $n" "sendScreen Episode0$n$"
done
last=$(grep -E "^[0-9]+\.[0-9]{2} (scene |sendScreen )" "$work/trace.txt" | tail -n 1)
[[ $last == *"sendScreen MainMenu" ]] && pass "the run ends at the main menu" ||
    fail "the run ends at: $last"

if grep -E -q "^[0-9]+\.[0-9]{2} error" "$work/trace.txt"; then
    fail "no error in the log"
    grep -E "^[0-9]+\.[0-9]{2} error" "$work/trace.txt" | sort | uniq -c | sort -rn | head -n 20
else
    pass "no error in the log"
fi
if grep -E -q "WARNING|Exception" "$work/trace.txt" "$work/stderr.txt"; then
    fail "no warning or exception of the virtual machine"
    grep -E "WARNING|Exception" "$work/trace.txt" "$work/stderr.txt" | head -n 10
else
    pass "no warning or exception of the virtual machine"
fi

# A report of the sanitizers ends the run; it is named here beside the exit code.
if grep -E -q "runtime error|Sanitizer" "$work/trace.txt" "$work/stderr.txt"; then
    fail "no report of the sanitizers"
    grep -E "runtime error|Sanitizer" "$work/trace.txt" "$work/stderr.txt" | head -n 10
else
    pass "no report of the sanitizers"
fi

report
