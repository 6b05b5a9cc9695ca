#!/bin/sh
# Runs every benchmark of a build: the Google Benchmark programs, then the start-up
# measurement. Usage: bench/run-all.sh [build-dir]
set -eu
build=${1:-build}
# The benchmarks play games: their records and settings go to a private home.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
for program in "$build"/bench/*/bench_*; do
    [ -f "$program" ] && [ -x "$program" ] && "$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
if [ -x bench/startup/measure-startup.sh ]; then
    bench/startup/measure-startup.sh "$build"
fi
