#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each target for a
# bounded time. Each target starts from its seeds (fuzz/corpus/<target>/,
# never written) and from what its earlier runs found (build-fuzz/corpus/
# <target>/, which keeps growing from run to run); its log is kept as
# build-fuzz/logs/<target>.log and its last coverage line is printed.
usage() {
  cat <<'EOF'
usage: scripts/fuzz.sh [SECONDS]
  runs every fuzz target for SECONDS seconds (default: OSTREL_FUZZ_SECONDS,
  else 30), for example "scripts/fuzz.sh 600" for ten minutes each.
A finding fails the run. Its input is copied to fuzz/regressions/<target>/,
which the normal test run replays (fuzz_replay_tests): commit it with the fix.
OSTREL_JOBS=N sets the number of build jobs (default: one per core).
OSTREL_WERROR=ON|OFF turns warnings into errors (.ci/run sets ON); unset, the
build folder keeps what it was configured with (OFF at first).
EOF
}
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  -h|--help) usage; exit 0 ;;
  "") ;;
  *[!0-9]*) usage >&2; exit 2 ;;
esac

seconds=${1:-${OSTREL_FUZZ_SECONDS:-30}}
bash scripts/setup.sh clang libclang-rt-14-dev

# The "fuzz" preset: clang, OSTREL_FUZZ with ASan and UBSan, build-fuzz/.
build=build-fuzz
cmake --preset fuzz ${OSTREL_WERROR:+"-DOSTREL_WERROR=$OSTREL_WERROR"} >/dev/null
targets=(fuzz_protocol_records fuzz_device_replies fuzz_reply_envelopes fuzz_log_masker)
cmake --build --preset fuzz -j "${OSTREL_JOBS:-$(nproc)}" --target "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

status=0
mkdir -p "$build/logs"
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  grown="$build/corpus/$name"
  log="$build/logs/$target.log"
  findings=$(mktemp -d)
  mkdir -p "$grown"
  echo "fuzz: $target for ${seconds}s, $(find "$grown" -type f | wc -l) inputs grown before"
  # New inputs go to the first folder; the seeds are read only.
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
         -print_final_stats=1 -artifact_prefix="$findings/" "$grown" "fuzz/corpus/$name" >"$log" 2>&1; then
    status=1
    mkdir -p "fuzz/regressions/$name"
    for finding in "$findings"/*; do
      [ -e "$finding" ] || continue
      cp "$finding" "fuzz/regressions/$name/"
      echo "fuzz: $target found $(basename "$finding"), kept as fuzz/regressions/$name/$(basename "$finding")"
      base64 -w 0 "$finding"; echo
    done
    tail -60 "$log"
  fi
  # The last line with the coverage figures (cov: edges, ft: features).
  grep -E "^#[0-9]+.*cov: " "$log" | tail -1 | sed "s/^/fuzz: $target /" || true
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$log" | sed "s/^/fuzz: $target /" || true
  rm -rf "$findings"
  # Merge the grown corpus into the smallest set of its inputs that keeps
  # its coverage, so that it does not grow with every run. A merge that
  # fails leaves the corpus as it was.
  merged=$(mktemp -d)
  if "$build/fuzz/$target" -merge=1 -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
       "$merged" "$grown" >"$build/logs/$target.merge.log" 2>&1; then
    before=$(find "$grown" -type f | wc -l)
    rm -rf "$grown"
    mv "$merged" "$grown"
    echo "fuzz: $target corpus merged from $before to $(find "$grown" -type f | wc -l) inputs"
  else
    rm -rf "$merged"
    echo "fuzz: $target corpus not merged (see $build/logs/$target.merge.log)"
  fi
done
echo "fuzz: logs in $build/logs, grown corpora in $build/corpus"
exit $status
