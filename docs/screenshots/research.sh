#!/bin/sh
# Pictures of the research centre, ultimate research and the children's care fund for docs/screenshots,
# from the real window offscreen, in a hospital that jcyl-fixture writes from docs/screenshots/research.json.
#   docs/screenshots/research.sh [BUILD_DIR]
cd "$(dirname "$0")/../.."
exec sh docs/screenshots/from-fixture.sh docs/screenshots/research.json docs/screenshots/research.script "${1:-build}"
