#!/usr/bin/env bash
# The three games in the real host, headless, played through the host's own inputs as a person
# with a mouse and the arrow keys would: the escape walk won by taps that wait for each lamp,
# the falling dates won by tilting to and fro and shaking for each shower, and the maze
# steered by taps (it is not won here: its dogs roam at random and a script cannot
# see them), then left by its exit button. Each run starts at the game's place in the story,
# from the main menu's Play.
# Usage: games.sh BUILD_DIR TEST_CLASSES WORK_DIR
set -uo pipefail
source "$(dirname "$0")/checks.sh"
build=$1
classes=$2
work=$3
need_book package downloads/MoktAllEpisodes_hd.zip
rm -rf "$work" && mkdir -p "$work"
# Both packs already unpacked, as after the downloads.
unpacked "$work/data"

run() {  # run NAME: the script NAME.txt, which must log no error either
    run_host "$1" "$work/data"
    if grep -E -q "^[0-9]+\.[0-9]{2} error" "$work/$1.trace"; then
        fail "$1: no error line"
        grep -E "^[0-9]+\.[0-9]{2} error" "$work/$1.trace" | head -5
    else
        pass "$1: no error line"
    fi
}

# Design points, y up: the games' play buttons centred on the bottom edge.
open_game="wait 10
tap $play_button
until 20 showLoader false
wait 2.5"
game_play="tap 307 38"

# The escape walk: the man starts at (435, 270). He walks to the gap in the upper hedge
# (491, 172) and waits there, as a child watching would, until the first watchman is back at
# his post (his "Idle2"); then down into the lane (403, 128) and west to its bend (227, 216)
# while the lamp rests and sets off the other way. There he waits until the second lamp begins
# to go out (its watchman's "Active3"), and goes on to the head of that lane (123, 284), down
# it (99, 160) and to the exit (131, 32) before it comes back.
cat > "$work/escape.txt" <<SCRIPT
$open_game
shot escape_intro.png
$game_play
wait 0.7
tap 491 172
until 40 CatchMuslimGame_Kafer1.sam Idle2
tap 403 128
wait 2.2
tap 227 216
wait 4.2
until 40 CatchMuslimGame_Kafer2.sam Active3
shot escape_play.png
tap 123 284
wait 2.2
tap 99 160
wait 2.2
tap 131 32
until 15 Game_Pacman_win
wait 1.5
shot escape_won.png
SCRIPT
story_settings "$work/data" 6 6
run escape
expect escape "the play button is heard" "playAudio .*MainMenu_Button01"
expect escape "the walk reaches the exit and wins" "playAudio .*Game_Pacman_win"
for shot in escape_intro escape_play escape_won; do drawn $shot; done

# The falling dates: after the basket has come, one tilt ends the tilt lesson; then each round
# shakes (two swings of 2.5 g) and sweeps the basket to and fro with the arrow keys' 0.5 g
# while the shower falls. A shake during a shower does nothing, so a round may start early.
{
    echo "$open_game"
    echo "shot dates_intro.png"
    echo "$game_play"
    echo "wait 6"
    echo "tilt 0.5 0 -1"
    echo "wait 0.3"
    echo "tilt 0 0 -1"
    echo "wait 3"
    for round in $(seq 80); do
        printf 'tilt 2.5 0 -1\nwait 0.05\ntilt -2.5 0 -1\nwait 0.05\ntilt 0 0 -1\nwait 1\n'
        [[ $round == 1 ]] && printf 'wait 3\nshot dates_play.png\n'
        for sweep in $(seq 14); do
            printf 'tilt 0.5 0 -1\nwait 0.7\ntilt -0.5 0 -1\nwait 0.7\n'
        done
    done
    echo "shot dates_end.png"
} > "$work/dates.txt"
story_settings "$work/data" 2 3
run dates
expect dates "a shake drops a shower" "playAudio .*Game_FallingDates_tree"
expect dates "the basket catches dates" "playAudio .*Game_FallingDates_correctDate"
expect dates "fifty points win" "playAudio .*Game_FallingDates_win"
for shot in dates_intro dates_play dates_end; do drawn $shot; done

# The maze: taps far beyond the sheep's side steer him that way whatever his place; he eats
# the dates along his corridors. Then the exit button at the top left leaves the game.
{
    echo "$open_game"
    echo "$game_play"
    echo "wait 1"
    for turn in $(seq 6); do
        printf 'tap 5000 192\nwait 1\ntap 307 -5000\nwait 1\ntap -5000 192\nwait 1\ntap 307 5000\nwait 1\n'
    done
    echo "shot maze_play.png"
    echo "tap 25 359"
    echo "until 10 showLoader true"
} > "$work/maze.txt"
story_settings "$work/data" 0 9
run maze
eaten=$(count maze "playAudio .*Game_Pacman_collectFood")
((eaten >= 10)) && pass "maze: taps steer the sheep over the dates ($eaten eaten)" \
    || fail "maze: taps steer the sheep over the dates ($eaten eaten)"
expect maze "the exit button leaves the game" "showLoader true"
drawn maze_play

report
