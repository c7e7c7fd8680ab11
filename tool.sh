#!/usr/bin/env bash
# Set up, build, and either start the search tool or run the whole test suite.
#
#   ./tool.sh run    install what is missing, build, start the tool
#   ./tool.sh test   install what is missing, build, run every test
#
# Under CI=true the test command builds twice (a normal build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build), runs every test in
# both, and runs each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
exec bash scripts/main.sh "$@"
