#!/usr/bin/env python3
"""scripts/check-layers on a small tree per case: one file with one include."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "scripts/check-layers")

# (file, include, whether the check accepts it)
CASES = [
    ("engine/ui/Button.cpp", '"engine/core/Object.h"', True),  # down the layers
    ("engine/ui/Button.cpp", '"engine/ui/Graphic.h"', True),  # inside a facility
    ("engine/backend/sdl/SdlVideo.cpp", '"engine/ui/Canvas.h"', True),  # the SDL backend sits near the top
    ("engine/ui/Button.cpp", "<SDL.h>", True),  # the engine may use SDL
    ("engine/core/Object.cpp", '"engine/log/EngineLog.h"', False),  # up the layers
    ("engine/resources/Sprite.h", '"engine/authoring/ReadContext.h"', False),
    ("engine/backend/Backend.h", '"engine/backend/sdl/SdlBackend.h"', False),  # interface below its implementation
    ("engine/core/Object.cpp", '"engine/gadgets/Gadget.h"', False),  # a folder with no layer
    ("engine/core/Object.cpp", '"game/Core/App.h"', False),
    ("engine/core/Object.cpp", '"showcase/Controllers/DialogShowcase.h"', False),
    ("engine/core/Object.cpp", '"app/Options.h"', False),
    ("game/Core/App.cpp", '"engine/backend/sdl/SdlBackend.h"', True),
    ("game/Core/App.cpp", "<SDL2/SDL.h>", False),
    ("game/Core/App.cpp", "<SDL_mixer.h>", False),
    ("game/Core/App.cpp", "<curl/curl.h>", False),
    ("game/Core/App.cpp", "<unicode/unistr.h>", False),
    ("game/Core/App.cpp", '"showcase/Controllers/DialogShowcase.h"', False),
    ("game/Core/App.cpp", "<nlohmann/json.hpp>", True),
]


class CheckLayers(unittest.TestCase):
    def test_cases(self):
        for file, include, accepted in CASES:
            with self.subTest(file=file, include=include), tempfile.TemporaryDirectory() as root:
                path = pathlib.Path(root, file)
                path.parent.mkdir(parents=True)
                path.write_text(f"#pragma once\n#include {include}\n")
                pathlib.Path(root, "game").mkdir(exist_ok=True)
                pathlib.Path(root, "engine").mkdir(exist_ok=True)
                run = subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True, text=True)
                self.assertEqual(run.returncode == 0, accepted, run.stderr)
                if not accepted:
                    self.assertIn(f"{file}:2: includes", run.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
