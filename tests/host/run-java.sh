#!/usr/bin/env bash
# Runs a Java test against a library of the build: run-java.sh LIBRARY JAVA_ARGS...; the address
# sanitizer's runtime is preloaded when the library was built with it.
set -euo pipefail
library=$1
shift
asan=$(ldd "$library" | awk '/libasan/ {print $3}')
if [[ -n $asan ]]; then
    export LD_PRELOAD=$asan
    export ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:use_sigaltstack=0
fi
exec /usr/lib/jvm/java-17-openjdk-amd64/bin/java -Djava.awt.headless=true "$@"
