#!/bin/sh
# A script that ends while the disk is full quits as the game would, and fails for the coins that it leaves unsaved;
# the same script with room succeeds, and its coins are there at the next start.
set -u
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() { "$drive" --data "$data" --past-tutorial 2>/dev/null; }

fail() {
  echo "$1" >&2
  exit 1
}

echo 'wait 1' | run >/dev/null || fail "a new game, with room, ended with status $?"
(
  trap '' XFSZ
  ulimit -f 0
  printf 'console coin 77\nwait 1\n' | run >/dev/null
)
status=$?
[ "$status" -eq 1 ] || fail "a quit that left its coins unsaved ended with status $status"
printf 'state\n' | run | grep -q '"lCoin":77' && fail "the coins of the quit on a full disk were saved after all"
printf 'console coin 78\nwait 1\n' | run >/dev/null || fail "with room again, the quit ended with status $?"
printf 'state\n' | run | grep -q '"lCoin":78' || fail "the coins of the quit with room were not saved"
exit 0
