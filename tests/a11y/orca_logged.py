# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts Orca with its debug log written line by line, so that a test can
read what it speaks while it runs; Orca's own --debug-file is block-buffered.

    orca_logged.py LOG [orca options]
"""

import importlib.machinery
import sys
import types

log_path = sys.argv[1]
# /usr/bin/orca has no .py suffix: load it as a module by hand.
loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
launcher = types.ModuleType(loader.name)
launcher.__file__ = loader.path
loader.exec_module(launcher)

from orca import debug  # noqa: E402  (the launcher decides when Orca is imported)

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log_path, "w", buffering=1, encoding="utf-8")
# This Orca serves a private bus: any other Orca of the same user belongs
# to another desktop and is none of its business.
launcher.otherOrcas = lambda: False
sys.argv = ["orca", *sys.argv[2:]]
sys.exit(launcher.main())
