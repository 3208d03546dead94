#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each target for a
# bounded time over a copy of its seed corpus (fuzz/corpus/<target>/).
#   scripts/fuzz.sh              every target for OSTREL_FUZZ_SECONDS (default 30) seconds
#   scripts/fuzz.sh 600          every target for ten minutes
# A finding fails the run. Its input is copied to fuzz/regressions/<target>/,
# which the normal test run replays (fuzz_replay_tests): commit it with the fix.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-${OSTREL_FUZZ_SECONDS:-30}}
bash scripts/setup.sh clang libclang-rt-14-dev

# The "fuzz" preset: clang, OSTREL_FUZZ with ASan and UBSan, build-fuzz/.
build=build-fuzz
cmake --preset fuzz >/dev/null
targets=(fuzz_protocol_records fuzz_device_replies fuzz_reply_envelopes fuzz_log_masker)
cmake --build --preset fuzz -j "${OSTREL_JOBS:-$(nproc)}" --target "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

status=0
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  work=$(mktemp -d)
  cp -r "fuzz/corpus/$name" "$work/corpus"
  mkdir -p "$work/findings"
  echo "fuzz: $target for ${seconds}s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
         -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/corpus" >"$work/log" 2>&1; then
    status=1
    mkdir -p "fuzz/regressions/$name"
    for finding in "$work"/findings/*; do
      [ -e "$finding" ] || continue
      cp "$finding" "fuzz/regressions/$name/"
      echo "fuzz: $target found $(basename "$finding"), kept as fuzz/regressions/$name/$(basename "$finding")"
      base64 -w 0 "$finding"; echo
    done
    tail -60 "$work/log"
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$work/log" | sed "s/^/fuzz: $target /"
  fi
  rm -rf "$work"
done
exit $status
