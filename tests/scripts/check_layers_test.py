#!/usr/bin/env python3
"""scripts/check-layers on a small tree per case (one file with one include), and on a small game
tree that holds the layers until one back edge is added."""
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
    ("game/Core/App.cpp", '"game/Player/PlayerProfiles.h"', True),  # down the game's layers
    ("game/Core/App.cpp", '"game/Core/Config.h"', True),  # inside a folder
    ("game/Core/RateUs.h", '"game/Monetization/IMonetizationCore.h"', True),  # the interfaces sit low
    ("game/Monetization/Impl/Shop/Startup.cpp", '"game/Controllers/DialogPrivacy.h"', True),  # their implementation high
    ("game/Installers/MainInstaller.cpp", '"game/Monetization/Impl/Shop/Startup.h"', True),
    ("game/Seekscape.cpp", '"game/Installers/MainInstaller.h"', True),  # the library's own file is on top
    ("game/Player/PlayerProfiles.cpp", '"game/Core/Config.h"', False),  # up the layers
    ("game/UI/UICanvas.h", '"game/Views/Dialog.h"', False),
    ("game/Controllers/DialogPrivacy.cpp", '"game/Monetization/Impl/Shop/Startup.h"', False),
    ("game/Monetization/IMonetizationCore.h", '"game/Core/App.h"', False),
    ("game/Core/App.cpp", '"game/Gadgets/Gadget.h"', False),  # a folder with no layer
    ("game/Gadgets/Gadget.cpp", '"game/Core/App.h"', False),
    ("game/Game/FindScoring.cpp", '"game/Playkit/Random.h"', True),  # a rules file on the game's own code
    ("game/MiniGames/Jigsaw/Rules.h", '"engine/core/Math.h"', True),  # and the plain math
    ("game/Game/FindScoring.cpp", '"engine/core/Time.h"', False),  # but no other engine header
    ("game/Game/MapRules.h", '"engine/resources/DataAsset.h"', False),
    ("game/Game/SceneSetRules.cpp", '"engine/core/Random.h"', False),
    ("game/MiniGames/Mahjong/Rules.cpp", '"engine/tween/Tween.h"', False),
    ("game/MiniGames/Mahjong/Solver/Solver.cpp", '"engine/async/Task.h"', False),
    ("game/MiniGames/Mahjong/Tile.cpp", '"engine/tween/Tween.h"', True),  # a component of the game is no rules file
    ("game/Game/ItemList.cpp", '"engine/ui/Label.h"', True),
]

# A small game tree that holds the layers: (file, its includes).
GOOD_TREE = {
    "game/Playkit/Random.h": ["<cstdint>"],
    "game/Player/PlayerSettings.h": ['"game/Playkit/Random.h"'],
    "game/Core/Config.h": ['"engine/resources/DataAsset.h"', '"game/Player/PlayerSettings.h"'],
    "game/UI/UIButton.h": ['"engine/ui/Button.h"', '"game/Core/Config.h"'],
    "game/Game/FindScoring.h": ['"game/Playkit/Random.h"', '"engine/core/Math.h"'],
    "game/Views/Scene.h": ['"game/UI/UIButton.h"', '"game/Game/FindScoring.h"'],
    "game/Controllers/Scene.cpp": ['"game/Views/Scene.h"', '"game/Core/Config.h"'],
}


def check(tree: dict[str, list[str]]) -> subprocess.CompletedProcess:
    with tempfile.TemporaryDirectory() as root:
        pathlib.Path(root, "engine").mkdir()
        for file, includes in tree.items():
            path = pathlib.Path(root, file)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text("#pragma once\n" + "".join(f"#include {i}\n" for i in includes))
        return subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True, text=True)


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

    def test_a_game_tree_holds_its_layers_until_a_back_edge(self):
        good = check(GOOD_TREE)
        self.assertEqual(good.returncode, 0, good.stderr)
        self.assertEqual(good.stderr, "")

        back = {**GOOD_TREE, "game/Core/Config.h": GOOD_TREE["game/Core/Config.h"] + ['"game/UI/UIButton.h"']}
        run = check(back)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stderr.splitlines(), [
            "game/Core/Config.h:4: includes game/UI/UIButton.h: 'game/Core' sits below 'game/UI'",
            "check-layers: 1 include(s) against the layers",
        ])

        engine_in_rules = {**GOOD_TREE, "game/Game/FindScoring.h": ['"engine/core/Time.h"']}
        run = check(engine_in_rules)
        self.assertEqual(run.returncode, 1)
        self.assertIn("game/Game/FindScoring.h:2: includes engine/core/Time.h: a rules file includes no engine header",
                      run.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
