#!/bin/sh
# The program's fatal start-up paths, run against the product executable:
# - without a display it ends non-zero with "failed to run Tendral POS desktop";
# - with a folder where its database file belongs it ends during setup with
#   "cannot initialize offline store:";
# - the product never calls WebKit's switch that allows automation.
# usage: start_up_failures.sh <tendral-pos> <xvfb-run>
set -u
program=$1
xvfb_run=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
failed=0

env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
  "$program" 2>"$home/no-display.err"
status=$?
if [ "$status" -ne 0 ] && grep -q "^failed to run Tendral POS desktop: " "$home/no-display.err"; then
  echo "ok   - without a display the program ends with status $status and the start-up text"
else
  echo "FAIL - without a display: status $status, stderr: $(cat "$home/no-display.err")"
  failed=1
fi

mkdir -p "$home/data/com.tendral.pos/offline-core.sqlite3"
HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
  "$xvfb_run" -a "$program" 2>"$home/folder.err"
status=$?
if [ "$status" -ne 0 ] && grep -q "^cannot initialize offline store: " "$home/folder.err"; then
  echo "ok   - a folder in place of the database ends the program during setup (status $status)"
else
  echo "FAIL - folder in place of the database: status $status, stderr: $(cat "$home/folder.err")"
  failed=1
fi
if nm -D --undefined-only "$program" | grep -q "webkit_web_context_set_automation_allowed"; then
  echo "FAIL - the product executable can allow WebKit automation"
  failed=1
else
  echo "ok   - the product executable never allows WebKit automation"
fi
exit "$failed"
