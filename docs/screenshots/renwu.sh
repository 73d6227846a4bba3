#!/bin/sh
# Pictures of the tasks and government subsidies for docs/screenshots, from the real window offscreen, in a
# hospital that jcyl-fixture writes from docs/screenshots/renwu.json.
#   docs/screenshots/renwu.sh [BUILD_DIR]
cd "$(dirname "$0")/../.."
exec sh docs/screenshots/from-fixture.sh docs/screenshots/renwu.json docs/screenshots/renwu.script "${1:-build}"
